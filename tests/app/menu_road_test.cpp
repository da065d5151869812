#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game_app.h"
#include "app/headless.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_elements.h"
#include "game/progress/game_constants.h"
#include "tests/app/headless_road.h"
#include "tests/app/level_road.h"

namespace {

using nlohmann::json;

// The menus as a player meets them, through the headless protocol only.
using MenuRoad = testing_support::HeadlessRoad;

TEST_F(MenuRoad, FromStartUpThroughTheMenusToQuitting) {
    EXPECT_EQ(state()["scene"], "Startup");
    EXPECT_TRUE(state()["menu"].is_null());
    run("seconds 3.5");
    EXPECT_EQ(state()["scene"], "MenuScene");
    EXPECT_EQ(menu()["currentState"], "MAINMENU");
    EXPECT_EQ(menu()["coinsText"], "50");
    EXPECT_EQ(storedInt("FirstTime-"), 1);

    press("MAINMENU/Levels");
    EXPECT_EQ(menu()["currentState"], "LEVELS");
    EXPECT_EQ(menu()["levelList"]["unlocked"], json::array({0}));
    EXPECT_EQ(menu()["levelList"]["selected"], json::array({0}));

    press("Header/Back");
    EXPECT_EQ(menu()["currentState"], "MAINMENU");

    run("back");
    run("frames 1");
    EXPECT_EQ(menu()["currentState"], "QUIT");
    press("QUIT/Box/No");
    EXPECT_EQ(menu()["currentState"], "MAINMENU");
    EXPECT_EQ(menu()["flowState"], json::array({"MAINMENU"})) << "the main menu starts the history again";

    run("back");
    run("frames 1");
    GameConstants::AddCoins(7);  // something the quit must keep
    auto [x, y] = centreOf("QUIT/Box/Yes");
    std::ostringstream script;
    script << "pointer down " << x << " " << y << "\nframes 1\npointer up\nframes 1\nstate\n";
    std::istringstream in(script.str());
    std::ostringstream out;
    EXPECT_EQ(session->run(in, out), 0);
    EXPECT_TRUE(session->finished()) << "the quit ends the session before the state command";
    EXPECT_NE(out.str().find("\"quit\":true"), std::string::npos);
    EXPECT_EQ(out.str().find("\"scene\""), std::string::npos);

    session.reset();
    game.reset();
    engine::prefs::PreferenceStore saved(dir / "prefs.db");
    EXPECT_EQ(saved.getInt("PlayerCoins", 0), 57);
    EXPECT_EQ(saved.getInt("FirstTime-", 0), 1);
}

TEST_F(MenuRoad, PlayAndTheLevelListLeadIntoTheLevelAfterTheLoadingWait) {
    run("seconds 3.5");
    GameConstants::SetLevelUnlocked(1);
    GameConstants::SetLevelUnlocked(2);
    press("MAINMENU/Levels");
    EXPECT_EQ(menu()["levelList"]["selected"], json::array({2}));
    EXPECT_EQ(menu()["levelList"]["scroll"], 1.0) << "the first row has nothing above it to centre in";
    // A flick up the list: it follows the finger, glides on, and a press brings it back.
    run("pointer down 540 1500");
    for (int y = 1440; y >= 1200; y -= 60) run("pointer move 540 " + std::to_string(y));
    run("frames 6");
    run("pointer up");
    run("frames 2");
    double released = menu()["levelList"]["scroll"].get<double>();
    EXPECT_LT(released, 1.0);
    run("frames 30");
    EXPECT_LT(menu()["levelList"]["scroll"].get<double>(), released) << "it glides on";
    EXPECT_EQ(menu()["currentState"], "LEVELS") << "a drag is not a press";
    auto* list = game->world().findObjectOfType<engine::ui::ScrollRect>();
    list->stopMovement();
    list->setVerticalNormalizedPosition(1.0f);  // back to the top for the next press
    press("LEVELS/Canvas/List/Content/Level 2");
    EXPECT_EQ(menu()["currentState"], "LOADING");
    EXPECT_EQ(storedInt("Level_"), 1);
    run("seconds 3.9");
    EXPECT_EQ(state()["scene"], "MenuScene");
    run("seconds 0.2");
    EXPECT_EQ(state()["scene"], "Gameplay");
    EXPECT_EQ(state()["level"]["slot"], 1);

    launch();  // a second launch
    run("seconds 3.5");
    press("RATEUS/Box/Later");  // a returning player is asked for a rating first
    json texts = state()["texts"];
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3"), texts.end()) << "the progress display shows the level Play starts";
    press("MAINMENU/Play");
    EXPECT_EQ(storedInt("Level_"), 2) << "play stores the highest unlocked level";
    EXPECT_EQ(menu()["currentState"], "LOADING");
    run("seconds 4.1");
    EXPECT_EQ(state()["scene"], "Cutscene") << "play opens with the start cutscene";
    press("START/Skip Control/Skip");  // slot 2, even: START
    run("seconds 4.1");
    EXPECT_EQ(state()["scene"], "Gameplay");
    EXPECT_EQ(state()["level"]["slot"], 2);
}

// Back roads after a played level, pressed as a player does: the header's back, the back key
// and the quit dialog's no always lead to the main menu, and a header back never opens the
// quit dialog.
struct BackRoad : testing_support::LevelRoad {};

TEST_F(BackRoad, AfterAPlayedLevelEveryBackRoadReachesTheMainMenu) {
    struct Case {
        const char* road;
        std::vector<std::string> steps;  // a button path to press, or "back" for the back key
    };
    const std::vector<Case> cases = {
        {"settings, coins, back three times", {"Header/Settings", "Header/Coins", "Header/Back", "Header/Back", "Header/Back"}},
        {"shop, back key, no, back", {"MAINMENU/Shop", "back", "QUIT/Box/No", "Header/Back"}},
        {"levels, coins, coins, back three times", {"MAINMENU/Levels", "Header/Coins", "Header/Coins", "Header/Back", "Header/Back", "Header/Back"}},
        {"settings, back key, no, coins, back, back", {"Header/Settings", "back", "QUIT/Box/No", "Header/Coins", "Header/Back", "Header/Back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        launch();
        ASSERT_EQ(run("ads fill 0")["ok"], true);
        run("seconds 3.5");
        playFromTheMainMenu("START");
        if (HasFatalFailure()) return;
        putt(0.0, 0.55);
        ASSERT_EQ(settle()["menu"]["screen"], "GAMEEND");
        press("GAMEEND/Box/Home");
        run("seconds 4.1");
        ASSERT_EQ(menu()["currentState"], "MAINMENU");
        for (const std::string& step : c.steps) {
            // The main menu has no back button: the road has arrived.
            if (step == "Header/Back" && menu()["currentState"] == "MAINMENU") continue;
            if (step == "back") {
                run("back");
                run("frames 1");
            } else {
                press(step);
            }
            if (step == "Header/Back") {
                EXPECT_NE(menu()["currentState"], "QUIT") << "after a header back";
            }
        }
        EXPECT_EQ(menu()["currentState"], "MAINMENU");
        EXPECT_EQ(menu()["screen"], "MAINMENU");
    }
}


// The back key on a returning player's rating prompt closes the prompt, as its later does; the
// next back opens the quit dialog with nothing over its buttons.
TEST_F(BackRoad, TheBackKeyClosesTheRatingPromptBeforeItAsksToQuit) {
    run("seconds 3.5");
    launch();  // a second launch
    run("seconds 3.5");
    ASSERT_NE(menu()["overlays"].dump().find("RATEUS"), std::string::npos) << "a returning player is asked for a rating";
    run("back");
    run("frames 2");
    EXPECT_EQ(menu()["overlays"].dump().find("RATEUS"), std::string::npos) << "the back key closed the prompt";
    EXPECT_EQ(menu()["currentState"], "MAINMENU");
    run("back");
    run("frames 2");
    EXPECT_EQ(menu()["currentState"], "QUIT");
    EXPECT_EQ(run("tap QUIT/Box/No")["ok"], true) << "the quit dialog's buttons are in reach";
    EXPECT_EQ(menu()["currentState"], "MAINMENU");
}

}  // namespace
