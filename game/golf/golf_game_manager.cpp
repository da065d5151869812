#include "game/golf/golf_game_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_system.h"
#include "game/ads/ad_controller.h"
#include "game/flow/revive_timer.h"
#include "game/flow/shots_out_screen.h"
#include "game/flow/skip_menu_listener.h"
#include "game/golf/golf_camera.h"
#include "game/golf/golf_hole.h"
#include "game/golf/sphere_manager.h"

namespace MyApp::Golf {

void GolfGameManager::OnEnable() {
    GolfHole::onHoleDetected.add(this, &GolfGameManager::OnHoleDetected);
    GolfHole::onOutOfHole.add(this, &GolfGameManager::OnOutOfHole);
    SphereManager::onTriggerSphereMethod.add(this, &GolfGameManager::CallGameWin);
}

void GolfGameManager::OnDisable() {
    DropReviveReward();
    GolfHole::onHoleDetected.remove(this, &GolfGameManager::OnHoleDetected);
    GolfHole::onOutOfHole.remove(this, &GolfGameManager::OnOutOfHole);
    SphereManager::onTriggerSphereMethod.remove(this, &GolfGameManager::CallGameWin);
}

void GolfGameManager::Start() {
    ball = world().findObjectOfType<GolfBall>();
    levelConfig = world().findObjectOfType<LevelConfig>();
    holeObject = world().findObjectOfType<GolfHole>();
    if (!ball) {
        engine::log::error("Ball not found.");
        world().requestQuit();
        return;
    }
    if (!holeObject) {
        engine::log::error("Hole not found.");
        world().requestQuit();
        return;
    }
    if (!levelConfig) {
        engine::log::error("Level not found.");
        return;
    }
    if (auto* start = levelConfig->pos_ball.get()) ball->SetPosition(start->transform().position());
    if (auto* cup = levelConfig->pos_hole.get()) holeObject->transform().setPosition(cup->transform().position());
    firstBallPosition = ball->Position();
    currentShoots = 0;
    gameIsOver_ = false;
    lastBallState = -1;
    gameState_ = State::None;
    totalShots = levelConfig->totalNumberofShots;
    updateBallShots.raise();
}

void GolfGameManager::Update() {
    if (shotsUsedUp_ && !gameIsOver_) OfferAgainWhenAsked();
    GolfBall* b = ball.get();
    if (gameIsOver_ || !b) return;
    if (b->ballState == GolfBall::BallState::Released && lastBallState != static_cast<int>(GolfBall::BallState::Released)) {
        lastBallState = static_cast<int>(GolfBall::BallState::Released);
        ++currentShoots;
    }
    if (b->ballState != GolfBall::BallState::Finish) return;
    lastBallState = static_cast<int>(GolfBall::BallState::Finish);
    switch (b->ballEvent) {
        case GolfBall::BallEvent::FarDistance:
            if (!isHoleDetected && !returningToStart_) secondShotOn_FallDown();
            break;
        case GolfBall::BallEvent::BallStopped:
            if (infiniteShoot || currentShoots != maxShoots) {
                if (!isHoleDetected) secondShoot();
            } else {
                gameState_ = State::GameOverByShoots;
                gameIsOver_ = true;
                FireAfter(gameOverByShootsIsOverEvent, gameOverByShootsIsOverEventDelay);
            }
            break;
        case GolfBall::BallEvent::BallIsInHole: Win(); break;
        default: break;
    }
}

void GolfGameManager::secondShoot() {
    GolfBall& b = *ball;
    currentPositoin = b.Position();
    if (totalShots > 1) {
        b.ballState_Released();
        --totalShots;
        RefreshHud();
        return;
    }
    --totalShots;
    RefreshHud();  // the last shot's count shows too, not only on the other branch
    b.ResetBall();
    ShotsRunOut(&GolfGameManager::OnRevive_FallDown);
}

void GolfGameManager::secondShotOn_FallDown() {
    int shotsBefore = totalShots;
    --totalShots;
    RefreshHud();
    onBallLeftCourse.raise();
    if (fallDownReturnDelay > 0.0f) {
        returningToStart_ = true;
        StartCoroutine(ReturnToStartAfter(fallDownReturnDelay, shotsBefore));
    } else {
        ReturnToStart(shotsBefore);
    }
}

engine::Routine GolfGameManager::ReturnToStartAfter(float delay, int shotsBefore) {
    co_await engine::WaitForSeconds(delay);
    ReturnToStart(shotsBefore);
}

void GolfGameManager::ReturnToStart(int shotsBefore) {
    returningToStart_ = false;
    GolfBall* b = ball.get();
    if (!b) return;
    b->SetPosition(firstBallPosition);
    b->ResetBall();
    if (shotsBefore > 1) return;
    ShotsRunOut(&GolfGameManager::OnRevive_BallStopped);
}

void GolfGameManager::ShotsRunOut(void (GolfGameManager::*reviveAction)()) {
    shotsUsedUp_ = true;
    reviveAction_ = reviveAction;
    // The revive or fail screen covers the course; until a revive no touch may start a shot,
    // and the drag hint does not invite one.
    if (GolfBall* b = ball.get()) b->enable = false;
    GolfCamera::isStop = false;
    OfferRevive(reviveAction);
}

void GolfGameManager::OfferAgainWhenAsked() {
    if (!ShotsOutScreenClosed()) return;
    const engine::Input& input = world().input();
    bool onCourse = input.pointerDown() && !engine::ui::UiSystem::hitAt(world(), input.pointerPosition());
    if (!onCourse && !input.backPressed()) return;
    GolfCamera::isStop = false;
    OfferRevive(reviveAction_);
}

void GolfGameManager::OfferRevive(void (GolfGameManager::*reviveAction)()) {
    switch (OpenShotsOutScreen()) {
        case ShotsOutScreen::None:
            // A level started without the menus (a direct start) has no screen to offer: it
            // starts again after a pause rather than waiting for ever.
            StartCoroutine(RestartLevelAfter(restartWithoutMenuDelay));
            return;
        case ShotsOutScreen::Fail: return;
        case ShotsOutScreen::Revive: break;
    }
    ReviveTimer* revive = ReviveTimer::instance;
    engine::ui::Button* button = revive ? revive->revivebtn.get() : nullptr;
    if (!button) return;
    button->onClick.removeAllListeners();
    engine::Ref<GolfGameManager> self(this);
    button->onClick.addListener([self, reviveAction] {
        if (GolfGameManager* manager = self.get()) (manager->*reviveAction)();
    });
}

void GolfGameManager::OnRevive_FallDown() { AskForRevive(&GolfGameManager::RewardComplete_FallDownRevive); }

void GolfGameManager::OnRevive_BallStopped() { AskForRevive(&GolfGameManager::RewardComplete_BallStoppedRevive); }

void GolfGameManager::AskForRevive(void (GolfGameManager::*rewardHandler)()) {
    ReviveTimer::stopTimerByAd = true;
    // Taps while the ad is coming subscribe once; a cancelled or missing ad drops the handler.
    DropReviveReward();
    AdController::gaveRewardMethod.add(this, rewardHandler);
    AdController::cancelRewardedAdMethod.add(this, &GolfGameManager::DropReviveReward);
    AdController::noRewardedVideoMethod.add(this, &GolfGameManager::DropReviveReward);
    AdController::Show(AdController::AdType::REWARDED);
}

void GolfGameManager::DropReviveReward() {
    AdController::gaveRewardMethod.remove(this, &GolfGameManager::RewardComplete_FallDownRevive);
    AdController::gaveRewardMethod.remove(this, &GolfGameManager::RewardComplete_BallStoppedRevive);
    AdController::cancelRewardedAdMethod.remove(this, &GolfGameManager::DropReviveReward);
    AdController::noRewardedVideoMethod.remove(this, &GolfGameManager::DropReviveReward);
}

engine::Routine GolfGameManager::RestartLevelAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!shotsUsedUp_) co_return;  // revived meanwhile
    engine::log::info("Level lost: restarting");
    world().loadScene(world().activeSceneName());
}

