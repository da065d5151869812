/*
 * Offers the course's recorded shots for a rewarded ad and starts the ghost when the reward
 * arrives. Update shows the button while Offer() returns shots, and a click subscribes GaveReward
 * and asks for the ad. A reward, a cancelled ad or no ad ends the request through DropReward.
 * pending_ is true in between and withdraws the offer.
 */
#include "game/golf/show_me.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/ads/reward_ads.h"
#include "game/golf/golf_camera.h"
#include "game/golf/golf_game_manager.h"
#include "game/golf/recorded_shots.h"
#include "game/levels/switch_level.h"
#include "game/progress/game_constants.h"
#include "sdk/cloud/analytics.h"

namespace MyApp::Golf {

void ShowMe::OnEnable() {
    AdController::cancelRewardedAdMethod.add(this, &ShowMe::DropReward);
    AdController::noRewardedVideoMethod.add(this, &ShowMe::DropReward);
}

void ShowMe::OnDisable() {
    AdController::cancelRewardedAdMethod.remove(this, &ShowMe::DropReward);
    AdController::noRewardedVideoMethod.remove(this, &ShowMe::DropReward);
    // A request may still be open here; without this its reward would reach a disabled component.
    AdController::gaveRewardMethod.remove(this, &ShowMe::GaveReward);
    pending_ = false;
}

std::string ShowMe::Course() const {
    engine::GameObject* course = SwitchLevel::spawnedObject.get();
    // Must equal the course text of a recording: an object named "Level 6" gives "Levels/Level 6".
    return course ? "Levels/" + course->name() : std::string();
}

const std::vector<RecordedShot>* ShowMe::Offer() const {
    auto* manager = world().findObjectOfType<GolfGameManager>();
    GolfBall* ball = GolfGameManager::ball.get();
    GhostBall* g = ghost.get();
    if (!manager || !ball || !g || pending_ || g->Playing()) return nullptr;
    // A shot was played and missed: the ball waits for the next one, the level goes on.
    if (manager->LevelOver() || manager->PlayerShoots() == 0 || !ball->enable ||
        ball->ballState != GolfBall::BallState::Idle || !GolfCamera::isStop || time().timeScale() == 0.0f)
        return nullptr;
    RecordedShots* recorded = RecordedShots::instance;
    return recorded ? recorded->For(Course()) : nullptr;
}

void ShowMe::Update() {
    engine::GameObject* control = button.get();
    if (!control) return;
    bool offered = Offer() != nullptr;
    if (control->activeSelf() != offered) control->setActive(offered);
}

void ShowMe::ShowMeClicked() {
    // Checked again because the button only changes in Update, and the ball may have moved since.
    if (!Offer()) return;
    sdk::cloud::logCloudEvent("show_me_requested", {{"level", GameConstants::GetLevelToPlay() + 1}, {"course", Course()}});
    // Once subscribed, however often it is tapped: one watched ad shows one ghost.
    AdController::gaveRewardMethod.remove(this, &ShowMe::GaveReward);
    AdController::gaveRewardMethod.add(this, &ShowMe::GaveReward);
    // Set before the ad is asked for: if the outcome is raised during that call, DropReward clears
    // the flag, whereas setting it afterwards would leave the offer blocked.
    pending_ = true;
    if (!ShowAdIfPossible(AdController::AdType::REWARDED)) DropReward();
}

void ShowMe::DropReward() {
    AdController::gaveRewardMethod.remove(this, &ShowMe::GaveReward);
    pending_ = false;
}

void ShowMe::GaveReward() {
    // Must come first, since Offer() returns null while pending_ is true. It also unsubscribes, so
    // a later reward for some other ad starts no ghost.
    DropReward();
    const std::vector<RecordedShot>* shots = Offer();
    auto* manager = world().findObjectOfType<GolfGameManager>();
    GolfBall* ball = GolfGameManager::ball.get();
    GhostBall* g = ghost.get();
    // The level may have moved on while the ad played (a shot, a win): then there is nothing
    // to show any more.
    if (!shots || !manager || !ball || !g) {
        engine::log::info("Show me: the level moved on during the ad");
        return;
    }
    // A ghost that declines to play is not logged as watched.
    if (!g->Play(*ball, manager->firstBallPosition, *shots)) return;
    sdk::cloud::logCloudEvent("show_me_watched", {{"level", GameConstants::GetLevelToPlay() + 1},
                                                  {"course", Course()},
                                                  {"shots", static_cast<int>(shots->size())}});
}

}  // namespace MyApp::Golf
