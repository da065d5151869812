/*
 * Runs the ad framework's life cycle and passes banner, full-screen and reward calls to the three
 * parts it owns. Awake publishes the controller and its network, Start launches the connectivity
 * check and may arm the SDK start-up, and OnDestroy takes the hooks back. Start-up applies device
 * settings, then either skips the SDK or initializes it, and raises OnAdsInitialize in both cases.
 * Work that finishes later holds a Ref to the controller or only the world's atomics, so it can
 * outlive this object. Each LateUpdate advances the reward flow and then decides whether game time
 * is held.
 */
#include "game/ads/ad_controller.h"

#include <chrono>
#include <future>

#include "engine/core/log.h"
#include "engine/platform/connectivity.h"
#include "engine/core/world.h"
#include "game/ads/ad_banners.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ad_full_screen.h"
#include "game/ads/ad_overlay.h"
#include "game/ads/ad_reward_flow.h"
#include "game/ads/device_settings_manager.h"
#include "game/services/cross_promotion.h"
#include "game/services/orvu_analysis_manager.h"
#include "game/services/rate_prompt.h"
#include "sdk/ads/ad_network.h"

namespace {
using Result = OrvuInternetAvailability::ConnectionResult;
constexpr double kStartTaskDelay = 0.001;  // s: the start-up tasks' first wait
}

// The parts receive a controller that is still being built and has no network until Awake, so
// their constructors must do no more than keep the reference.
AdController::AdController()
    : banners_(std::make_unique<AdBanners>(*this)),
      formats_(std::make_unique<AdFullScreen>(*this)),
      rewardFlow_(std::make_unique<AdRewardFlow>(*this)) {}

// Defined here because the header only forward-declares the parts, and unique_ptr needs their
// complete types to delete them.
AdController::~AdController() = default;

// ---- the parts, as the screens and the content call them ----

void AdController::RequestBannerAd() { banners().RequestBannerAd(); }
void AdController::RequestAdaptiveBannerAd() { banners().RequestAdaptiveBannerAd(); }
void AdController::RequestNativeBannerAd(int) { banners().RequestNativeBannerAd(); }
void AdController::ShowBannerAd(BannerAdTypes type) { banners().Show(type); }
void AdController::HideBannerAd(BannerAdTypes type) { banners().Hide(type); }
void AdController::DestroyBannerAd(BannerAdTypes type) { banners().Destroy(type); }
// The three banner queries say that a view object exists, not that its ad has finished loading.
bool AdController::IsBannerAdAvailable() const { return banners().bannerView != nullptr; }
bool AdController::IsAdaptiveBannerAdAvailable() const { return banners().adaptiveBannerView != nullptr; }
bool AdController::IsNativeBannerAdAvailable() const { return banners().nativeBannerView != nullptr; }

void AdController::RequestAndLoadStaticlAd() { formats().RequestAndLoadStaticlAd(); }
void AdController::RequestAndLoadInterstitialAd() { formats().RequestAndLoadInterstitialAd(); }
void AdController::RequestAndLoadRewardedAd() { formats().RequestAndLoadRewardedAd(); }
void AdController::RequestAndLoadRewardedInterstitialAd() { formats().RequestAndLoadRewardedInterstitialAd(); }
void AdController::DestroyInterstitialAd() { formats().DestroyInterstitialAd(); }
// A rewarded ad must exist and also report itself loaded; for the rewarded interstitial below, the
// object's existence is enough.
bool AdController::isSdkRWAdAvailable() const { return formats().rewardedAd && formats().rewardedAd->IsLoaded(); }
bool AdController::isSdkRWInterstitialAdAvailable() const { return formats().rewardedInterstitialAd != nullptr; }
// Stamping a format with the current time restarts its wait: with showAdDelay at 30 and a stamp of
// 100 s, Due turns true only after 130 s.
void AdController::ResetStaticTime() { formats().currentTime_Static = Now(); }
void AdController::ResetInterstitialTime() { formats().currentTime_Interstitial = Now(); }
void AdController::ResetRewardedTime() { formats().currentTime_Rewarded = Now(); }
void AdController::ResetRewardedInterstitialTime() { formats().currentTime_RewardedInterstitial = Now(); }

