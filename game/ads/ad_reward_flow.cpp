#include "game/ads/ad_reward_flow.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "game/ads/ad_constants.h"

void AdRewardFlow::StartShow(std::uint64_t ad) {
    // A reward earned by an earlier ad must not pay for this one.
    AdConstants::sawRewarded.store(false);
    state_ = State::Showing;
    showing_ = ad;
    waitersNoted_ = false;  // noted at the end of this frame, once the caller has subscribed
    // The show answers the requests that were waiting for a no-ad outcome too.
    if (noRewardPending_) ads_.StopCoroutine(noRewardRoutine_);
    noRewardPending_ = false;
}

void AdRewardFlow::NoteWhoWaits() {
    rewardees_ = AdController::gaveRewardMethod.keys();
    cancellees_ = AdController::cancelRewardedAdMethod.keys();
    waitersNoted_ = true;
}

void AdRewardFlow::LateUpdate() {
    if (state_ == State::Showing && !waitersNoted_) NoteWhoWaits();
}

bool AdRewardFlow::QueueBehindDecision(AdController::AdType type) {
    if (state_ == State::Idle || !waitersNoted_) return false;
    engine::log::info("------ A REWARDED AD IS ON SCREEN: ITS OUTCOME COMES FIRST -------");
    queuedRequest_ = type;
    return true;
}

void AdRewardFlow::Earned(std::uint64_t ad) {
    if (state_ != State::Idle && ad == showing_) AdConstants::sawRewarded.store(true);
}

void AdRewardFlow::Closed(std::uint64_t ad) {
    if (state_ != State::Showing || ad != showing_) return;
    state_ = State::Deciding;
    if (!waitersNoted_) NoteWhoWaits();
    ads_.StartCoroutine(Decision());
}

void AdRewardFlow::ShowFailed(std::uint64_t ad) {
    if (state_ != State::Showing || ad != showing_) return;
    // The caller still waits for an outcome: the ad that could not show is a missing ad.
    state_ = State::Idle;
    showing_ = 0;
    queuedRequest_.reset();  // the no-ad outcome answers every request
    ads_.HoldTheGame();
    NoAdAfterDelay();
}

engine::Routine AdRewardFlow::Decision() {
    co_await engine::WaitForSecondsRealtime(ads_.delayForGaveReward);
    bool earned = AdConstants::sawRewarded.exchange(false);
    state_ = State::Idle;
    showing_ = 0;
    ads_.HoldTheGame();  // released first: a handler may set the game's time going again
    auto rewardees = std::exchange(rewardees_, {});
    auto cancellees = std::exchange(cancellees_, {});
    // A request made meanwhile by whoever already waits on this ad joins it; one from a
    // screen that subscribed since (a gift claimed in the last quarter second) is its own.
    auto queued = std::exchange(queuedRequest_, std::nullopt);
    bool newcomer = false;
    for (const auto& key : AdController::gaveRewardMethod.keys())
        newcomer = newcomer || std::find(rewardees.begin(), rewardees.end(), key) == rewardees.end();
    if (earned) AdController::gaveRewardMethod.raiseFor(rewardees);
    else AdController::cancelRewardedAdMethod.raiseFor(cancellees);
    if (queued && newcomer) ads_.ShowAd(*queued);
}

void AdRewardFlow::NoAdAfterDelay() {
    if (noRewardPending_) ads_.StopCoroutine(noRewardRoutine_);
    noRewardPending_ = true;
    noRewardRoutine_ = ads_.StartCoroutine(NoAdLater());
}

engine::Routine AdRewardFlow::NoAdLater() {
    co_await engine::WaitForSecondsRealtime(ads_.delayForNoReward);
    noRewardPending_ = false;
    ads_.NoRewardedAdAvailable();
}
