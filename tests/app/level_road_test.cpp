#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/camera.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_game_manager.h"
#include "tests/app/headless_road.h"

namespace {

using nlohmann::json;
using MyApp::Golf::GolfGameManager;

// The road of one level from a fresh install, by touch alone: every press goes through
// pointer down and up on a button's rect, every shot is a pointer drag from the ball.
struct LevelRoad : testing_support::HeadlessRoad {
    // A putt: press on the ball where state reports it, pull back away from `angleDegrees`
    // (0 is along +z, towards the cup of the first courses) by `power` of the longest pull,
    // let go.
    void putt(double angleDegrees, double power) {
        run("seconds 0.8");  // the camera settles on the ball, as a player waits
        // A level opens with the camera pass from the cup; a press during it only skips it.
        for (int i = 0; i < 20 && state()["level"]["preview"] == true; ++i) run("seconds 0.25");
        auto* ball = GolfGameManager::ball.get();
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(ball->_camera.get(), nullptr);
        const engine::Camera& camera = *ball->_camera;
        float pull = ball->minForceDistance + static_cast<float>(power) * (ball->maxForceDistance - ball->minForceDistance);
        double radians = angleDegrees * 3.14159265358979323846 / 180.0;
        glm::vec3 direction{static_cast<float>(std::sin(radians)), 0.0f, static_cast<float>(std::cos(radians))};
        json on = state()["ball"]["screen"];  // where the protocol reports the ball
        glm::vec2 to = camera.worldToScreenPoint(ball->Position() - direction * pull);
        run("pointer down " + at(on[0].get<double>(), on[1].get<double>()));
        run("frames 1");
        run("pointer move " + at(to.x, to.y));
        run("frames 4");
        run("pointer up");
        run("frames 2");
    }
    // Runs until the shot has ended: the ball waits again, or a screen covers the level.
    json settle() {
        for (int i = 0; i < 40; ++i) {
            run("seconds 0.5");
            json now = state();
            if (now["menu"]["screen"].is_string()) return now;
            if (now["ball"].is_object() && now["ball"]["state"] == "Idle") return now;
        }
        ADD_FAILURE() << "the shot did not end";
        return state();
    }
    // From the main menu through the loading screen and the start cutscene into the level.
    void playFromTheMainMenu(const char* cutscene) {
        press("MAINMENU/Play");
        EXPECT_EQ(menu()["currentState"], "LOADING");
        run("seconds 4.1");
        ASSERT_EQ(state()["scene"], "Cutscene");
        EXPECT_NE(state()["buttons"].dump().find(std::string(cutscene) + "/Skip Control/Skip"), std::string::npos);
        press(std::string(cutscene) + "/Skip Control/Skip");
        run("seconds 4.1");
        ASSERT_EQ(state()["scene"], "Gameplay");
    }
};

// The ad network fills nothing here, so no ad comes between the screens (the ads' own road
// tests cover them).
TEST_F(LevelRoad, FromAFreshInstallThroughAWonLevelPauseAndAFailedOne) {
    ASSERT_EQ(run("ads fill 0")["ok"], true);
    run("seconds 3.5");
    ASSERT_EQ(menu()["currentState"], "MAINMENU");

    // Play: the start cutscene runs to its end on its own and hands over to the level.
    press("MAINMENU/Play");
    run("seconds 4.1");
    ASSERT_EQ(state()["scene"], "Cutscene");
    json cutscene = state();
    EXPECT_NE(cutscene["texts"].dump().find("Let's play!"), std::string::npos) << "START: slot 0 is even";
    run("seconds 4.8");
    EXPECT_EQ(menu()["currentState"], "LOADING");
    run("seconds 4.1");
    ASSERT_EQ(state()["scene"], "Gameplay");
    EXPECT_EQ(state()["level"]["slot"], 0);
    EXPECT_EQ(state()["shotsLeft"], 3);

    // Level 1 in one putt (the recorded winning shot).
    putt(0.0, 0.55);
    json won = settle();
    EXPECT_EQ(won["level"]["state"], "BallIsInHole");
    EXPECT_EQ(won["menu"]["screen"], "GAMEEND");
    EXPECT_EQ(won["coins"], 150) << "50 to start with, 100 for the level";
    EXPECT_NE(won["texts"].dump().find("Level 1 cleared"), std::string::npos);
    EXPECT_NE(won["texts"].dump().find("\"150\""), std::string::npos) << "the screen shows the balance";

    // Next: the level after the short wait of the level-complete screen.
    press("GAMEEND/Box/Next");
    EXPECT_EQ(menu()["currentState"], "LOADING");
    run("seconds 0.1");
    EXPECT_TRUE(state()["menu"]["screen"] == "LOADING") << "still waiting";
    run("seconds 0.15");
    json next = state();
    EXPECT_EQ(next["level"]["slot"], 1);
    EXPECT_EQ(next["shotsLeft"], 3);
    EXPECT_TRUE(next["menu"]["screen"].is_null()) << "a fresh gameplay scene";

    // Pause and resume.
    press("HUD/Controls/Pause");
    EXPECT_EQ(menu()["screen"], "PAUSED");
    EXPECT_EQ(state()["timeScale"], 0.0);
    press("PAUSED/Box/Resume");
    EXPECT_EQ(state()["timeScale"], 1.0);
    EXPECT_TRUE(menu()["screen"].is_null());

    // Restart from pause plays the level again.
    putt(90.0, 0.1);
    settle();
    EXPECT_EQ(state()["shotsLeft"], 2);
    press("HUD/Controls/Pause");
    press("PAUSED/Box/Restart");
    run("seconds 4.1");
    EXPECT_EQ(state()["level"]["slot"], 1);
    EXPECT_EQ(state()["shotsLeft"], 3);
    EXPECT_EQ(state()["timeScale"], 1.0);

    // Home from pause.
    press("HUD/Controls/Pause");
    press("PAUSED/Box/Home");
    run("seconds 4.1");
    EXPECT_EQ(state()["scene"], "MenuScene");
    EXPECT_EQ(menu()["screen"], "MAINMENU");
    EXPECT_EQ(state()["timeScale"], 1.0);

    // Level 2 lost: three short putts, no rewarded ad, so the fail screen.
    playFromTheMainMenu("STARTA");  // slot 1 unlocked, odd
    EXPECT_EQ(state()["level"]["slot"], 1);
    json after;
    for (int shot = 0; shot < 3; ++shot) {
        putt(90.0, 0.1);
        after = settle();
    }
    EXPECT_EQ(after["shotsLeft"], 0);
    EXPECT_EQ(after["lost"], true);
    EXPECT_EQ(after["menu"]["screen"], "FAIL");
    EXPECT_EQ(after["timeScale"], 0.0);

    // Restart from the fail screen.
    press("FAIL/Box/Restart");
    run("seconds 4.1");
    json again = state();
    EXPECT_EQ(again["level"]["slot"], 1);
    EXPECT_EQ(again["shotsLeft"], 3);
    EXPECT_EQ(again["lost"], false);
    EXPECT_EQ(again["timeScale"], 1.0);
    putt(0.0, 0.66);  // and it plays: the first of level 2's recorded shots
    EXPECT_EQ(settle()["shotsLeft"], 2);
}

}  // namespace