void AdController::LoadAd(AdType type) {
    switch (type) {
        case AdType::STATIC: RequestAndLoadStaticlAd(); break;
        case AdType::INTERSTITIAL: RequestAndLoadInterstitialAd(); break;
        case AdType::REWARDED: RequestAndLoadRewardedAd(); break;
        case AdType::REWARDED_INTERSTITIAL: RequestAndLoadRewardedInterstitialAd(); break;
        // Open ads have no request here, so asking for one does nothing.
        case AdType::OPEN_AD: break;
    }
}

// The ad's id travels with each rewarded callback so that the reward flow can tell the current ad
// from an older one.
void AdController::RewardedClosed(std::uint64_t ad) { rewardFlow().Closed(ad); }
void AdController::RewardedEarned(std::uint64_t ad) { rewardFlow().Earned(ad); }
void AdController::RewardedShowFailed(std::uint64_t ad) { rewardFlow().ShowFailed(ad); }
bool AdController::RewardedRequestPending() const { return rewardFlow().Pending(); }

// Kept from Awake: SDK threads may reach it without touching the world.
sdk::ads::AdNetwork& AdController::network() const { return *network_; }

double AdController::Now() const { return world().time().realtimeSinceStartup(); }

void AdController::Awake() {
    // A new controller is a new run of the ad subsystem: this world's flags start afresh.
    AdConstants::Restart();
    // Must come before the first network() call below, which dereferences this pointer.
    network_ = &world().system<sdk::ads::AdNetwork>();
    instance = this;
    AdConstants::network.store(&network());
    network().useMainThread(world().dispatcher());
    // The analytics manager's gate reads this controller's two switches while it lives.
    engine::Ref<AdController> self(this);
    // The function captures a Ref, not the bare pointer, and looks it up on every call; once the
    // controller is gone, it answers with default switches.
    OrvuAnalysisManager::adControllerSwitches = [self] {
        auto* c = self.get();
        return c ? OrvuAnalysisManager::AdSwitches{c->enableAdsAnalysis, c->sendAdPaidEvents}
                 : OrvuAnalysisManager::AdSwitches{};
    };
    onAppRated = [] { AdConstants::userHasRatedApp(); };
    // Both subscriptions must be matched by the removals in OnDestroy, or the dialog would call
    // into a dead controller.
    CrossPromotionDialog::onPromotionClosed.add(this, &AdController::PromotionClosed);
    CrossPromotionDialog::onHideNativeBanner.add(this, &AdController::hideNativeBannerAd);
}

void AdController::OnDestroy() {
    // Releases the hold while this is still the instance. HoldTheGame will not run for this object
    // again, so a controller destroyed under an open ad would otherwise leave game time stopped.
    if (instance == this) world().time().setHeld(false);
    CrossPromotionDialog::onPromotionClosed.remove(this, &AdController::PromotionClosed);
    CrossPromotionDialog::onHideNativeBanner.remove(this, &AdController::hideNativeBannerAd);
    // Only the current instance clears these shared hooks; a controller that has been replaced
    // must not wipe those of its successor.
    if (instance == this) {
        instance = nullptr;
        OrvuAnalysisManager::adControllerSwitches = nullptr;
        onAppRated = nullptr;
    }
    // With the pointer back at null, reachability queries answer offline instead of using the
    // network through a finished controller.
    if (AdConstants::network.load() == &network()) AdConstants::network.store(nullptr);
    // The flag is true only between hooking in InitializeAdsSdk and the first low-memory event, so
    // the listener is removed just once.
    if (lowMemoryHooked_) world().lowMemory.remove(this, &AdController::OnLowMemory);
}

