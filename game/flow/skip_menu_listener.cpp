/*
 * Handles the control bar's buttons and pays out the level skip. The ball's events show and hide
 * single buttons, while the revive code switches the play controls as a group. A tap on skip shows
 * a rewarded ad and subscribes GaveReward; the reward then hides the bar's controls and calls
 * SkipLevel, and a missing or cancelled ad drops the subscription.
 */
#include "game/flow/skip_menu_listener.h"

#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/flow/gameplay_ui_manager.h"
#include "game/flow/leave_level.h"
#include "game/flow/level_skip.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_camera.h"
#include "game/menus/menu_manager.h"

using MyApp::Golf::GolfBall;

void SkipMenuListener::Awake() {
    // The first bar in a world stays registered; a later one destroys its own object.
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
}

void SkipMenuListener::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SkipMenuListener::OnEnable() {
    // A cancelled ad, like a missing one, ends the pending skip.
    AdController::noRewardedVideoMethod.add(this, &SkipMenuListener::noAdAvailable);
    AdController::cancelRewardedAdMethod.add(this, &SkipMenuListener::noAdAvailable);
    GolfBall::onMouseTouched.add(this, &SkipMenuListener::OnMouseTouched);
    GolfBall::onShotUnderway.add(this, &SkipMenuListener::ShowRestart);
    GolfBall::onSkipOffered.add(this, &SkipMenuListener::OfferSkip);
}

void SkipMenuListener::OnDisable() {
    AdController::noRewardedVideoMethod.remove(this, &SkipMenuListener::noAdAvailable);
    AdController::cancelRewardedAdMethod.remove(this, &SkipMenuListener::noAdAvailable);
    GolfBall::onMouseTouched.remove(this, &SkipMenuListener::OnMouseTouched);
    GolfBall::onShotUnderway.remove(this, &SkipMenuListener::ShowRestart);
    GolfBall::onSkipOffered.remove(this, &SkipMenuListener::OfferSkip);
    // Added by SkipButtonClicked rather than OnEnable, so a skip still waiting for its ad has to
    // be dropped here.
    AdController::gaveRewardMethod.remove(this, &SkipMenuListener::GaveReward);
}

// Touching the ball takes the shop away; ShowPlayControls(true) is what shows it again in this
// class.
void SkipMenuListener::OnMouseTouched() { engine::setActiveIfPresent(shopBtn, false); }

void SkipMenuListener::ShowRestart(bool shown) { engine::setActiveIfPresent(restartButton, shown); }

void SkipMenuListener::OfferSkip() { engine::setActiveIfPresent(skipButton, true); }

void SkipMenuListener::RestartButtonClicked() {
    if (LevelAlreadyWon(world())) return;
    // Unlike the pause screen's restart, this one asks for no button sound and leaves the banners
    // as they are.
    LeaveLevel(world(), LoadingMenuListener::SceneType::Gameplay, {.buttonSound = false, .banners = false});
}

void SkipMenuListener::SkipButtonClicked() {
    if (!AdController::instance || LevelAlreadyWon(world())) return;
    // Once subscribed, however often the button is tapped: one ad pays one skip.
    AdController::gaveRewardMethod.remove(this, &SkipMenuListener::GaveReward);
    AdController::instance->ShowAd(AdController::AdType::REWARDED);
    AdController::gaveRewardMethod.add(this, &SkipMenuListener::GaveReward);
}

// The reward event is shared with the revive offer. A handler left over from an unpaid skip would
// take a later revive's reward as its own and skip the level.
void SkipMenuListener::noAdAvailable() { AdController::gaveRewardMethod.remove(this, &SkipMenuListener::GaveReward); }

void SkipMenuListener::ResumeButtonClicked() {
    // Switches off only the Native banner; the Adaptive one is left alone.
    DisableBanners(false);
    world().time().setTimeScale(1.0f);
}

void SkipMenuListener::GaveReward() {
    // A ball that dropped in while the skip's ad was closing has won the level already.
    if (MenuManager::instance && !isRewardGiven && !LevelAlreadyWon(world())) {
        // This class does not set the flag back, so one bar pays at most one skip, and a new level
        // load brings a new bar.
        isRewardGiven = true;
        engine::setActiveIfPresent(restartButton, false);
        engine::setActiveIfPresent(skipButton, false);
        engine::setActiveIfPresent(pauseButton, false);
        engine::setActiveIfPresent(shopBtn, false);
        engine::setActiveIfPresent(shotImg, false);
        // The ball belongs to the HUD object, not to the bar, so it is reached through the HUD's
        // instance.
        if (GameplayUIManager::instance) engine::setActiveIfPresent(GameplayUIManager::instance->Ball, false);
        GolfCamera::isStop = false;
        SkipLevel(world());
    }
    // Runs even when the skip was refused, since the reward is used up and must not leave a
    // handler behind.
    AdController::gaveRewardMethod.remove(this, &SkipMenuListener::GaveReward);
}

// Skip and restart are not part of the group: ReviveTimer hides the skip button itself, and the
// ball's events bring both back.
void SkipMenuListener::ShowPlayControls(bool shown) {
    engine::setActiveIfPresent(pauseButton, shown);
    engine::setActiveIfPresent(shopBtn, shown);
    engine::setActiveIfPresent(shotImg, shown);
}
