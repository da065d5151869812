#pragma once
// The part of the ad controller the screens already talk to: the ad types, the registered
// controller and the outcome events of a rewarded request. The network itself is not part of
// the game yet, so no controller registers and callers skip their ad step.
#include <cstdint>

#include "engine/core/event.h"

class AdController {
public:
    enum class AdType : std::int32_t { STATIC = 0, INTERSTITIAL = 1, REWARDED = 2, REWARDED_INTERSTITIAL = 3, OPEN_AD = 4 };

    static inline AdController* instance = nullptr;

    static inline engine::Event<> gaveRewardMethod;        // a rewarded ad paid out
    static inline engine::Event<> cancelRewardedAdMethod;  // a rewarded ad closed early
    static inline engine::Event<> noRewardedVideoMethod;   // no rewarded ad could be shown

    void ShowAd(AdType type);
};

// Asks the registered controller for an ad; without one, logs and returns false.
bool ShowAdIfPossible(AdController::AdType type);
