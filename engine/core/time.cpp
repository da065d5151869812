/*
 * Turns clock readings into frame times and decides how many fixed steps a frame runs. beginFrame
 * adds the scaled delta to an accumulator; takeFixedSteps, called after it, spends that in whole
 * steps.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

double RealClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Time::beginFrame(double clockNow) {
    double elapsed = started_ ? clockNow - lastClock_ : 0.0;
    started_ = true;
    lastClock_ = clockNow;
    elapsed = std::max(0.0, elapsed);
    unscaledTime_ += elapsed;
    // With the default cap, a 2 s frame adds 2 s to unscaledTime_ but only 1/3 s to the deltas.
    unscaledDeltaTime_ = static_cast<float>(std::min<double>(elapsed, settings_.maximumDeltaTime));
    deltaTime_ = held_ ? 0.0f : unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    smoothDeltaTime_ = frameCount_ == 0 ? deltaTime_ : smoothDeltaTime_ * 0.8f + deltaTime_ * 0.2f;
    ++frameCount_;
}

int Time::takeFixedSteps() {
    // A tiny tolerance keeps 50 Hz steps aligned with 60 Hz frames despite float rounding.
    const double step = settings_.fixedDeltaTime;
    int steps = 0;
    if (held_) return 0;
    // With 0.05 s accumulated and 0.02 s steps, two steps run and 0.01 s carries over.
    while (fixedAccumulator_ + 1e-9 >= step && steps < settings_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
    }
    if (steps == settings_.maxFixedStepsPerFrame && fixedAccumulator_ >= step) {
        fixedAccumulator_ = 0.0;  // capped catch-up: drop the backlog instead of spiralling
    }
    return steps;
}

}  // namespace engine
