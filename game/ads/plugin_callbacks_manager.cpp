/*
 * Connects the ad controller's events to the game while one surviving bridge object is enabled.
 * Awake decides which bridge survives and stores it in instance; OnEnable and OnDisable then
 * switch its handlers on and off through Subscribe. From there an ad event ends in a log line, a
 * request event for the menus, or a call back into AdController to destroy a banner. Awake has to
 * run before OnEnable, which compares against instance.
 */
#include "game/ads/plugin_callbacks_manager.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ad_controller.h"

namespace {

// The events this bridge only logs, with their lines.
const std::array<std::pair<engine::PerWorldConcurrentEvent<>*, const char*>, 21> kLogged{{
    {&AdController::rewardedAdLoadMethod, "rewarded ad loaded"},
    {&AdController::rewardedAdLoadFailedMethod, "Fail to load rewarded ad"},
    {&AdController::rewardedAdShowingMethod, "Showing rewarded ad"},
    {&AdController::rewardedAdShowingFailedMethod, "Showing Failed rewarded ad"},
    {&AdController::rewardedInterstitialAdLoadMethod, "rewarded Interstitial ad loaded"},
    {&AdController::rewardedInterstitialAdLoadFailedMethod, "Fail to load rewarded Interstitial ad"},
    {&AdController::rewardedInterstitialAdShowingMethod, "Showing rewarded Interstitial ad"},
    {&AdController::rewardedInterstitialAdShowingFailedMethod, "Showing Failed rewarded Interstitial ad"},
    {&AdController::bannerLoadingSuccessfulMethod, "banner load successful"},
    {&AdController::adaptiveBannerLoadingSuccessfulMethod, "adaptive banner load successful"},
    {&AdController::nativeBannerShowMethod, "native banner load successful"},
    {&AdController::staticAdLoadMethod, "static ad Loaded Successfully"},
    {&AdController::staticAdLoadFailedMethod, "static ad Load Failed"},
    {&AdController::staticAdShowingMethod, "static ad Showing Successfully"},
    {&AdController::staticAdShowingFailedMethod, "static ad Showing Failed"},
    {&AdController::staticAdClosedMethod, "static ad closed"},
    {&AdController::videoAdLoadMethod, "video ad Loaded Successfully"},
    {&AdController::videoAdLoadFailedMethod, "video ad Load Failed"},
    {&AdController::videoAdShowingMethod, "video ad Showing Successfully"},
    {&AdController::videoAdShowingFailedMethod, "video ad Showing Failed"},
    {&AdController::videoAdClosedMethod, "video ad closed"},
}};

}  // namespace

void PluginCallbacksManager::Awake() {
    // isInstance defaults to false, so a bridge survives only where the flag was set before Awake.
    // Otherwise it removes its own object and leaves instance as it was.
    if (!isInstance) {
        world().destroy(gameObject());
        return;
    }
    // A second bridge would double every toast: the first one stays the only listener.
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    world().keepAcrossScenes(gameObject());
}

// If OnDisable has already unsubscribed, Subscribe returns at once. The comparison keeps a
// rejected duplicate from clearing the pointer to the bridge still in use.
void PluginCallbacksManager::OnDestroy() {
    Subscribe(false);
    if (instance == this) instance = nullptr;
}

// A bridge rejected in Awake is not the stored instance, so it gets no handlers even if it is
// enabled before its object is gone.
void PluginCallbacksManager::OnEnable() {
    if (instance == this) Subscribe(true);
}

void PluginCallbacksManager::OnDisable() { Subscribe(false); }

// Adds and removes go through the same list of events, so whatever is switched on is also switched
// off. The subscribed_ flag makes a repeated call do nothing, which keeps a handler from being
// added twice.
void PluginCallbacksManager::Subscribe(bool on) {
    if (on == subscribed_) return;
    subscribed_ = on;
    using C = PluginCallbacksManager;
    auto bind = [&](engine::PerWorldConcurrentEvent<>& event, void (C::*handler)()) {
        if (on) event.add(this, handler);
        else event.remove(this, handler);
    };
    bind(AdController::gaveRewardMethod, &C::EarnedReward);
    bind(AdController::noRewardedVideoMethod, &C::NoRewardedVideo);
    bind(AdController::cancelRewardedAdMethod, &C::CancelRewardedAd);
    bind(AdController::reviewDialogMethod, &C::promptReviewDialog);
    bind(AdController::bannerLoadingFailedMethod, &C::BannerAdFailedToLoad);
    bind(AdController::adaptiveBannerLoadingFailedMethod, &C::AdaptiveBannerAdFailedToLoad);
    bind(AdController::nativeBannerLoadingFailedMethod, &C::NativeBannerAdFailedToLoad);
    // None of these events is bound above, so removing by owner takes off no named handler. The
    // lambda stores a pointer to a string literal, which stays valid for the whole program.
    for (const auto& [event, line] : kLogged) {
        if (on) event->add(this, [text = line] { engine::log::info(text); });
        else event->remove(this);
    }
}

void PluginCallbacksManager::EarnedReward() { engine::log::info("========== Earned Reward ================="); }

void PluginCallbacksManager::NoRewardedVideo() {
    engine::log::info(
        "=========================================================== PLUGIN No Rewards"
        "===========================================================");
    onToastRequested.raise("No Ad Available");
}

void PluginCallbacksManager::CancelRewardedAd() { engine::log::info("========== Cancel Reward ================="); }

// The event is only a wish to ask for a rating; the menus hear of it only when AdConstants agrees.
void PluginCallbacksManager::promptReviewDialog() {
    if (AdConstants::shouldDisplayRateMenu()) onRateMenuRequested.raise();
}

// The controller pointer can be null, in which case the failure is only logged. The three banner
// handlers differ in the type they pass, which must match the event they are bound to.
void PluginCallbacksManager::BannerAdFailedToLoad() {
    engine::log::info("banner failed to load");
    if (AdController::instance) AdController::instance->DestroyBannerAd(AdController::BannerAdTypes::BANNER);
}

void PluginCallbacksManager::AdaptiveBannerAdFailedToLoad() {
    engine::log::info("adaptive banner failed to load");
    if (AdController::instance) AdController::instance->DestroyBannerAd(AdController::BannerAdTypes::ADAPTIVE);
}

void PluginCallbacksManager::NativeBannerAdFailedToLoad() {
    engine::log::info("native banner failed to load");
    if (AdController::instance) AdController::instance->DestroyBannerAd(AdController::BannerAdTypes::NATIVE);
}

void PluginCallbacksManager::ShowCrossPromotions() { engine::log::info("Show Customized Cross Promotion Here"); }

// The build has no scene order: only the scenes named in content exist, so there is no "next".
void PluginCallbacksManager::LoadScene() {}
