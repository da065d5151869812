/*
 * Keeps the shot count and decides how a level ends. Start places ball and hole from the
 * LevelConfig; Update then polls the ball and, once it is in Finish, turns its event into another
 * shot, a return to the start or the end of the level. When the count runs out, ShotsRunOut locks
 * the ball and stores a revive action, which raises onReviveAsked with the RewardComplete handler
 * that unlocks play again. gameIsOver_ ends the polling, while shotsUsedUp_ marks a loss that a
 * revive can still undo.
 */
#include "game/golf/golf_game_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_system.h"
#include "game/golf/golf_camera.h"
#include "game/golf/golf_hole.h"
#include "game/golf/sphere_manager.h"

namespace MyApp::Golf {

void GolfGameManager::OnEnable() {
    GolfHole::onHoleDetected.add(this, &GolfGameManager::OnHoleDetected);
    GolfHole::onOutOfHole.add(this, &GolfGameManager::OnOutOfHole);
    SphereManager::onTriggerSphereMethod.add(this, &GolfGameManager::CallGameWin);
}

// The events are static and outlast this manager, so each handler added in OnEnable is taken off
// again here.
void GolfGameManager::OnDisable() {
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
    // Read after the level's marker has placed the ball, so ReturnToStart brings it back to that
    // marker and not to where the scene had it.
    firstBallPosition = ball->Position();
    currentShoots = 0;
    gameIsOver_ = false;
    lastBallState = -1;
    gameState_ = State::None;
    totalShots = levelConfig->totalNumberofShots;
    updateBallShots.raise();
}

void GolfGameManager::Update() {
    if (shotsUsedUp_ && !gameIsOver_) WatchForPressesWhileLost();
    GolfBall* b = ball.get();
    if (gameIsOver_ || !b) return;
    // Counts a shot only on the change into Released. lastBallState then holds Released until
    // Finish, so a ball that rolls for a hundred frames is still one shot.
    if (b->ballState == GolfBall::BallState::Released && lastBallState != static_cast<int>(GolfBall::BallState::Released)) {
        lastBallState = static_cast<int>(GolfBall::BallState::Released);
        ++currentShoots;
    }
    if (b->ballState != GolfBall::BallState::Finish) return;
    lastBallState = static_cast<int>(GolfBall::BallState::Finish);
    switch (b->ballEvent) {
        case GolfBall::BallEvent::FarDistance:
            // The ball can stay in Finish for the whole return delay; without returningToStart_
            // each frame of it would cost another shot.
            if (!isHoleDetected && !returningToStart_) secondShotOn_FallDown();
            break;
        case GolfBall::BallEvent::BallStopped:
            // maxShoots matters only with infiniteShoot off: at 2, the second shot to stop ends
            // the level here.
            if (infiniteShoot || currentShoots != maxShoots) {
                // A ball at rest inside the hole's volume is not charged, since the hole may still
                // capture it.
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

// Charges a shot that stopped on the course. With 3 left the count becomes 2 and play goes on;
// with 1 left it becomes 0, the ball is reset and ShotsRunOut follows. Despite its name,
// OnRevive_FallDown is the revive for this case: it leads back to the position stored in
// currentPositoin.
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
    // Kept from before the charge, because the decision is taken only after the delay: a value of
    // 1 means this was the last shot, 2 means one is left.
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
    // The ball may have gone during the wait.
    if (!b) return;
    b->SetPosition(firstBallPosition);
    b->ResetBall();
    if (shotsBefore > 1) return;
    ShotsRunOut(&GolfGameManager::OnRevive_BallStopped);
}

void GolfGameManager::ShotsRunOut(void (GolfGameManager::*reviveAction)()) {
    shotsUsedUp_ = true;
    // Stored before the event is raised, since a listener may call RequestRevive at once.
    reviveAction_ = reviveAction;
    // The revive or fail screen covers the course; until a revive no touch may start a shot,
    // and the drag hint does not invite one.
    if (GolfBall* b = ball.get()) b->enable = false;
    GolfCamera::isStop = false;
    if (onShotsRanOut.hasListeners()) onShotsRanOut.raise(*this);
    else RestartSoon();
}

void GolfGameManager::WatchForPressesWhileLost() {
    const engine::Input& input = world().input();
    // A press on a UI element does not count, so a button on an open screen keeps its own press;
    // the back key counts wherever the pointer is.
    bool onCourse = input.pointerDown() && !engine::ui::UiSystem::hitAt(world(), input.pointerPosition());
    if (onCourse || input.backPressed()) onLostLevelPressed.raise(*this);
}

void GolfGameManager::RestartSoon() { StartCoroutine(RestartLevelAfter(restartWithoutMenuDelay)); }

void GolfGameManager::OnRevive_FallDown() { onReviveAsked.raise(*this, &GolfGameManager::RewardComplete_FallDownRevive); }

void GolfGameManager::OnRevive_BallStopped() {
    onReviveAsked.raise(*this, &GolfGameManager::RewardComplete_BallStoppedRevive);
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
}

// Only the position is restored, as secondShoot had already reset the ball before the shots ran
// out.
void GolfGameManager::RewardComplete_FallDownRevive() {
    Revived();
    if (GolfBall* b = ball.get()) b->SetPosition(currentPositoin);
    if (levelConfig) totalShots = levelConfig->totalNumberofShots;
    RefreshHud();
    world().time().setTimeScale(1.0f);
    onRevived.raise();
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
    onRevived.raise();
}

void GolfGameManager::Win() {
    // The ball's own event and the win sphere can both report the same win, and a skip may have
    // come first; the first one through charges the shot and fires the event, later ones do
    // nothing.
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
    // gameState_ stays as it was, so LevelWon has to look at skipped_ as well.
    gameIsOver_ = true;
}

void GolfGameManager::setTargetHole(GolfHole* hole) {
    if (targetHole_ || !hole) return;
    targetHole_ = hole;
    engine::log::info("ball in hole");
}

void GolfGameManager::RefreshHud() { updateBallShots.raise(); }

// FireLater keeps the address of the event across the wait, so pass one that lives as long as this
// manager, as its own event members do. Without a delay the event runs inside this call.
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
