// "Show me" played through the headless protocol: a missed shot offers the ghost for a rewarded
// ad; a watched ad plays the course's recorded shots from the tee as a ghost ball, which ends in
// the cup without touching the ball, the shots or the save, and the same shots by the real ball
// end there too. A closed ad, no ad and no network show nothing and change nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/progress/game_constants.h"
#include "tests/app/level_road.h"

namespace {

using nlohmann::json;

constexpr const char* kShowMe = "HUD/Controls/Show Me";
constexpr const char* kAdCardClose = "AdController/Ad Overlay/Ad Card/Close";
constexpr double kMissPower = 0.3;  // of the longest pull: well past a pull too short to be a shot

struct ShowMeRoad : testing_support::LevelRoad {
    // The save without the ad framework's own bookkeeping (the revenue sum it keeps for every
    // rewarded show, earned or not): what the game's progress is.
    json progress() {
        json kept = json::array();
        json prefs = run("prefs");  // kept alive: the loop walks into it
        for (const auto& entry : prefs["prefs"])
            if (entry["key"].get<std::string>().rfind("tROAS", 0) != 0) kept.push_back(entry);
        return kept;
    }
    // The analytics lines of one event (<data-dir>/analytics.jsonl).
    std::vector<json> logged(const std::string& event) {
        std::ifstream in(dir / "analytics.jsonl");
        std::vector<json> found;
        for (std::string line; std::getline(in, line);)
            if (json entry = json::parse(line); entry["event"] == event) found.push_back(entry);
        return found;
    }
    bool offered() { return state()["buttons"].dump().find(kShowMe) != std::string::npos; }
    // Level 6 (two recorded shots) from the main menu, with a missed shot played.
    void missOnLevelSix() { missOn(5, "Level 6"); }
    void missOn(int slot, const std::string& course) {
        run("seconds 3.5");
        ASSERT_EQ(menu()["currentState"], "MAINMENU");
        // From the second launch a returning player is asked for a rating first.
        if (menu()["overlays"].dump().find("RATEUS") != std::string::npos) press("RATEUS/Box/Later");
        // The start cutscene follows the highest unlocked level when the menu opened.
        const char* cutscene = storedInt("LevelUnlocked_" + std::to_string(slot)) == 1 && slot % 2 == 1 ? "STARTA" : "START";
        {
            engine::World::Scope scope(game->world());
            GameConstants::SetLevelUnlocked(slot);
            GameConstants::SetLevelToPlay(slot);
        }
        playFromTheMainMenu(cutscene);
        ASSERT_EQ(state()["level"]["course"], course);
        EXPECT_FALSE(offered()) << "nothing to show before a shot";
        json tee = state()["ball"]["position"];
        // Sideways, away from the cup.
        puttLikeTheBot({{"angle", 90.0}, {"power", kMissPower}});
        json missed = settle();
        ASSERT_EQ(missed["shotsLeft"], 2);
        ASSERT_NE(missed["ball"]["position"], tee) << "the missed shot moved the ball";
        ASSERT_EQ(missed["level"]["state"], "None") << "the missed shot missed";
        // Idle comes as the roll ends; the ball's contact with the ground still settles for a
        // few frames (under a millimetre up), which is not the ghost's doing.
        run("seconds 1");
        EXPECT_TRUE(offered()) << "a missed shot offers the ghost";
    }
    // The ghost's whole show: the phases it went through and where it was last seen.
    json watchTheGhost() {
        json phases = json::array();
        json last;
        for (int i = 0; i < 400; ++i) {
            json now = state();
            if (now["ghost"].is_null()) break;
            last = now["ghost"];
            if (phases.empty() || phases.back() != last["phase"]) phases.push_back(last["phase"]);
            run("frames 6");
        }
        return {{"phases", phases}, {"last", last}};
    }
    // Past the full-screen ads and the static ad card a screen opens with, as a player closes them.
    void throughTheAds() {
        watchTheAd();
        if (state()["buttons"].dump().find(kAdCardClose) != std::string::npos) press(kAdCardClose);
        run("frames 2");
    }
    void watchTheAd() {
        for (int i = 0; i < 40 && (state()["ads"]["showing"].is_object() || state()["ads"]["rewardPending"] == true); ++i)
            run("seconds 0.25");
    }
};

TEST_F(ShowMeRoad, AWatchedAdShowsTheGhostInTheCupAndTheRealBallFollowsItThere) {
    ASSERT_EQ(run("ads fill 1")["ok"], true);
    missOnLevelSix();
    json before = state();
    json prefs = progress();

    press(kShowMe);
    EXPECT_FALSE(offered()) << "one request at a time";
    ASSERT_TRUE(state()["ads"]["showing"].is_object()) << "the rewarded ad is on screen";
    run("seconds 5");  // the simulated user watches it through
    watchTheAd();
    json playing = state();
    json recorded = recordedShots("Levels/Level 6");
    ASSERT_EQ(recorded.size(), 2u) << "level 6 is won with two recorded shots";
    ASSERT_TRUE(playing["ghost"].is_object()) << "the earned reward starts the ghost";
    EXPECT_EQ(playing["ghost"]["shots"], 2);
    EXPECT_FALSE(offered()) << "no second offer while the ghost plays";
    json show = watchTheGhost();
    EXPECT_EQ(show["phases"], json({"Aiming", "Rolling", "Aiming", "Rolling", "Holed"})) << show;
    EXPECT_EQ(show["last"]["shot"], 2);

    // Nothing of the level moved: the ball where it rested, the shots, the level's state.
    json after = state();
    EXPECT_EQ(after["ball"]["position"], before["ball"]["position"]);
    EXPECT_EQ(after["ball"]["state"], "Idle");
    EXPECT_EQ(after["shotsLeft"], 2);
    EXPECT_EQ(after["level"]["state"], "None");
    EXPECT_EQ(after["level"]["shotsPlayed"], 1);
    EXPECT_EQ(progress(), prefs) << "the save is untouched";
    EXPECT_TRUE(offered()) << "offered again after the show";

    // The same shots by the real ball from the tee end in the same cup.
    // The HUD's restart shows only while the ball rolls: the pause screen's restarts the level.
    press("HUD/Controls/Pause");
    throughTheAds();  // the pause comes after a full-screen ad and the static ad
    press("PAUSED/Box/Restart");
    throughTheAds();
    run("seconds 4.1");
    ASSERT_EQ(state()["shotsLeft"], 3);
    json won;
    for (const auto& shot : recorded) {
        puttLikeTheBot(shot);
        won = settle();
    }
    EXPECT_EQ(won["level"]["state"], "BallIsInHole");

    ASSERT_EQ(logged("show_me_requested").size(), 1u);
    ASSERT_EQ(logged("show_me_watched").size(), 1u);
    EXPECT_EQ(logged("show_me_watched")[0].dump().find("\"Levels/Level 6\"") != std::string::npos, true)
        << logged("show_me_watched")[0];
}

// A one-shot course with a funnel (level 41): the ghost ends in the cup there too, and nothing
// of the level hears of it.
TEST_F(ShowMeRoad, OnAFunnelCourseTheGhostHolesWithoutTouchingTheLevel) {
    ASSERT_EQ(run("ads fill 1")["ok"], true);
    missOn(40, "Level 41");
    press(kShowMe);
    run("seconds 5");
    watchTheAd();
    json show = watchTheGhost();
    EXPECT_EQ(show["phases"], json({"Aiming", "Rolling", "Holed"})) << show;
    json after = state();
    EXPECT_EQ(after["level"]["state"], "None");
    EXPECT_EQ(after["shotsLeft"], 2);
    EXPECT_EQ(after["ball"]["state"], "Idle");
    EXPECT_TRUE(offered());
}

// The player takes the ball while the ghost shows: the show ends and the shot is the player's.
TEST_F(ShowMeRoad, TakingTheBallEndsTheGhost) {
    ASSERT_EQ(run("ads fill 1")["ok"], true);
    missOnLevelSix();
    press(kShowMe);
    run("seconds 5");
    watchTheAd();
    ASSERT_TRUE(state()["ghost"].is_object());
    ASSERT_EQ(run("putt 0 0.2")["ok"], true) << "the ball still takes a putt";
    run("frames 2");
    EXPECT_TRUE(state()["ghost"].is_null()) << "the show ended with the touch";
    json after = settle();
    EXPECT_EQ(after["shotsLeft"], 1);
    EXPECT_EQ(after["level"]["shotsPlayed"], 2);
}

// Each case from a fresh start of the game on the same save.
TEST_F(ShowMeRoad, NoAdNoNetworkOrAClosedAdShowsNothingAndChangesNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        bool adShown;  // else the usual toast says "No Ad Available"
    } cases[] = {
        {"closed early", {"ads user close"}, true},
        {"no ad", {"ads fill 0"}, false},
        {"offline", {"ads network off"}, false},
    };
    int requests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (requests > 0) launch();
        for (const auto& line : c.setup) ASSERT_EQ(run(line)["ok"], true) << line;
        missOnLevelSix();
        json prefs = progress();
        json ball = state()["ball"]["position"];
        press(kShowMe);
        ++requests;
        bool toasted = false;
        bool shown = false;
        for (int i = 0; i < 30; ++i) {
            json now = state();
            toasted = toasted || now["texts"].dump().find("No Ad Available") != std::string::npos;
            shown = shown || now["ads"]["showing"].is_object();
            EXPECT_TRUE(now["ghost"].is_null()) << "no ghost without an earned reward";
            run("seconds 0.25");
        }
        watchTheAd();
        run("seconds 1");
        json now = state();
        EXPECT_EQ(shown, c.adShown);
        if (!c.adShown) {
            EXPECT_TRUE(toasted);
        }
        EXPECT_TRUE(now["ghost"].is_null()) << "no ghost without an earned reward";
        EXPECT_EQ(now["ball"]["position"], ball);
        EXPECT_EQ(now["shotsLeft"], 2);
        EXPECT_EQ(progress(), prefs) << "the save is untouched";
        EXPECT_TRUE(offered()) << "the offer stands again";
    }
    EXPECT_EQ(logged("show_me_requested").size(), 3u);
    EXPECT_TRUE(logged("show_me_watched").empty());
}

}  // namespace
