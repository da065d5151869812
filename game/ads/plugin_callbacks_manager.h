#pragma once
// The game's listener of the ad events: a toast when no ad is available, the rate-us screen,
// and the removal of a banner that failed to load; every other event is logged. The screens
// are the menus': it asks for them by its two request events, which the menu manager answers.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

class PluginCallbacksManager : public engine::Component {
    MINIGOLF_COMPONENT(PluginCallbacksManager)
public:
    static inline engine::PerWorld<PluginCallbacksManager*> instance{nullptr};
    bool isInstance = false;

    // Ask the menus for the toast with this text over the current screen.
    static inline engine::Event<const std::string&> onToastRequested;
    // Ask the menus for the rate-us screen.
    static inline engine::Event<> onRateMenuRequested;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void EarnedReward();
    void NoRewardedVideo();
    void CancelRewardedAd();
    void promptReviewDialog();
    void BannerAdFailedToLoad();
    void AdaptiveBannerAdFailedToLoad();
    void NativeBannerAdFailedToLoad();
    void ShowCrossPromotions();
    void LoadScene();

private:
    void Subscribe(bool on);
    bool subscribed_ = false;
};
