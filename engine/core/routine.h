#pragma once
// Timed routines as C++20 coroutines. A component starts one with StartCoroutine; the
// world resumes it once per frame when its wait is over, and drops it with its owner.
//
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds(0.5f);          // scaled game time
//       co_await engine::WaitForSecondsRealtime(2.0f);  // real time, runs while frozen
//       co_await engine::WaitUntil([this] { return ready; });
//       co_await engine::NextFrame();
//   }
#include "engine/core/coroutine.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Time;
using RoutineId = std::uint64_t;

struct WaitCondition {
    enum class Kind { NextFrame, ScaledTime, RealTime, Predicate };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        WaitCondition wait;
        const Time* time = nullptr;
        long long suspendedFrame = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

namespace detail {
double scaledNow(const Time* time);
double realNow(const Time* time);
long long frameNow(const Time* time);

struct WaitAwaiter {
    WaitCondition condition;
    bool relativeScaled = false;
    bool relativeReal = false;
    double seconds = 0.0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) {
        auto& promise = handle.promise();
        promise.wait = std::move(condition);
        if (relativeScaled) promise.wait.until = scaledNow(promise.time) + seconds;
        if (relativeReal) promise.wait.until = realNow(promise.time) + seconds;
        promise.suspendedFrame = frameNow(promise.time);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of scaled game time (never ends while the time scale is 0).
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
    if (seconds <= 0.0f) return {WaitCondition{}, false, false, 0.0};
    return {WaitCondition{WaitCondition::Kind::ScaledTime, 0.0, {}}, true, false, seconds};
}
// Waits this many seconds of real time, whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    if (seconds <= 0.0f) return {WaitCondition{}, false, false, 0.0};
    return {WaitCondition{WaitCondition::Kind::RealTime, 0.0, {}}, false, true, seconds};
}
// Checked once per frame, from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {WaitCondition{WaitCondition::Kind::Predicate, 0.0, std::move(predicate)}, false, false, 0.0};
}
inline detail::WaitAwaiter NextFrame() { return {WaitCondition{}, false, false, 0.0}; }

}  // namespace engine
