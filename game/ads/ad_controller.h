#pragma once
// The face of the ad controller that the screens use: show an ad, ask whether a rewarded one
// is ready, ask for the rating prompt, and the events that announce a rewarded request's
// outcome. The ads themselves come later; until a controller registers as `instance`, callers
// skip their ad step, and a missing controller counts as no rewarded ad available.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"

class AdController : public engine::Component {
public:
    enum class AdType : std::int32_t { STATIC = 0, INTERSTITIAL = 1, REWARDED = 2, REWARDED_INTERSTITIAL = 3, OPEN_AD = 4 };

    static inline AdController* instance = nullptr;

    // Exactly one of reward, cancel or no ad follows every rewarded request.
    static inline engine::Event<> gaveRewardMethod;
    static inline engine::Event<> cancelRewardedAdMethod;
    static inline engine::Event<> noRewardedVideoMethod;
    // A rewarded ad is on screen, or could not be shown after it was accepted.
    static inline engine::Event<> rewardedAdShowingMethod;
    static inline engine::Event<> rewardedInterstitialAdShowingMethod;
    static inline engine::Event<> rewardedAdShowingFailedMethod;

    virtual void ShowAd(AdType type) = 0;
    virtual bool IsRewardedAdAvailable() = 0;
    virtual bool IsRewardedInterstitialAdAvailable() = 0;
    virtual void PromptRateMenu(bool ratePopUp) = 0;

    // A rewarded ad (of either format) could be shown now.
    static bool RewardedAdReady() {
        return instance && (instance->IsRewardedInterstitialAdAvailable() || instance->IsRewardedAdAvailable());
    }
    static void Show(AdType type) {
        if (instance) instance->ShowAd(type);
    }
};

// The ad switches the rest of the game reads.
struct AdConstants {
    // The rating prompt may be offered (the device was online at the last check).
    static inline bool shouldShowRateMenu = false;
};
