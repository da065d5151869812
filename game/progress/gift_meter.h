#pragma once
// The gift meter's saved state: each level won for the first time fills it by a step; full,
// it releases the next ball of the gift sequence. The level-complete screen fills it
// (GiftHandler), the main menu tells how far it has come.
#include <string>

#include "game/progress/game_constants.h"

struct GiftMeter {
    // Stored directly, not through the progress store's operations.
    static inline const std::string SliderValueKey = "SliderValue";  // float, the meter's fill
    static inline const std::string GiftLevelString = "GiftLevel_";  // + level index: 1 once counted
    static constexpr float kStep = 0.33f;     // per first win of a level
    static constexpr float kFull = 0.99f;     // reached on the third step in 32-bit floats
    static constexpr int kGiftBalls = 31;     // balls 0 to 30 can be released

    static std::string GiftLevelKey(int levelNo) { return GiftLevelString + std::to_string(levelNo); }
    // How many of the gift balls the meter has released so far.
    static int ReleasedBalls() {
        int released = 0;
        for (int ball = 0; ball < kGiftBalls; ++ball) released += GameConstants::GetBallReadyToBuy(ball) ? 1 : 0;
        return released;
    }
    static bool AllReleased() { return ReleasedBalls() > kGiftBalls - 1; }
};
