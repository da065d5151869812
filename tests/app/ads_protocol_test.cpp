/*
 * Drives the simulated ad network of a headless game with text lines and checks the JSON that
 * comes back. Each test starts a game on its own temporary folder, advances a virtual clock with
 * `seconds` lines and reads the `ads` part of `state`. Settings reach the game by three routes:
 * `ads` lines while it runs, a config path in the options, and an `ads.json` in the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/headless.h"
#include "engine/core/log.h"
#include "tests/support/temp_dir.h"

namespace {

using nlohmann::json;

// Member order matters: the session and the game hold on to what is declared above them, and
// destruction runs in reverse.
struct AdsSession {
    testing_support::TempDir dir;
    engine::VirtualClock clock;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::HeadlessSession> session;

    explicit AdsSession(const std::string& adsConfig = {}) {
        app::Options options;
        options.contentDir = MINIGOLF_CONTENT_DIR;
        options.dataDir = dir.path();
        options.adsConfig = adsConfig;
        game = std::make_unique<app::GameApp>(options, clock);
        // EXPECT, because gtest's ASSERT macros return and cannot be used in a constructor.
        EXPECT_TRUE(game->start());
        session = std::make_unique<app::HeadlessSession>(*game, clock);
    }
    json run(const std::string& line) { return session->execute(line); }
};

TEST(AdsProtocol, SettingsAnswerOkOrAnErrorAndTheStateShowsTheAds) {
    AdsSession s;
    // Spawned with the start-up scene; before its connectivity check has run it believes offline.
    EXPECT_EQ(s.run("state")["ads"]["internet"], false);
    s.run("seconds 9");
    json ads = s.run("state")["ads"];
    ASSERT_TRUE(ads.is_object());
    EXPECT_EQ(ads["loaded"]["rewarded"], true);
    EXPECT_EQ(ads["rewardedAvailable"], true);
    EXPECT_EQ(ads["canShowAds"], true);
    EXPECT_GT(ads["gates"]["static"].get<double>(), 20.0);  // the schedule's start stamped it
    EXPECT_EQ(ads["gates"]["rewarded"], 0.0);
    EXPECT_EQ(ads["showing"], nullptr);

    // `ads network off` stays last: the checks after the loop read its effect with no time run in
    // between.
    for (const char* ok : {"ads fill 0.5", "ads fill 1", "ads latency 2", "ads user close", "ads user fail",
                           "ads user watch", "ads showfail 0", "ads duplicates 0.1", "ads network off"})
        EXPECT_EQ(s.run(ok), (json{{"ok", true}})) << ok;
    EXPECT_EQ(s.run("state")["ads"]["internet"], false);
    EXPECT_EQ(s.run("state")["ads"]["network"], "off");
    // Missing, surplus, out-of-range, non-numeric and unknown arguments must each give an error.
    for (const char* bad : {"ads", "ads fill", "ads fill 1.5", "ads fill -0.1", "ads fill nan", "ads latency -1",
                            "ads network maybe", "ads user dance", "ads colour blue", "ads fill 1 2"})
        EXPECT_TRUE(s.run(bad).contains("error")) << bad;
}

TEST(AdsProtocol, AnAdsConfigThatDoesNotParseIsReportedAndTheDefaultsUsed) {
    testing_support::TempDir dir;
    auto file = dir.path() / "ads.json";
    std::ofstream(file) << "{ \"online\": tru";
    // Capturing begins before the session exists, since its constructor already starts the game
    // that logs the message.
    engine::log::Capture log;
    AdsSession s(file.string());
    EXPECT_TRUE(log.contains("Ad network settings: " + file.string() + ": the ad network settings document is not valid JSON"));
    s.run("seconds 9");
    EXPECT_EQ(s.run("state")["ads"]["network"], "on");
}

// AdsSession would start the game before the file could be written into its folder, so the parts
// are built by hand.
TEST(AdsProtocol, AFileInTheDataFolderOverridesTheShippedSettings) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "ads.json") << R"({"online": false})";
    engine::VirtualClock clock;
    app::Options options;
    options.contentDir = MINIGOLF_CONTENT_DIR;
    options.dataDir = dir.path();
    app::GameApp game(options, clock);
    ASSERT_TRUE(game.start());
    app::HeadlessSession session(game, clock);
    session.execute("seconds 9");
    json ads = session.execute("state")["ads"];
    EXPECT_EQ(ads["network"], "off");
    // Nine seconds is enough for the online session above to load one.
    EXPECT_EQ(ads["loaded"]["rewarded"], false);
}

}  // namespace