void GolfGameManager::Revived() {
    shotsUsedUp_ = false;
    if (GolfBall* b = ball.get()) b->enable = true;
    if (SkipMenuListener* bar = SkipMenuListener::instance) {
        bar->ShowPlayControls(true);
        GolfCamera::isStop = true;
    }
}

void GolfGameManager::CloseReviveScreen() {
    DropReviveReward();
    if (ReviveTimer* revive = ReviveTimer::instance)
        if (auto* root = revive->MainObject.get()) world().destroy(*root);
}

void GolfGameManager::RewardComplete_FallDownRevive() {
    Revived();
    if (GolfBall* b = ball.get()) b->SetPosition(currentPositoin);
    if (levelConfig) totalShots = levelConfig->totalNumberofShots;
    RefreshHud();
    world().time().setTimeScale(1.0f);
    CloseReviveScreen();
}

void GolfGameManager::RewardComplete_BallStoppedRevive() {
    Revived();
    if (GolfBall* b = ball.get()) {
        b->SetPosition(firstBallPosition);
        b->ResetBall();
    }
    if (levelConfig) totalShots = levelConfig->totalNumberofShots;
    RefreshHud();
    world().time().setTimeScale(1.0f);
    CloseReviveScreen();
}

void GolfGameManager::Win() {
    if (gameIsOver_) return;
    gameState_ = State::BallIsInHole;
    gameIsOver_ = true;
    // The holing shot counts like any other: after a hole in one the HUD reads one shot fewer.
    if (totalShots > 0) {
        --totalShots;
        RefreshHud();
    }
    FireAfter(gameOverByBallIsInHoleEvent, gameOverByBallIsInHoleEventDelay);
}

void GolfGameManager::CallGameWin() { Win(); }

void GolfGameManager::EndBySkip() {
    skipped_ = true;
    gameIsOver_ = true;
}

void GolfGameManager::setTargetHole(GolfHole* hole) {
    if (targetHole_ || !hole) return;
    targetHole_ = hole;
    engine::log::info("ball in hole");
}

void GolfGameManager::RefreshHud() { updateBallShots.raise(); }

void GolfGameManager::FireAfter(const engine::content::ContentEvent& event, float delay) {
    if (event.empty()) return;
    if (delay > 0.0f) StartCoroutine(FireLater(&event, delay));
    else event.Invoke();
}

engine::Routine GolfGameManager::FireLater(const engine::content::ContentEvent* event, float delay) {
    co_await engine::WaitForSeconds(delay);
    event->Invoke();
}

}  // namespace MyApp::Golf
