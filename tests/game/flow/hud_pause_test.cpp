/*
 * Drives the in-level controls and the pause screen by tapping them and raising the game's static
 * events. Pausing stops time, hides the controls and the ball and shows the pause screen. From
 * there Resume restores play in place, while Restart and Home go through a scene load. The longest
 * test walks the ball through its states and checks after each step which buttons are offered.
 */
#include <gtest/gtest.h>

#include "game/flow/gameplay_ui_manager.h"
#include "game/flow/skip_menu_listener.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_camera.h"
#include "game/golf/golf_game_manager.h"
#include "tests/game/flow/flow_world.h"

namespace {

using testing_support::FlowTest;
using AdType = AdController::AdType;
using S = MenuManager::MenuStates;
using MyApp::Golf::GolfGameManager;

// Reads the text at a path. The object and its text component must exist, as neither lookup is
// checked for null.
struct Hud : FlowTest {
    std::string text(const std::string& path) {
        return game.world().find(path)->getComponent<engine::ui::Text>()->text;
    }
};

TEST_F(Hud, ShowsTheLevelAndFollowsTheShotsLeft) {
    playLevel(4);
    // Slots count from zero and the label from one, so slot 4 reads Level 5.
    EXPECT_EQ(text("HUD/Controls/Level/Text"), "Level 5");
    EXPECT_EQ(text("HUD/Controls/Shots/Value"), "3");
    GolfGameManager::totalShots = 2;
    // Changing the static counter does not by itself update the label; the event does. No frame
    // passes before the check, so the label is refreshed within the raise.
    GolfGameManager::updateBallShots.raise();
    EXPECT_EQ(text("HUD/Controls/Shots/Value"), "2");
}

TEST_F(Hud, TouchingTheBallHidesTheShop) {
    playLevel(0);
    EXPECT_TRUE(game.showing("HUD/Controls/Shop"));
    MyApp::Golf::GolfBall::onMouseTouched.raise();
    EXPECT_FALSE(game.showing("HUD/Controls/Shop"));
}

TEST_F(Hud, PauseAsksForAStaticAdThenOpensThePauseScreenAndResumeRestoresPlay) {
    installAds();
    playLevel(0);
    game.tap("HUD/Controls/Pause");
    // Comparing the whole list proves that exactly one ad was requested, and that it was a static
    // one.
    EXPECT_EQ(ads->shown, std::vector<AdType>{AdType::STATIC});
    EXPECT_EQ(screen(), "PAUSED");
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(game.showing("HUD/Controls"));
    EXPECT_FALSE(GameplayUIManager::instance->Ball->activeSelf());
    // The camera flag reads the opposite way from what its name suggests: it is false while paused
    // and true again after Resume.
    EXPECT_FALSE(GolfCamera::isStop);
    game.tap("PAUSED/Box/Resume");
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(game.showing("HUD/Controls"));
    EXPECT_TRUE(GameplayUIManager::instance->Ball->activeSelf());
    EXPECT_TRUE(GolfCamera::isStop);
    EXPECT_FALSE(game.showing("PAUSED"));
    // The state therefore still says PAUSED with play running, so code that needs to know whether
    // the game is paused cannot rely on currentState alone.
    EXPECT_EQ(menus().currentState, S::PAUSED) << "resume does not go through the menus";
}

TEST_F(Hud, PauseWithoutAnAdControllerStillOpens) {
    playLevel(0);
    game.tap("HUD/Controls/Pause");
    EXPECT_EQ(screen(), "PAUSED");
}

TEST_F(Hud, RestartFromPauseLoadsAFreshLevel) {
    playLevel(0);
    // The counter is lowered first so that the 3 at the end can only come from the reloaded level.
    GolfGameManager::totalShots = 1;
    game.tap("HUD/Controls/Pause");
    game.tap("PAUSED/Box/Restart");
    EXPECT_EQ(screen(), "LOADING");
    game.t.seconds(4.1);
    EXPECT_EQ(game.world().activeSceneName(), "Gameplay");
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(GolfGameManager::totalShots, 3);
}

TEST_F(Hud, HomeFromPauseReturnsToTheMainMenuAtFullSpeed) {
    playLevel(0);
    game.tap("HUD/Controls/Pause");
    game.tap("PAUSED/Box/Home");
    EXPECT_EQ(menus().currentState, S::MAINMENU);
    EXPECT_EQ(menus().previousState, S::PAUSED);
    // The menu state changes at the tap, but the scene follows after the loading time. The time
    // scale must be back at 1 by then, or the menu would stand still.
    game.t.seconds(4.1);
    EXPECT_EQ(game.world().activeSceneName(), "MenuScene");
    EXPECT_EQ(screen(), "MAINMENU");
    EXPECT_EQ(timeScale(), 1.0f);
}

// Restart shows only while the ball rolls; skip comes with the third reset, while the next
// level is still locked, and is not offered again by a fourth.
TEST_F(Hud, RestartAndSkipFollowTheBall) {
    using MyApp::Golf::GolfBall;
    using State = GolfBall::BallState;
    struct Step {
        const char* what;
        State state;       // the ball's state after the step
        bool restart;      // shown after the step
        bool skip;
    };
    struct Case {
        bool nextUnlocked;
        std::vector<Step> steps;
    };
    const std::vector<Step> locked = {
        {"level start", State::Idle, false, false},
        {"finger on the ball", State::Touched, false, false},
        {"pulled and let go", State::Released, true, false},
        {"first reset", State::Idle, false, false},
        {"second reset", State::Idle, false, false},
        {"third reset", State::Idle, false, true},
        {"skip hidden, fourth reset", State::Idle, false, false},
        {"finger on the ball", State::Touched, false, false},
        {"pulled and let go", State::Released, true, false},
        {"holed", State::Finish, false, false},
    };
    std::vector<Step> unlocked = locked;
    // Index 5 is the third reset, the one step where the skip appears. With the next level already
    // unlocked there is nothing to skip to, so this is the single difference between the tables.
    unlocked[5].skip = false;
    // The locked case has to run first: the unlock made for the second case stays in the saved
    // progress and would spoil a locked run after it.
    for (const Case& c : {Case{false, locked}, Case{true, unlocked}}) {
        SCOPED_TRACE(c.nextUnlocked ? "next level unlocked" : "next level locked");
        if (c.nextUnlocked) GameConstants::SetLevelUnlocked(1);
        playLevel(0);
        game.t.seconds(3.0f);  // the opening camera pass is over
        GolfBall* ball = GolfGameManager::ball.get();
        ASSERT_NE(ball, nullptr);
        auto& input = game.world().input();
        auto onScreen = [&](const glm::vec3& p) { return ball->_camera->worldToScreenPoint(p); };
        for (const Step& step : c.steps) {
            std::string what = step.what;
            // The step's text selects the action, so rewording a step can change what is done. The
            // level start matches no branch and just has its state checked.
            if (what == "finger on the ball") {
                input.pressPointer(onScreen(ball->Position()));
                game.t.frames(1);
            } else if (what == "pulled and let go") {
                // The finger moves back along z by half the largest pull, which is enough for a
                // shot when it is released.
                input.movePointer(onScreen(ball->Position() - glm::vec3(0, 0, 0.5f * ball->maxForceDistance)));
                game.t.frames(4);
                input.releasePointer();
                game.t.frames(2);
            } else if (what == "holed") {
                ball->setBallIsInHole();
            } else if (what.ends_with("reset")) {
                // The button is still showing from the third reset. Hiding it first means that, if
                // it is visible after the fourth, that reset must have offered it again.
                if (what.starts_with("skip hidden")) SkipMenuListener::instance->skipButton->setActive(false);
                ball->ResetBall();
            }
            EXPECT_EQ(ball->ballState, step.state) << step.what;
            EXPECT_EQ(game.showing("HUD/Controls/Restart"), step.restart) << step.what;
            EXPECT_EQ(game.showing("HUD/Controls/Skip"), step.skip) << step.what;
        }
    }
}

TEST_F(Hud, TheBannerSwitchOffIsRaisedOnlyWithListeners) {
    std::vector<BannerBackgroundHandler::BannerType> raised;
    int key = 0;
    playLevel(0);
    game.tap("HUD/Controls/Pause");
    game.tap("PAUSED/Box/Resume");  // nobody listens: nothing to do, nothing breaks
    // The address of key identifies the listener for removal. The lambda refers to local
    // variables, so it has to be removed before the test returns, or the static event would keep a
    // dangling callback.
    BannerHandler::OnDisableBanner.add(&key, [&](BannerBackgroundHandler::BannerType t) { raised.push_back(t); });
    game.tap("HUD/Controls/Pause");
    game.tap("PAUSED/Box/Home");
    BannerHandler::OnDisableBanner.remove(&key);
    using B = BannerBackgroundHandler::BannerType;
    // The comparison covers order as well as content: Native is raised before Adaptive, and each
    // just once across the two taps.
    EXPECT_EQ(raised, (std::vector<B>{B::Native, B::Adaptive}));
}

}  // namespace
