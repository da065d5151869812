#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/level_road.h"

namespace {

using nlohmann::json;
using testing_support::LevelRoad;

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
