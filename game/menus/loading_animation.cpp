/*
 * Swells the dots in turn by driving their scale from a sine wave.
 */
#include "game/menus/loading_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/core/transform.h"

void LoadingAnimation::Update() {
    elapsed_ += time().unscaledDeltaTime();
    if (period <= 0.0f || dots.empty()) return;
    float count = static_cast<float>(dots.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
        engine::GameObject* dot = dots[i].get();
        if (!dot) continue;
        // Each dot lags the one before by 1/count of a period: with 3 dots and 1.2 s, by 0.4 s.
        float phase = elapsed_ / period - static_cast<float>(i) / count;
        float beat = std::max(0.0f, std::sin(2.0f * std::numbers::pi_v<float> * phase));
        float s = 1.0f + swell * beat;
        dot->transform().setLocalScale({s, s, 1.0f});
    }
}
