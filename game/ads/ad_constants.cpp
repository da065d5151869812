/*
 * Reads and resets the world's ad flags, keeps two yes/no menu choices in the preference store,
 * and holds the fallback device settings as JSON text. Connectivity has two layers here: a stored
 * belief, written by the controller's checks, and the network's own online state. Restart puts the
 * flags back when a controller awakes, after which the controller stores the network pointer that
 * the queries need. While that pointer is null, the network queries answer false.
 */
#include "game/ads/ad_constants.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/ads/ad_banners.h"
#include "game/ads/ad_controller.h"
#include "game/progress/game_constants.h"
#include "game/services/rate_prompt.h"
#include "sdk/ads/ad_network.h"

namespace {
const std::string kCrossPromoKey = "CP_Menu";
}  // namespace

// Used by AdController::InitializeAdsSdk only when the content's own jsonDefaultValue is empty.
const std::string AdConstants::deviceSettingsdefaultJson = R"({
  "platform": "Android",
  "androidSettings": [
    {"os": "Android_8_1", "threshold_BatteryLevel": 20,
     "deviceHardware": {"threshold_SystemMemory": 2048, "threshold_GraphicsMemory": 512, "threshold_BatteryLevel": 20,
                        "onLowMemorySettings": {"lowEndDevice": false, "limitAds": false},
                        "onlowGraphicsMemorySettings": {"lowEndDevice": false, "limitAds": false},
                        "onLowBatterySettings": {"lowEndDevice": false, "limitAds": false}}},
    {"os": "Any", "threshold_BatteryLevel": 10,
     "deviceHardware": {"threshold_SystemMemory": 1600, "threshold_GraphicsMemory": 256, "threshold_BatteryLevel": 10,
                        "onLowMemorySettings": {"lowEndDevice": false, "limitAds": false},
                        "onlowGraphicsMemorySettings": {"lowEndDevice": false, "limitAds": false},
                        "onLowBatterySettings": {"lowEndDevice": false, "limitAds": false}}}
  ],
  "iosSettings": [],
  "lowEndDeviceSettings": {"banner": true, "adaptiveBanner": true, "native": false, "staticAd": true,
                           "interstitialAd": false, "RewardedAd": false, "RewardedInterstitialAd": true, "appOpenAd": false},
  "limitadsettings": {"banner": false, "adaptiveBanner": false, "native": false, "staticAd": false,
                      "interstitialAd": false, "RewardedAd": false, "RewardedInterstitialAd": false, "appOpenAd": false},
  "lowMemorySettings": {"banner": true, "adaptiveBanner": true, "native": true, "staticAd": true,
                        "interstitialAd": false, "RewardedAd": false, "RewardedInterstitialAd": true, "appOpenAd": false}
})";

const std::string AdConstants::lowEnddevicesDefaulJson =
    R"({"Devices":["Vivo 1904","Vivo 2026","Vivo 2007","OPPO CPH1853"]})";

// Main-thread form: value() picks the current world's atomics, which a worker thread does not
// have.
bool AdConstants::GetInternetStatus() { return InternetStatusIn(isInternetAvaialble.value(), network.value()); }

// The belief and the network must both say yes: a belief of true over an offline network gives
// false, and so does an online network before the first check has set the belief.
bool AdConstants::InternetStatusIn(const std::atomic<bool>& available, const std::atomic<sdk::ads::AdNetwork*>& net) {
    // One load serves both the null test and the call, so a store of null from OnDestroy cannot
    // slip in between them.
    sdk::ads::AdNetwork* n = net.load();
    return available.load() && n && n->online();
}

// Leaves the stored belief out on purpose of PingRoutine, which uses this answer to set that
// belief; reading the belief here would keep false at false for good.
bool AdConstants::isInternetReachable() {
    sdk::ads::AdNetwork* n = network.load();
    return n && n->online();
}

bool AdConstants::shouldDisplayRateMenu() {
    auto& store = GameConstants::Store();
    engine::log::info("RATE_KEY: " + std::to_string(store.getInt(kRateKey, 0)));
    // A key that was never written reads as 1, so a new player may be asked; userHasRatedApp
    // writes 0, which ends it.
    return store.getInt(kRateKey, 1) == 1;
}

void AdConstants::userHasRatedApp() {
    auto& store = GameConstants::Store();
    // The flush follows the write directly, so the answer does not wait for some later save. The
    // standard banner is then destroyed if a view exists; the adaptive and native ones stay.
    store.setInt(kRateKey, 0);
    store.flush();
    if (AdController::instance && AdController::instance->banners().bannerView) AdController::instance->DestroySdkBannerAd();
}

// An unset key counts as 1, so the menu shows until another value is stored.
bool AdConstants::shouldDisplayCPMenu() { return GameConstants::Store().getInt(kCrossPromoKey, 1) == 1; }

bool AdConstants::IsCurrentPackageAvailable(const std::string& packageName) {
    sdk::ads::AdNetwork* n = network.load();
    if (!n) return false;
    const auto& installed = n->settings().installedPackages;
    // The name must match a list entry exactly, including case.
    return std::find(installed.begin(), installed.end(), packageName) != installed.end();
}

// The bold pair sits inside the colour pair, so the tags close in the reverse order of opening;
// without bold, only the colour pair is added.
std::string AdConstants::Colorize(const std::string& text, const std::string& color, bool bold) {
    return "<color=" + color + ">" + (bold ? "<b>" : "") + text + (bold ? "</b>" : "") + "</color>";
}

// The desktop runtime has no managed heap: enabling the collector is a no-op kept for the record.
void AdConstants::EnableGC() { engine::log::debug("Garbage collector enabled"); }

// Leaves the network pointer alone, which is why Awake stores it afterwards. Each flag is stored
// separately, so another thread can see some reset and others not yet.
void AdConstants::Restart() {
    currentState = States::OnGameOver;
    for (auto* flag : {&isInternetAvaialble, &shouldShowRateMenu, &isLowEndDevice, &limitAds, &sawRewarded,
                       &isInternetBeingChecked})
        flag->store(false);
    for (auto* sw : {&showBannerAd, &showAdaptiveBannerAd, &showNativeBannerAd, &showStaticAd, &showInterstitialAd,
                     &showRewardedAd, &showRewardedInterstitialAd, &showAppOpenAd})
        sw->store(true);
}
