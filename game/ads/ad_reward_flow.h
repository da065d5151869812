#pragma once
// The reward contract of the ad controller: every rewarded request ends in exactly one of
// reward, cancel or no ad, and the outcome reaches whoever waited on the ad on screen (the
// subscribers at the end of the frame it started showing in), not a screen that subscribed
// for a request of its own afterwards.
#include <cstdint>
#include <optional>

#include "engine/core/concurrent_event.h"
#include "engine/core/routine.h"
#include "game/ads/ad_controller.h"

class AdRewardFlow {
public:
    explicit AdRewardFlow(AdController& ads) : ads_(ads) {}
    AdRewardFlow(const AdRewardFlow&) = delete;
    AdRewardFlow& operator=(const AdRewardFlow&) = delete;

    // A rewarded ad is on screen or closing with its outcome not announced yet.
    bool Busy() const { return state_ != State::Idle; }
    // Busy, or waiting for the no-ad outcome.
    bool Pending() const { return Busy() || noRewardPending_; }

    void StartShow(std::uint64_t ad);
    // A rewarded request made once the waiters are noted: joins them, or (from a screen that
    // subscribed since) is served after the outcome.
    bool QueueBehindDecision(AdController::AdType type);
    // Called at the end of each frame.
    void LateUpdate();
    // Callbacks by ad id; a duplicate or a late one of an old ad changes nothing.
    void Earned(std::uint64_t ad);
    void Closed(std::uint64_t ad);
    void ShowFailed(std::uint64_t ad);
    // The no-ad outcome after the controller's delay (restarted by a second request).
    void NoAdAfterDelay();

private:
    enum class State { Idle, Showing, Deciding };
    void NoteWhoWaits();
    engine::Routine Decision();
    engine::Routine NoAdLater();

    AdController& ads_;
    State state_ = State::Idle;
    std::uint64_t showing_ = 0;
    bool noRewardPending_ = false;
    engine::ConcurrentEvent<>::Keys rewardees_;
    engine::ConcurrentEvent<>::Keys cancellees_;
    std::optional<AdController::AdType> queuedRequest_;
    bool waitersNoted_ = false;
    engine::RoutineId noRewardRoutine_ = 0;
};
