// The moments around a level's end, played as a player does through the headless protocol:
// taps in the second and a half between the ball dropping in and the level-complete screen,
// a closed fail screen, a level started straight from the command line.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/options.h"
#include "game/flow/cut_scene_active_player.h"
#include "game/progress/game_constants.h"
#include "tests/app/level_road.h"

namespace {

using nlohmann::json;

struct WonLevelRoad : testing_support::LevelRoad {
    // The levels the analytics file reports completed, in order.
    std::vector<std::string> completions() {
        std::vector<std::string> out;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            json event = json::parse(line, nullptr, false);
            if (event.is_object() && event["parameters"].contains("completed"))
                out.push_back(event["parameters"]["completed"]);
        }
        return out;
    }
    bool stored(const std::string& key) {
        json prefs = run("prefs");
        for (const auto& entry : prefs["prefs"])
            if (entry["key"] == key) return true;
        return false;
    }
    // From a fresh install into level 1 the way the player went: Play, the start
    // cutscene to its end, the level.
    void intoTheFirstLevel() {
        run("seconds 4");
        ASSERT_EQ(run("tap-text Play")["ok"], true);
        run("seconds 16");
        ASSERT_EQ(state()["scene"], "Gameplay");
    }
};

// Once the ball is captured the level is won: whatever the player taps before the
// level-complete screen opens, one win is paid once and only the next level unlocks.
TEST_F(WonLevelRoad, TapsInTheWinDelayNeitherPayTwiceNorLoseTheWin) {
    struct Case {
        const char* taps;
        std::vector<std::string> lines;
        bool cutscenes = false;
    };
    const std::vector<Case> cases = {
        {"skip (its ad watched through)", {"tap HUD/Controls/Skip"}},
        {"skip with cutscenes on", {"tap HUD/Controls/Skip"}, true},
        {"restart", {"tap HUD/Controls/Restart"}},
        {"pause, then home", {"tap HUD/Controls/Pause", "seconds 1", "tap PAUSED/Box/Home"}},
        {"shop", {"tap HUD/Controls/Shop"}},
        {"pause twice", {"tap HUD/Controls/Pause", "tap HUD/Controls/Pause"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        launch();
        intoTheFirstLevel();
        if (HasFatalFailure()) return;
        GameConstants::EnableCutscene.in(game->world()) = c.cutscenes;
        json recorded = recordedShots("Levels/Level 1");
        ASSERT_EQ(recorded.size(), 1u) << "level 1 is won with one shot";
        ASSERT_EQ(run(puttLine(recorded[0]))["ok"], true);
        run("seconds 4.0");
        json captured = state();
        ASSERT_EQ(captured["level"]["state"], "BallIsInHole") << "the ball is in";
        ASSERT_TRUE(captured["menu"]["screen"].is_null()) << "the level-complete screen is not up yet";
        for (const std::string& line : c.lines) run(line);
        run("seconds 12");
        json after = state();
        EXPECT_EQ(after["scene"], "Gameplay") << "nothing left the won level";
        EXPECT_EQ(after["coins"], 150) << "50 to start, 100 for the one win";
        EXPECT_TRUE(stored("LevelUnlocked_1"));
        EXPECT_FALSE(stored("LevelUnlocked_2")) << "a level unlocked that was neither won nor paid for";
        EXPECT_EQ(completions(), std::vector<std::string>{"1"});
        if (c.cutscenes) {
            EXPECT_EQ(game->world().findObjectsOfType<CutSceneActivePlayer>().size(), 1u) << "one win cutscene";
        } else {
            EXPECT_EQ(after["menu"]["screen"], "GAMEEND");
        }
    }
}

// The fail screen's X shows the course with no shots left: a press on the course (as a player
// tries the ball) or the back key brings the screen back, and its restart plays on.
TEST_F(WonLevelRoad, AClosedFailScreenComesBackSoTheLevelIsNeverADeadEnd) {
    ASSERT_EQ(run("ads fill 0")["ok"], true);  // no revive offer: the fail screen
    intoTheFirstLevel();
    if (HasFatalFailure()) return;
    for (int shot = 0; shot < 3; ++shot) {
        putt(90.0, 0.1);
        settle();
    }
    ASSERT_EQ(menu()["screen"], "FAIL");
    for (const char* way : {"a press on the ball", "the back key"}) {
        SCOPED_TRACE(way);
        ASSERT_EQ(run("tap FAIL/Box/Close")["ok"], true);
        json closed = state();
        EXPECT_TRUE(closed["menu"]["screen"].is_null());
        EXPECT_EQ(closed["shotsLeft"], 0);
        EXPECT_NE(closed["texts"].dump().find("\"0\""), std::string::npos) << "the counter shows the 0 shots left";
        if (std::string(way) == "the back key") {
            run("back");
        } else {
            json ball = closed["ball"]["screen"];
            run("pointer down " + at(ball[0].get<double>(), ball[1].get<double>()));
            run("frames 1");
            run("pointer up");
        }
        run("frames 2");
        EXPECT_EQ(menu()["screen"], "FAIL");
    }
    ASSERT_EQ(run("tap FAIL/Box/Restart")["ok"], true);
    run("seconds 4.5");
    EXPECT_EQ(state()["shotsLeft"], 3) << "the level starts again";
}

// A level started with --level N gets the screens a level started from the menus gets.
TEST_F(WonLevelRoad, ALevelStartedFromTheCommandLinePausesAndEndsWithItsScreens) {
    auto parsed = app::parseOptions({"--level", "1", "--headless", "--data-dir", dir.string()});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    app::Options options = parsed.options;
    options.contentDir = MINIGOLF_CONTENT_DIR;
    session.reset();
    game = std::make_unique<app::GameApp>(options, clock);
    ASSERT_TRUE(game->start());
    session = std::make_unique<app::HeadlessSession>(*game, clock);
    run("seconds 2");
    ASSERT_EQ(state()["scene"], "Gameplay");
    ASSERT_EQ(run("tap HUD/Controls/Pause")["ok"], true);
    EXPECT_EQ(menu()["screen"], "PAUSED");
    ASSERT_EQ(run("tap PAUSED/Box/Resume")["ok"], true);
    EXPECT_EQ(state()["timeScale"], 1.0);
    EXPECT_TRUE(menu()["screen"].is_null());
    putt(0.0, 0.55);
    json won = settle();
    run("seconds 2");
    EXPECT_EQ(menu()["screen"], "GAMEEND");
    EXPECT_EQ(state()["coins"], 150);
}

}  // namespace
