/*
 * Holds the game still after a failed level and offers four ways out. Start hides the play
 * controls and the ball and sets the time scale to 0; resuming or earning the skip sets it back to
 * 1. The skip is paid through the shared reward event, to which this screen subscribes only while
 * its own ad is pending. A cancelled ad, a missing ad or disabling the screen drops that
 * subscription.
 */
#include "game/flow/fail_menu_listener.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/flow/gameplay_ui_manager.h"
#include "game/flow/leave_level.h"
#include "game/flow/level_skip.h"
#include "game/flow/skip_menu_listener.h"
#include "game/golf/golf_camera.h"
#include "game/menus/menu_manager.h"
#include "game/sound/button_sound.h"

using Scene = LoadingMenuListener::SceneType;

void FailMenuListener::OnEnable() {
    // A cancelled or missing ad ends the pending skip, so a later reward cannot pay it.
    AdController::cancelRewardedAdMethod.add(this, &FailMenuListener::DropReward);
    AdController::noRewardedVideoMethod.add(this, &FailMenuListener::DropReward);
}

void FailMenuListener::OnDisable() {
    // OnEnable does not add this one; SkipButtonClicked does. It is removed here in case the
    // screen goes away while an ad is still pending.
    AdController::gaveRewardMethod.remove(this, &FailMenuListener::GaveReward);
    AdController::cancelRewardedAdMethod.remove(this, &FailMenuListener::DropReward);
    AdController::noRewardedVideoMethod.remove(this, &FailMenuListener::DropReward);
}

void FailMenuListener::DropReward() { AdController::gaveRewardMethod.remove(this, &FailMenuListener::GaveReward); }

void FailMenuListener::Start() {
    if (SkipMenuListener* bar = SkipMenuListener::instance) {
        bar->ShowPlayControls(false);
        engine::setActiveIfPresent(bar->skipButton, false);
    } else {
        engine::log::warning("Fail screen without the gameplay HUD controls");
    }
    if (GameplayUIManager::instance) engine::setActiveIfPresent(GameplayUIManager::instance->Ball, false);
    // The camera flag is false while this screen is up and true again on resume, so the two writes
    // have to be kept as a pair.
    GolfCamera::isStop = false;
    // The time scale belongs to the world and not to this screen, so a path that closes the screen
    // and stays in the level must set it back to 1.
    world().time().setTimeScale(0.0f);
}

void FailMenuListener::RestartButtonClicked() { LeaveLevel(world(), Scene::Gameplay); }

void FailMenuListener::HomeButtonClicked() { LeaveLevel(world(), Scene::MainMenu); }

// Undoes what Start did to the ball, camera flag and time scale and brings back the shop, pause
// and shot displays, then removes the screen.
void FailMenuListener::ResumeButtonClicked() {
    PlayButtonSound();
    DisableBanners(false);
    if (SkipMenuListener* bar = SkipMenuListener::instance) {
        engine::setActiveIfPresent(bar->shopBtn, true);
        engine::setActiveIfPresent(bar->pauseButton, true);
        // The counter shows the 0 shots left: a press on the course brings this screen back.
        engine::setActiveIfPresent(bar->shotImg, true);
    }
    // The first frame hid the ball; the course behind a closed screen shows it again.
    if (GameplayUIManager::instance) engine::setActiveIfPresent(GameplayUIManager::instance->Ball, true);
    GolfCamera::isStop = true;
    world().time().setTimeScale(1.0f);
    if (auto* root = MainObject.get()) world().destroy(*root);
}

void FailMenuListener::SkipButtonClicked() {
    if (!AdController::instance) return;
    // Removing before adding leaves a single subscription however many times the button is
    // pressed, so one reward is not handled twice.
    AdController::gaveRewardMethod.remove(this, &FailMenuListener::GaveReward);
    AdController::instance->ShowAd(AdController::AdType::REWARDED);
    AdController::gaveRewardMethod.add(this, &FailMenuListener::GaveReward);
}

// isRewardGiven limits the screen to one skip, and the level check covers a win gained elsewhere.
// Even when no skip is granted, the lines after the block still restart time, end the subscription
// and close the screen, so a reward never leaves the game frozen.
void FailMenuListener::GaveReward() {
    // The HUD's skip may have paid for this level already.
    if (MenuManager::instance && !isRewardGiven && !LevelAlreadyWon(world())) {
        isRewardGiven = true;
        SkipLevel(world());
    }
    world().time().setTimeScale(1.0f);
    AdController::gaveRewardMethod.remove(this, &FailMenuListener::GaveReward);
    if (auto* root = MainObject.get()) world().destroy(*root);
}
