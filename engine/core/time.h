#pragma once
// Frame time. The clock is injected: real in the app, virtual in headless runs and tests.
#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;  // seconds, monotonic
};

class RealClock final : public Clock {
public:
    double now() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Advances only when told to: a 4-second wait in a test takes no real time.
class VirtualClock final : public Clock {
public:
    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

struct TimeSettings {
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is treated as this long
    int maxFixedStepsPerFrame = 8;         // catch-up cap; the rest of the backlog is dropped
};

// Read by components through World::time(). All values in seconds.
class Time {
public:
    explicit Time(const TimeSettings& settings = {}) : settings_(settings) {}

    float deltaTime() const { return inFixedStep_ ? settings_.fixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return settings_.fixedDeltaTime; }
    float smoothDeltaTime() const { return smoothDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // Held: the game's time stands still whatever the time scale (a phone pauses the app
    // while a full-screen ad covers it); real time runs on. Holding takes effect at once.
    bool held() const { return held_; }
    void setHeld(bool held) {
        held_ = held;
        if (held) deltaTime_ = 0.0f;
    }
    double time() const { return time_; }                  // scaled time since start-up
    double unscaledTime() const { return unscaledTime_; }   // real time since start-up
    double realtimeSinceStartup() const { return unscaledTime_; }
    long long frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }
    const TimeSettings& settings() const { return settings_; }

    // Called by the world: once when it is made, then at every frame.
    void start(double clockNow) {
        started_ = true;
        lastClock_ = clockNow;
    }
    void beginFrame(double clockNow);
    int takeFixedSteps();  // how many fixed steps this frame runs
    void setInFixedStep(bool inFixed) { inFixedStep_ = inFixed; }

private:
    TimeSettings settings_;
    bool started_ = false;
    double lastClock_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float smoothDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    long long frameCount_ = 0;
    bool inFixedStep_ = false;
    bool held_ = false;
};

}  // namespace engine