void AdController::Start() {
    world().setScreenSleepAllowed(false);
    if (Active_DontdestroyOnLoad) world().keepAcrossScenes(gameObject());
    AttachCompanions();
    // InitAdsScript: a 1 ms task that does nothing.
    network().schedule(kStartTaskDelay, [] {});
    // What the network puts on screen, drawn over the game; it lives with the controller.
    world().createObject("Ad Overlay", &gameObject()).addComponent<AdOverlay>();
    // Started before the SDK timer because InitializeAdsSdk trusts the belief this check sets. If
    // initialization runs before the belief is true, it takes the offline path even on a working
    // network.
    CheckInternetWithSelectedMethod();
    // Zero still arms the call; only a negative value leaves the start-up to someone else.
    if (initializeSdkAfter >= 0.0f) Invoke("InitializeAdsSdk", initializeSdkAfter);
}

// The content may already carry the companions (kept across scenes); otherwise they join the
// controller's object.
void AdController::AttachCompanions() {
    if (showCrossPromotions) {
        // A manager already present in this world is reused with its own fetchOnStart; only one
        // created here has it switched on.
        crossPromoManager = CrossPromoManager::instance.value();
        if (!crossPromoManager) {
            auto& manager = gameObject().addComponent<CrossPromoManager>();
            manager.fetchOnStart = true;
            crossPromoManager = &manager;
        }
    }
    iapInstance = InappReviewManager::instance.value();
    if (!iapInstance) iapInstance = &gameObject().addComponent<InappReviewManager>();
}

// ---- connectivity ----

void AdController::CheckInternetWithSelectedMethod() {
    // Runs on the network's worker thread, as the platform's task pool would run it. That
    // thread has no current world: it writes this world's flags, taken here.
    auto& available = AdConstants::isInternetAvaialble.in(world());
    auto& rateMenu = AdConstants::shouldShowRateMenu.in(world());
    auto& net = AdConstants::network.in(world());
    // The task captures references to the world's atomics and not the controller, so it needs the
    // world's values to stay alive but not this object.
    network().schedule(kStartTaskDelay, [&available, &rateMenu, &net] {
        // The belief has to be set before the query, since InternetStatusIn requires it. On an
        // offline launch the belief becomes true, the query returns false, the result is
        // NetorkCardDisabled, and the rate menu flag still becomes true.
        available.store(true);
        InternetChecked(AdConstants::InternetStatusIn(available, net) ? Result::Working : Result::NetorkCardDisabled,
                        available, rateMenu);
    });
}

// For the main thread: it looks up the current world's flags and then shares InternetChecked with
// the worker's check.
void AdController::OnInternetProcessComplete(OrvuInternetAvailability::ConnectionResult connectionResult) {
    InternetChecked(connectionResult, AdConstants::isInternetAvaialble.value(), AdConstants::shouldShowRateMenu.value());
}

void AdController::InternetChecked(OrvuInternetAvailability::ConnectionResult connectionResult,
                                   const std::atomic<bool>& available, std::atomic<bool>& rateMenu) {
    bool working = connectionResult == OrvuInternetAvailability::ConnectionResult::Working;
    engine::log::info(working ? "------Internet Available------" : "------No Internet Available------");
    // The prompt follows the belief, not the answer: the launch check sets the belief before it
    // asks, so an offline launch still allows it; a failed ping clears both.
    rateMenu.store(available.load());
}

void AdController::CheckPing() { StartCoroutine(PingRoutine()); }

