#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game_app.h"
#include "app/headless.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_elements.h"
#include "game/levels/game_constants.h"

namespace {

using nlohmann::json;

// The menus as a player meets them, through the headless protocol only: every press is a
// pointer down and up at the centre of the button's reported rect.
struct MenuRoad : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("minigolf-road-" + std::to_string(::getpid()));
    engine::VirtualClock clock;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::HeadlessSession> session;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        launch();
    }
    void TearDown() override {
        session.reset();
        game.reset();
        std::filesystem::remove_all(dir);
    }
    void launch() {
        session.reset();
        game.reset();
        app::Options options;
        options.contentDir = MINIGOLF_CONTENT_DIR;
        options.dataDir = dir;
        game = std::make_unique<app::GameApp>(options, clock);
        ASSERT_TRUE(game->start());
        session = std::make_unique<app::HeadlessSession>(*game, clock);
    }
    json run(const std::string& command) { return session->execute(command); }
    json state() { return run("state"); }
    json menu() { return state()["menu"]; }

    // The centre of a visible button's rect (logical px from the top left).
    std::pair<double, double> centreOf(const std::string& path) {
        json now = state();
        for (const auto& button : now["buttons"])
            if (button["path"] == path) {
                const auto& r = button["rect"];
                return {r["x"].get<double>() + r["w"].get<double>() / 2, r["y"].get<double>() + r["h"].get<double>() / 2};
            }
        ADD_FAILURE() << "no visible button " << path;
        return {-1, -1};
    }
    std::string press(const std::string& path) {
        auto [x, y] = centreOf(path);
        std::ostringstream at;
        at << x << " " << y;
        run("pointer down " + at.str());
        run("frames 1");
        run("pointer up");
        return run("frames 1").dump();
    }
    int storedInt(const std::string& key) {
        json prefs = run("prefs");
        for (const auto& entry : prefs["prefs"])
            if (entry["key"] == key) return entry["value"].get<int>();
        return -1;
    }
};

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
    EXPECT_EQ(menu()["flowState"], json::array({"MAINMENU", "LEVELS"}));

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
    json texts = state()["texts"];
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3"), texts.end()) << "the progress display shows the level Play starts";
    press("MAINMENU/Play");
    EXPECT_EQ(storedInt("Level_"), 2) << "play stores the highest unlocked level";
    EXPECT_EQ(menu()["currentState"], "LOADING");
    run("seconds 4.1");
    EXPECT_EQ(state()["scene"], "Gameplay");
    EXPECT_EQ(state()["level"]["slot"], 2);
}

}  // namespace
