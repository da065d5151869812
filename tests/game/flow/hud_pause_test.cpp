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

struct Hud : FlowTest {
    std::string text(const std::string& path) {
        return game.world().find(path)->getComponent<engine::ui::Text>()->text;
    }
};

TEST_F(Hud, ShowsTheLevelAndFollowsTheShotsLeft) {
    playLevel(4);
    EXPECT_EQ(text("HUD/Controls/Level/Text"), "Level 5");
    EXPECT_EQ(text("HUD/Controls/Shots/Value"), "3");
    GolfGameManager::totalShots = 2;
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
    EXPECT_EQ(ads->shown, std::vector<AdType>{AdType::STATIC});
    EXPECT_EQ(screen(), "PAUSED");
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(game.showing("HUD/Controls"));
    EXPECT_FALSE(GameplayUIManager::instance->Ball->activeSelf());
    EXPECT_FALSE(GolfCamera::isStop);
    game.tap("PAUSED/Box/Resume");
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(game.showing("HUD/Controls"));
    EXPECT_TRUE(GameplayUIManager::instance->Ball->activeSelf());
    EXPECT_TRUE(GolfCamera::isStop);
    EXPECT_FALSE(game.showing("PAUSED"));
    EXPECT_EQ(menus().currentState, S::PAUSED) << "resume does not go through the menus";
}

TEST_F(Hud, PauseWithoutAnAdControllerStillOpens) {
    playLevel(0);
    game.tap("HUD/Controls/Pause");
    EXPECT_EQ(screen(), "PAUSED");
}

TEST_F(Hud, RestartFromPauseLoadsAFreshLevel) {
    playLevel(0);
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
    game.t.seconds(4.1);
    EXPECT_EQ(game.world().activeSceneName(), "MenuScene");
    EXPECT_EQ(screen(), "MAINMENU");
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(Hud, TheBannerSwitchOffIsRaisedOnlyWithListeners) {
    std::vector<BannerBackgroundHandler::BannerType> raised;
    int key = 0;
    playLevel(0);
    game.tap("HUD/Controls/Pause");
    game.tap("PAUSED/Box/Resume");  // nobody listens: nothing to do, nothing breaks
    BannerHandler::OnDisableBanner.add(&key, [&](BannerBackgroundHandler::BannerType t) { raised.push_back(t); });
    game.tap("HUD/Controls/Pause");
    game.tap("PAUSED/Box/Home");
    BannerHandler::OnDisableBanner.remove(&key);
    using B = BannerBackgroundHandler::BannerType;
    EXPECT_EQ(raised, (std::vector<B>{B::Native, B::Adaptive}));
}

}  // namespace