engine::Routine AdController::PingRoutine() {
    // The probe address is a setting; without one the simulated network stands in for the echo.
    std::string address = network().settings().pingAddress;
    // This answer stands only when no probe address is set; otherwise the echo's result replaces
    // it.
    bool working = AdConstants::isInternetReachable();
    if (!address.empty()) {
        // The echo runs on its own thread so that the frame does not wait for it. Its future is
        // polled every 2 s of real time, so a reply after 40 ms is normally noticed at the first
        // poll after the 2 s wait.
        auto echo = std::async(std::launch::async, [address] { return engine::platform::ping(address, 2.0); });
        while (echo.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            co_await engine::WaitForSecondsRealtime(2.0f);
        // Reached only once the future is ready, so get() does not block; it may be called only
        // once, which is why the result is kept. A reply of 499 ms passes below and one of 500 ms
        // fails.
        engine::platform::PingResult result = echo.get();
        if (!result.available) engine::log::warning("Ping: " + result.error);
        // An answered echo under 500 ms is a working network; a sub-millisecond one too.
        working = result.answered && result.timeMs >= 0 && result.timeMs < 500;
    }
    // Stored before the report, because InternetChecked copies the belief into the rate menu flag.
    AdConstants::isInternetAvaialble.store(working);
    OnInternetProcessComplete(working ? Result::Working : Result::NetorkCardDisabled);
}

// ---- SDK start-up ----

void AdController::RaiseAdsInitialized() { OnAdsInitialize.Invoke(); }

// Has three ways out. Offline, or on a limited or low-end device, it opens both show switches,
// raises OnAdsInitialize and returns without starting the SDK. Otherwise it starts the SDK, and
// the event follows from HandleInitCompleteAction.
void AdController::InitializeAdsSdk() {
    // If the prefab cannot be instantiated or lacks the manager, start-up goes on without device
    // settings and without the low-memory hook.
    if (engine::GameObject* settings = world().instantiate("RemoteDeviceSettings", &gameObject())) {
        remoteDeviceSettings = settings->getComponent<DeviceSettingsManager>();
        if (auto* manager = remoteDeviceSettings.get()) {
            // Text from the content wins; the built-in JSON only fills an empty setting.
            if (jsonDefaultValue.empty()) jsonDefaultValue = AdConstants::deviceSettingsdefaultJson;
            if (lowEndDevicesDefaultJson.empty()) lowEndDevicesDefaultJson = AdConstants::lowEnddevicesDefaulJson;
            manager->ApplyDeviceSettings(jsonDefaultValue);
            manager->ApplyDeviceModelSettings(lowEndDevicesDefaultJson);
            // Keeps a second start-up call from adding the same listener twice.
            if (!lowMemoryHooked_) {
                world().lowMemory.add(this, &AdController::OnLowMemory);
                lowMemoryHooked_ = true;
            }
        }
    }
    if (!AdConstants::GetInternetStatus()) {
        engine::log::info("------ ADS INITIALIZING FAILED -------");
        // Both switches are set before the event is raised, so its listeners already see them
        // open.
        canShowAds = true;
        canShowBanner = true;
        RaiseAdsInitialized();
        return;
    }
    sdk::ads::MobileAds::SetRequestConfiguration(network(), {{"SIMULATOR", android_TestingDeviceId}, std::nullopt});
    // Read after the device settings have been applied, and before Initialize, since this decides
    // whether the SDK starts at all.
    if (AdConstants::limitAds.load() || AdConstants::isLowEndDevice.load()) {
        engine::log::info("------ NOT INITIALIZING ADS -------");
        canShowAds = true;
        canShowBanner = true;
        RaiseAdsInitialized();
        return;
    }
    engine::Ref<AdController> self(this);
    // Completion may arrive after the controller is destroyed, so the callback goes through the
    // Ref and then does nothing.
    sdk::ads::MobileAds::Initialize(network(), [self](const sdk::ads::InitializationStatus& status) {
        if (auto* c = self.get()) c->HandleInitCompleteAction(status);
    });
}

void AdController::HandleInitCompleteAction(const sdk::ads::InitializationStatus& status) {
    // May run on the SDK's thread: only log here, then post the rest.
    for (const auto& [name, adapter] : status) {
        if (adapter.initializationState == sdk::ads::AdapterState::NotReady)
            engine::log::info("------ Adapter: " + name + " not ready. ------");
        else
            engine::log::info("------ Adapter: " + name + " is initialized. ------");
    }
    // A new Ref is needed for the posted step: the controller can be destroyed between this
    // callback and the frame that runs it.
    engine::Ref<AdController> self(this);
    sdk::ads::MobileAds::ExecuteInUpdate(network(), [self] {
        auto* c = self.get();
        if (!c) return;
        engine::log::info("------ ADS INITIALIZING COMPLETED SUCCESSFULLY -------");
        c->RaiseAdsInitialized();
    });
}

// Opens the banner switch at once, while canShowAds waits for LoadingAds: about 2 s on a normal
// device and 20 s on a limited one.
void AdController::OnInitializeAds() {
    canShowBanner = true;
    if (showBannerAdOnInitialization) ShowBannerAd(bannerToShowOnInit);
    StartCoroutine(LoadingAds(true));
}

void AdController::LoadAds() { StartCoroutine(LoadingAds(false)); }

// Spreads the requests over time instead of sending them together. A normal device asks for
// rewarded at 0 s, interstitial at 2 s, and static and rewarded interstitial at 6 s. A limited one
// asks for rewarded at 0 s, interstitial at 10 s and rewarded interstitial at 20 s, and gets no
// static request.
engine::Routine AdController::LoadingAds(bool /*withBanner*/) {
    // Sampled once, so a flag that changes during the waits does not move a running schedule to
    // the other branch.
    bool limited = AdConstants::isLowEndDevice.load() || AdConstants::limitAds.load();
    // Starting both clocks now makes Due false for these stamps during the first showAdDelay
    // seconds; the rewarded stamps are left as they are.
    ResetStaticTime();
    ResetInterstitialTime();
    RequestAndLoadRewardedAd();
    if (limited) {
        co_await engine::WaitForSecondsRealtime(10.0f);
        RequestAndLoadInterstitialAd();
        co_await engine::WaitForSecondsRealtime(10.0f);
        canShowAds = true;
        RequestAndLoadRewardedInterstitialAd();
        co_return;
    }
    co_await engine::WaitForSecondsRealtime(2.0f);
    canShowAds = true;
    RequestAndLoadInterstitialAd();
    co_await engine::WaitForSecondsRealtime(2.0f);
    co_await engine::WaitForSecondsRealtime(2.0f);
    RequestAndLoadStaticlAd();
    RequestAndLoadRewardedInterstitialAd();
}

// Acts once per hook: it removes itself and clears the flag, so OnDestroy has nothing left to
// remove and a later InitializeAdsSdk can hook it again.
void AdController::OnLowMemory() {
    engine::log::info("---------Device is on Low Memory Settings---------");
    if (auto* manager = remoteDeviceSettings.get()) manager->ApplyLowMemorySettings();
    AdConstants::EnableGC();
    world().lowMemory.remove(this, &AdController::OnLowMemory);
    lowMemoryHooked_ = false;
}

// The null test covers a call made before Awake. Busy keeps the answer true after the ad has left
// the screen, until the reward flow has finished.
bool AdController::CoversTheGame() const { return (network_ && network_->showing()) || rewardFlow().Busy(); }

void AdController::HoldTheGame() {
    // Only the current instance may set the hold; a second controller with nothing to show would
    // otherwise release the first one's.
    if (instance == this) world().time().setHeld(CoversTheGame());
}

void AdController::LateUpdate() {
    // Runs before the hold is computed, so a reward flow that ends in this frame releases the game
    // in the same frame.
    rewardFlow().LateUpdate();
    HoldTheGame();
}

void AdController::FetchRemoteConfig() {
    // Does nothing when the content has bound no listener.
    if (!OnRemoteConfigInitialize.empty()) OnRemoteConfigInitialize.Invoke();
}

void AdController::OnApplicationPause(bool paused) {
    engine::log::info(paused ? "=============== GAME PAUSED ===================" : "=============== GAME UNPAUSED ===================");
}
