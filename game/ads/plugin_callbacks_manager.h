#pragma once
// The game's listener of the ad events: a toast when no ad is available, the rate-us screen,
// and the removal of a banner that failed to load; every other event is logged.
#include "engine/core/component.h"

class PluginCallbacksManager : public engine::Component {
    MINIGOLF_COMPONENT(PluginCallbacksManager)
public:
    static inline engine::PerWorld<PluginCallbacksManager*> instance{nullptr};
    bool isInstance = false;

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
