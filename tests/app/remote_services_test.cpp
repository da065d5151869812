// Remote configuration and analytics through the whole game: the start-up scene's remote
// services fetch <data-dir>/remote-config.json (or an http address) and the level flow reports.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/headless.h"
#include "engine/core/log.h"
#include "game/levels/level_sequence.h"
#include "game/levels/switch_level.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/temp_dir.h"

namespace {

using nlohmann::json;

// The shipped order with course 10 (levelNo 9) and 5 shots on slot 0, as a JSON string.
std::string orderWithCourse10First() {
    // Only slot 0 is overwritten; the other slots keep the default order. Callers put the returned
    // text in the document as a string value, so the order is JSON inside JSON and is parsed
    // separately from the document around it.
    auto order = LevelSequence::MakeDefaultOrder(100);
    order.levelsSeq[0] = {9, 5};
    return LevelSequence::ToJson(order);
}

// One game on its own data folder and virtual clock. Files that start-up reads must be written
// before start(), and the session exists only after it.
struct RemoteGame {
    testing_support::TempDir dir;
    engine::VirtualClock clock;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::HeadlessSession> session;

    // The content and data folders are set here whatever the caller passed, so a test only fills
    // in the options it is about. The function returns void because ASSERT_TRUE needs that.
    void start(app::Options options = {}) {
        options.contentDir = MINIGOLF_CONTENT_DIR;
        options.dataDir = dir.path();
        game = std::make_unique<app::GameApp>(options, clock);
        ASSERT_TRUE(game->start());
        session = std::make_unique<app::HeadlessSession>(*game, clock);
    }
    // The session holds on to the game and the clock, so it goes first, then the game, while the
    // clock and the folder still exist.
    ~RemoteGame() {
        session.reset();
        game.reset();
    }
    void writeRemoteConfig(const std::string& text) { std::ofstream(dir / "remote-config.json") << text; }
    // Frames until the start-up fetch has answered, then into the menu scene.
    void settleStartUp() {
        // The fetch takes real time while the game runs on a virtual clock, so the limit is
        // measured with steady_clock. The two frames let start-up begin the fetch; otherwise the
        // loop could find nothing in flight and end at once.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        session->execute("frames 2");
        while (game->remoteConfig()->fetchInFlight() && std::chrono::steady_clock::now() < deadline) session->execute("frames 1");
        session->execute("seconds 4");
    }
    json playFirstLevel() {
        game->world().loadScene("Gameplay");
        session->execute("frames 30");
        return session->execute("state");
    }
    // Each line of the file is a JSON document of its own. A missing file gives an empty list, and
    // a malformed line throws, which fails the test.
    std::vector<json> analyticsLines() {
        std::ifstream in(dir / "analytics.jsonl");
        std::vector<json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }
};

// The order is zero-based and the course name is not: levelNo 9 on slot 0 shows as "Level 10". The
// 5 shots differ from the shipped 3, so both halves of the entry are seen to arrive.
TEST(RemoteServicesGame, ARemoteLevelOrderPutsCourse10With5ShotsOnTheFirstLevel) {
    RemoteGame g;
    g.writeRemoteConfig(json{{"levelSequence", orderWithCourse10First()}}.dump());
    g.start();
    g.settleStartUp();
    json state = g.playFirstLevel();
    EXPECT_EQ(state["scene"], "Gameplay");
    EXPECT_EQ(state["level"]["slot"], 0);
    EXPECT_EQ(state["level"]["course"], "Level 10");
    EXPECT_EQ(state["shotsLeft"], 5);
}

// The first document is itself cut short; the second is valid JSON whose levelSequence string is
// cut short, so it passes the fetch and is refused when the order is parsed. The log capture
// begins before start() to catch messages from start-up.
TEST(RemoteServicesGame, ABrokenDocumentLeavesTheShippedOrderAndSaysWhy) {
    struct Case {
        const char* document;
        const char* logged;
    } cases[] = {{"{\"levelSequence\": ", "is not valid JSON; the previous values stay"},
                 {"{\"levelSequence\": \"{\\\"levelsSeq\\\": [\"}", "Level order from remote config refused: the level order is not valid JSON"}};
    for (const auto& c : cases) {
        RemoteGame g;
        g.writeRemoteConfig(c.document);
        engine::log::Capture log;
        g.start();
        g.settleStartUp();
        EXPECT_TRUE(log.contains(c.logged)) << c.document;
        json state = g.playFirstLevel();
        EXPECT_EQ(state["level"]["course"], "Level 1") << c.document;
        EXPECT_EQ(state["shotsLeft"], 3);
    }
}

TEST(RemoteServicesGame, TwoPlayedLevelsLeaveTheirStartAndCompletionInTheAnalyticsFile) {
    RemoteGame g;
    g.start();
    g.settleStartUp();
    g.playFirstLevel();
    for (int level = 0; level < 2; ++level) {
        // Looked up again in each pass instead of being kept across the level change.
        auto* loader = g.game->world().findObjectOfType<SwitchLevel>();
        ASSERT_NE(loader, nullptr);
        loader->OnGameComplete();  // what the hole's win event calls
        loader->LoadNextLevel();
        g.session->execute("frames 30");
    }
    std::vector<json> levelEvents;
    for (const auto& line : g.analyticsLines())
        if (line["event"] == "levels_new") levelEvents.push_back(line["parameters"]);
    // Entering the first level reports started 1, then each of the two passes adds a completion
    // and the next start: 1 + 2 * 2 = 5 events. The numbers are strings and count from 1, although
    // the first slot is 0.
    EXPECT_EQ(levelEvents, (std::vector<json>{{{"started", "1"}}, {{"completed", "1"}}, {{"started", "2"}},
                                              {{"completed", "2"}}, {{"started", "3"}}}));
    for (const auto& line : g.analyticsLines()) {
        EXPECT_EQ(line["sink"], "cloud");
        EXPECT_TRUE(line["time"].is_string());
    }
}

// The upload starts only with a collector address: from the data folder's settings or the
// flag, which wins. Without one nothing is queued (no queue file) and nothing is sent.
TEST(RemoteServicesGame, AnalyticsAreQueuedForUploadOnlyWithACollectorAddress) {
    struct Case {
        const char* settings;  // analytics-upload.json, or none
        std::string flag;
        json uploadingTo;  // null: no upload
    };
    // In order: no settings file, settings without an address, an address from the settings, the
    // flag overriding that address, and an address of the wrong type, which counts as none.
    for (const Case& c : {Case{nullptr, "", nullptr}, Case{R"({"batchEvents": 5})", "", nullptr},
                          Case{R"({"url": "http://127.0.0.1:1/a"})", "", "http://127.0.0.1:1/a"},
                          Case{R"({"url": "http://127.0.0.1:1/a"})", "http://127.0.0.1:1/b", "http://127.0.0.1:1/b"},
                          Case{R"({"url": 5})", "", nullptr}}) {
        SCOPED_TRACE(c.settings ? c.settings : "no settings file");
        RemoteGame g;
        if (c.settings) std::ofstream(g.dir / "analytics-upload.json") << c.settings;
        app::Options options;
        options.analyticsUrl = c.flag;
        g.start(options);
        g.playFirstLevel();
        json report = g.session->execute("analytics");
        EXPECT_EQ(report["uploading"], !c.uploadingTo.is_null());
        EXPECT_EQ(std::filesystem::exists(g.dir / "analytics-queue.db"), !c.uploadingTo.is_null());
        EXPECT_FALSE(g.analyticsLines().empty()) << "the local file is written either way";
        if (c.uploadingTo.is_null()) continue;
        EXPECT_EQ(report["url"], c.uploadingTo);
        // Sequence numbers start at 1 and each line of the local file has used one, so after 3
        // lines the next number would be 4.
        EXPECT_EQ(report["nextSeq"].get<int>(), static_cast<int>(g.analyticsLines().size()) + 1);
    }
}

// The file holds no level order, so "Level 10" can only have come from the server. The request
// count also shows that start-up asks just once.
TEST(RemoteServicesGame, ARemoteConfigurationServedOverHttpIsFetchedActivatedAndApplied) {
    testing_support::LoopbackHttpServer server(testing_support::LoopbackHttpServer::Mode::Answer,
                                               json{{"levelSequence", orderWithCourse10First()}}.dump());
    RemoteGame g;
    g.writeRemoteConfig("{}");  // the address wins over the file
    app::Options options;
    options.remoteConfigUrl = server.url();
    g.start(options);
    g.settleStartUp();
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(g.playFirstLevel()["level"]["course"], "Level 10");
}

TEST(RemoteServicesGame, AServerThatDoesNotAnswerInTimeIsAFailedFetchAndTheGameGoesOn) {
    testing_support::LoopbackHttpServer server(testing_support::LoopbackHttpServer::Mode::Silent, "");
    RemoteGame g;
    app::Options options;
    options.remoteConfigUrl = server.url();
    // Real milliseconds: long enough for the five frames below to run while the request is still
    // waiting, and far below the 10 seconds of settleStartUp, whose loop therefore ends through
    // the failed fetch and not through its own limit.
    options.remoteConfigTimeoutMs = 200;
    engine::log::Capture log;
    g.start(options);
    g.session->execute("frames 5");
    EXPECT_TRUE(g.game->remoteConfig()->fetchInFlight()) << "frames go on while the request waits";
    g.settleStartUp();
    EXPECT_TRUE(log.contains("Timeout was reached; the previous values stay"));
    EXPECT_EQ(g.session->execute("state")["scene"], "MenuScene");
    EXPECT_EQ(g.playFirstLevel()["level"]["course"], "Level 1");
}

}  // namespace
