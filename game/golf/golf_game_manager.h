#pragma once
// The rules of one level: places ball and hole, counts the shots left, watches the ball and
// decides what follows a shot (another shot, back to the start, the win, or no shot left: the
// level flow's revive offer, told by onShotsRanOut).
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/content/content_event.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/golf/golf_ball.h"
#include "game/levels/level_config.h"

namespace MyApp::Golf {

class GolfHole;

class GolfGameManager : public engine::Component {
    MINIGOLF_COMPONENT(GolfGameManager)
public:
    enum class State : std::int32_t { Null = -1, None = 0, GameOverByShoots = 1, BallIsInHole = 2 };

    bool infiniteShoot = true;
    int maxShoots = 2;
    engine::content::ContentEvent gameOverByBallIsInHoleEvent;
    float gameOverByBallIsInHoleEventDelay = 0.0f;
    engine::content::ContentEvent gameOverByShootsIsOverEvent;
    float gameOverByShootsIsOverEventDelay = 0.0f;
    float fallDownReturnDelay = 1.0f;   // seconds a ball that left the course stays away before it returns to the start
    float restartWithoutMenuDelay = 1.5f;  // seconds before a lost level restarts while no fail screen can open

    static inline engine::PerWorld<engine::Ref<GolfBall>> ball;
    engine::Ref<LevelConfig> levelConfig;
    engine::Ref<GolfHole> holeObject;
    int currentShoots = 0;
    glm::vec3 firstBallPosition{0.0f};
    int lastBallState = -1;
    bool isHoleDetected = false;
    static inline engine::PerWorld<int> totalShots{0};
    glm::vec3 currentPositoin{0.0f};
    // Asks the HUD to redraw the shots left.
    static inline engine::Event<> updateBallShots;
    // Raised when a shot has left the course and cost a shot, before the ball returns.
    static inline engine::Event<> onBallLeftCourse;
    // What a rewarded ad pays for a revive: RewardComplete_FallDownRevive or
    // RewardComplete_BallStoppedRevive.
    using RewardHandler = void (GolfGameManager::*)();
    // Raised when the last shot ended without the hole: the level flow offers the revive (or the
    // fail screen). With nobody listening the level starts again after restartWithoutMenuDelay.
    static inline engine::Event<GolfGameManager&> onShotsRanOut;
    // Raised when a lost level is pressed on the course, or the back key goes, while no revive
    // came: the level flow brings its closed screen back.
    static inline engine::Event<GolfGameManager&> onLostLevelPressed;
    // Raised by the revive actions with what the rewarded ad that pays the revive must call.
    static inline engine::Event<GolfGameManager&, RewardHandler> onReviveAsked;
    // Raised once a revive gave the shots back and play runs again.
    static inline engine::Event<> onRevived;

    int PlayerShoots() const { return currentShoots; }
    bool GameIsOver() const { return gameIsOver_; }
    State GameState() const { return gameState_; }
    // The last shot ended without the hole: no shot starts until a revive.
    bool ShotsUsedUp() const { return shotsUsedUp_; }
    bool LevelLost() const { return shotsUsedUp_ || gameState_ == State::GameOverByShoots; }
    bool LevelOver() const { return gameIsOver_ || shotsUsedUp_; }
    // The ball is captured or the level was skipped for an ad: the level is won, and nothing
    // may skip, restart, pause or leave it before its level-complete screen.
    bool LevelWon() const { return gameState_ == State::BallIsInHole || skipped_; }
    // A paid skip ends the level as a win: a ball that drops in afterwards wins nothing more.
    void EndBySkip();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void OnHoleDetected() { isHoleDetected = true; }
    void OnOutOfHole() { isHoleDetected = false; }
    // Declares the win at once (the funnel's win sphere); ignored once the level is over.
    void CallGameWin();
    void setTargetHole(GolfHole* hole);

    // Reward handlers of the revive offer: the full shot count again, from where the ball
    // stopped or from the course start.
    void RewardComplete_FallDownRevive();
    void RewardComplete_BallStoppedRevive();
    // The revive button's actions: a rewarded ad pays the revive (asked through onReviveAsked).
    void OnRevive_FallDown();
    void OnRevive_BallStopped();
    // The revive action that fits how the last shot was lost.
    void RequestRevive() { (this->*reviveAction_)(); }
    // A lost level with no screen to offer (a level started without the menus) starts again
    // after restartWithoutMenuDelay, unless a revive comes first.
    void RestartSoon();

private:
    void secondShoot();
    void secondShotOn_FallDown();
    engine::Routine ReturnToStartAfter(float delay, int shotsBefore);
    void ReturnToStart(int shotsBefore);
    void ShotsRunOut(void (GolfGameManager::*reviveAction)());
    // A lost level: a press on the course or the back key asks for the screen that followed
    // the last shot again, so the player is never left before a ball that cannot be played.
    void WatchForPressesWhileLost();
    void Revived();
    engine::Routine RestartLevelAfter(float delay);
    void Win();
    void RefreshHud();
    void FireAfter(const engine::content::ContentEvent& event, float delay);
    engine::Routine FireLater(const engine::content::ContentEvent* event, float delay);

    bool gameIsOver_ = false;
    bool shotsUsedUp_ = false;
    bool skipped_ = false;
    void (GolfGameManager::*reviveAction_)() = &GolfGameManager::OnRevive_FallDown;
    bool returningToStart_ = false;
    State gameState_ = State::None;
    engine::Ref<GolfHole> targetHole_;
};

}  // namespace MyApp::Golf
