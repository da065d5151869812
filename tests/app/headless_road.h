/*
 * Test fixture that runs a game over an emptied data folder and drives it with text commands whose
 * JSON answers the tests read. launch() leaves the folder alone, so calling it again mid-test
 * restarts the game over what the earlier run stored there.
 */
#pragma once
// A fresh install played through the headless protocol only: every press is a pointer down
// and up at the centre of the button's reported rect.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/game_app.h"
#include "app/headless.h"

namespace testing_support {

struct HeadlessRoad : ::testing::Test {
    using json = nlohmann::json;
    // The process id keeps test processes running side by side apart; tests within one process
    // share the path, so SetUp empties it.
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
    // The session is built on the game, so it goes first, and the old game is gone before a new
    // one opens the same folder.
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
        // A rect of x 220, y 1300, w 640, h 180 gives 540, 1390.
        json now = state();
        for (const auto& button : now["buttons"])
            if (button["path"] == path) {
                const auto& r = button["rect"];
                return {r["x"].get<double>() + r["w"].get<double>() / 2, r["y"].get<double>() + r["h"].get<double>() / 2};
            }
        // The failure does not stop the test: press() still sends its pointer to -1 -1.
        ADD_FAILURE() << "no visible button " << path;
        return {-1, -1};
    }
    static std::string at(double x, double y) {
        std::ostringstream out;
        out << x << " " << y;
        return out.str();
    }
    // The frame between down and up lets the game see the press before its release. Returns the
    // last frame's answer as JSON text.
    std::string press(const std::string& path) {
        auto [x, y] = centreOf(path);
        run("pointer down " + at(x, y));
        run("frames 1");
        run("pointer up");
        return run("frames 1").dump();
    }
    // -1 stands for a key that is not stored; a value that is not a number makes get throw.
    int storedInt(const std::string& key) {
        json prefs = run("prefs");
        for (const auto& entry : prefs["prefs"])
            if (entry["key"] == key) return entry["value"].get<int>();
        return -1;
    }
};

}  // namespace testing_support
