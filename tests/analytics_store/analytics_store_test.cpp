// The real game (the minigolf binary, headless) uploading to a real ClickHouse on 127.0.0.1,
// started by the test through scripts/analytics-server: after a session the store holds
// exactly the events analytics.jsonl holds, one row per event id, also when the server was
// down for a while, when answers got lost, and when the game was killed between a send and
// its confirmation.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <functional>
#include <mutex>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/clickhouse_server.h"
#include "tests/support/fake_collector.h"
#include "tests/support/headless_process.h"
#include "tests/support/temp_dir.h"

namespace {

using nlohmann::json;
using testing_support::ClickHouseServer;
using testing_support::FakeCollector;
using testing_support::HeadlessProcess;

using Clock = std::chrono::steady_clock;

// One server for the whole binary (each game has an install id of its own); its start is
// the costly part.
ClickHouseServer* sharedServer = nullptr;

struct Shot {
    double angle = 0;
    double power = 0;
};

// The bot's recorded winning shots of a level slot.
std::vector<Shot> winningShots(int slot) {
    std::ifstream in(MINIGOLF_SOURCE_DIR "/tools/autoplay/solutions/Level " + std::to_string(slot + 1) + ".json");
    json recording = json::parse(in);
    std::vector<Shot> shots;
    for (const auto& shot : recording["shots"]) shots.push_back({shot["angle"].get<double>(), shot["power"].get<double>()});
    return shots;
}

// An event as both sides hold it: the file's line, the store's row.
struct Event {
    std::string sink, name, time;
    json parameters;
    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Event& e) {
    return out << e.time << " " << e.sink << " " << e.name << " " << e.parameters.dump();
}

std::vector<Event> fileEvents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<Event> events;
    for (std::string line; std::getline(in, line);) {
        json entry = json::parse(line);
        events.push_back({entry["sink"], entry["event"], entry["time"], entry["parameters"]});
    }
    return events;
}

// The store's rows of one device in the order the game logged them, one per id.
std::vector<Event> storeEvents(const ClickHouseServer& server, const std::string& device) {
    std::istringstream rows(server.query(
        "SELECT seq, sink, name, parameters, toString(client_time) AS t, client_ms FROM minigolf.events FINAL "
        "WHERE device_id = '" + device + "' ORDER BY seq FORMAT JSONEachRow"));
    std::vector<Event> events;
    for (std::string line; std::getline(rows, line);) {
        json row = json::parse(line);
        std::string time = row["t"];
        time[10] = 'T';
        char millis[8] = {};
        std::snprintf(millis, sizeof millis, ".%03dZ", row["client_ms"].get<int>());
        events.push_back({row["sink"], row["name"], time + millis, json::parse(row["parameters"].get<std::string>())});
    }
    return events;
}

// Rows stored for a device without FINAL, and its distinct ids: copies of a batch sent twice
// stay rows until the table's parts merge.
std::pair<long, long> rowsAndIds(const ClickHouseServer& server, const std::string& device) {
    json counts = json::parse(server.query("SELECT count() AS rows, uniqExact(seq) AS ids FROM minigolf.events WHERE device_id = '" +
                                           device + "' FORMAT JSONEachRow"));
    auto number = [](const json& v) { return v.is_string() ? std::stol(v.get<std::string>()) : v.get<long>(); };
    return {number(counts["rows"]), number(counts["ids"])};
}

// The game played through its protocol, as the crash-safety test does.
class Player {
public:
    Player(const std::filesystem::path& dir, std::vector<std::string> flags)
        : dir_(dir), flags_(std::move(flags)) { launch(); }

    void launch() { game_.emplace(dir_, flags_); }
    void kill() {
        game_->kill();
        game_.reset();
    }
    int quit() {
        int status = game_->quit();
        game_.reset();
        return status;
    }
    json ask(const std::string& line) {
        json answer = game_->ask(line);
        if (afterEachLine) afterEachLine();
        return answer;
    }
    // Checked between lines: the kill tests end the game here.
    std::function<void()> afterEachLine;

    template <class Done>
    json waitFor(const char* what, Done done, const char* step = "frames 15") {
        json now;
        for (int polls = 0; polls < 400; ++polls) {
            now = ask("state");
            if (done(now)) return now;
            ask(step);
        }
        throw std::runtime_error(std::string("never came: ") + what + "; " + now.dump());
    }
    // Closes a rating prompt or an alert in the way, then taps.
    bool tapWhenFree(const std::string& path) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            json now = ask("state");
            for (const auto& overlay : now["menu"]["overlays"]) {
                if (overlay == "RATEUS") ask("tap RATEUS/Box/Later");
                if (overlay == "ALERT") ask("tap ALERT/Box/OK");
            }
            if (ask("tap " + path).value("ok", false)) return true;
            ask("seconds 0.5");
        }
        return false;
    }

    // From the main menu (or wherever the game is) into the level Play starts; its slot.
    int playFromTheMenu() {
        waitFor("the main menu", [](const json& s) { return s["menu"].is_object() && s["menu"]["currentState"] == "MAINMENU"; },
                "seconds 0.5");
        if (!tapWhenFree("MAINMENU/Play")) throw std::runtime_error("Play could not be tapped");
        return intoTheLevel();
    }
    // Through a cutscene or a gift, if one comes, until the level waits for its first putt.
    int intoTheLevel() {
        json level = waitFor("a level to start", [this](const json& s) {
            // Next may open the gift of a full meter; declined, it returns to the level-complete screen.
            if (s["menu"]["screen"] == "Gift") ask("tap Gift/No Thanks");
            if (s["menu"]["screen"] == "GAMEEND" && s["menu"]["previousState"] == "Gift") ask("tap GAMEEND/Box/Next");
            if (s["scene"] == "Cutscene")
                for (const auto& button : s["buttons"])
                    if (button["path"].get<std::string>().ends_with("/Skip Control/Skip")) {
                        ask("tap " + button["path"].get<std::string>());
                        break;
                    }
            return s["scene"] == "Gameplay" && s["level"].is_object() && s["menu"]["screen"].is_null();
        }, "seconds 0.5");
        return level["level"]["slot"];
    }
    // The recorded shots of the level; true when it was won.
    bool winTheLevel(int slot) {
        for (const Shot& shot : winningShots(slot)) {
            json ready = waitFor("the ball to wait for a putt", [](const json& s) {
                return s["gameOver"] == true || (s["ball"].is_object() && s["ball"]["state"] == "Idle" &&
                                                 s["level"]["preview"] == false);
            });
            if (ready["gameOver"] == true) break;
            ask("frames 45");
            ask("putt " + std::to_string(shot.angle) + " " + std::to_string(shot.power));
        }
        // A gift meter left full by a kill mid-fill opens the gift screen two frames after the
        // level-complete screen: between two polls.
        json end = waitFor("the level to end", [](const json& s) {
            return s["menu"]["screen"] == "GAMEEND" || s["menu"]["screen"] == "Gift" || s["menu"]["screen"] == "FAIL" ||
                   (s["ball"].is_object() && s["ball"]["state"] == "Idle" && s["gameOver"] == false);
        });
        return end["menu"]["screen"] == "GAMEEND" || end["menu"]["screen"] == "Gift";
    }
    // The level-complete screen's rewarded bonus, watched to the end.
    void takeTheBonus() {
        if (!tapWhenFree("GAMEEND/Box/Bonus")) throw std::runtime_error("no bonus button");
        waitFor("the bonus ad to end", [](const json& s) {
            return s["ads"]["rewardPending"] == false && s["ads"]["showing"].is_null();
        }, "seconds 0.5");
        ask("seconds 1");
    }
    // On to the next level; a gift offered on the way (it opens a moment after the
    // level-complete screen) is declined first.
    void next() {
        for (int attempt = 0; attempt < 40; ++attempt) {
            json now = ask("state");
            if (now["menu"]["screen"] == "Gift") {
                ask("tap Gift/No Thanks");
            } else if (now["menu"]["screen"] == "GAMEEND" && now["menu"]["overlays"].empty()) {
                if (ask("tap GAMEEND/Box/Next").value("ok", false)) return;
            } else if (now["menu"]["overlays"].size() > 0) {
                tapWhenFree("GAMEEND/Box/Next");
                return;
            }
            ask("seconds 0.25");
        }
        throw std::runtime_error("no way on from the level-complete screen: " + ask("state").dump());
    }
    // Until the uploader has emptied its queue; its last report.
    json drained() {
        auto until = Clock::now() + std::chrono::seconds(60);
        json status = ask("analytics");
        while (status["queued"] != 0 && Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            status = ask("analytics");
        }
        return status;
    }

private:
    std::filesystem::path dir_;
    std::vector<std::string> flags_;
    std::optional<HeadlessProcess> game_;
};

class AnalyticsStore : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!ClickHouseServer::installed()) return;
        try {
            sharedServer = new ClickHouseServer();
        } catch (const std::exception& e) {
            std::cerr << "the analytics server did not start: " << e.what() << "\n";
        }
    }
    static void TearDownTestSuite() {
        delete sharedServer;
        sharedServer = nullptr;
    }
    void SetUp() override {
        signal(SIGPIPE, SIG_IGN);
        if (!ClickHouseServer::installed())
            GTEST_SKIP() << "clickhouse-server is not installed (scripts/test and scripts/analytics-server install it)";
        ASSERT_NE(sharedServer, nullptr) << "the analytics server did not start";
        // Rewarded ads fill; quick batches and retries, a short timeout for the hanging server.
        std::ofstream(dir / "ads.json") << R"({"formats": {"rewarded": {"revenueMicros": 4000}, "rewardedInterstitial": {"fillRate": 0}}})";
        std::ofstream(dir / "analytics-upload.json")
            << R"({"batchEvents": 3, "flushDelayMs": 20, "retryMinMs": 20, "retryMaxMs": 200, "timeoutMs": 400})";
    }
    ClickHouseServer& server() { return *sharedServer; }
    std::vector<std::string> uploadingTo(const std::string& url) { return {"--analytics-url", url}; }

    // Every event of the file in the store once, in its order, and none more.
    void expectTheStoreHoldsTheFile(const std::string& device) {
        std::vector<Event> file = fileEvents(dir / "analytics.jsonl");
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(storeEvents(server(), device), file);
        auto [rows, ids] = rowsAndIds(server(), device);
        EXPECT_EQ(ids, static_cast<long>(file.size()));
        EXPECT_EQ(server().query("SELECT countIf(receive_time < toDateTime('2020-01-01 00:00:00')) FROM minigolf.events "
                                 "WHERE device_id = '" + device + "'"),
                  "0\n")
            << "the server's time of arrival is set";
        std::cout << file.size() << " events; " << rows << " rows read without FINAL (copies the merges had not yet removed count twice)\n";
    }

    testing_support::TempDir dir;
};

std::vector<json> levelParameters(const std::vector<Event>& events) {
    std::vector<json> levels;
    for (const Event& e : events)
        if (e.name == "levels_new") levels.push_back(e.parameters);
    return levels;
}

TEST_F(AnalyticsStore, TwoLevelsWonAndABonusAdLandInTheStoreAsInTheFile) {
    Player player(dir.path(), uploadingTo(server().insertUrl()));
    ASSERT_EQ(player.playFromTheMenu(), 0);
    ASSERT_TRUE(player.winTheLevel(0));
    player.takeTheBonus();
    player.next();
    ASSERT_EQ(player.intoTheLevel(), 1);
    ASSERT_TRUE(player.winTheLevel(1));
    json status = player.drained();
    ASSERT_EQ(status["queued"], 0) << status.dump();
    EXPECT_EQ(status["failures"], 0) << status.dump();
    EXPECT_EQ(player.quit(), 0);

    std::string device = status["deviceId"];
    std::vector<Event> stored = storeEvents(server(), device);
    EXPECT_EQ(levelParameters(stored),
              (std::vector<json>{{{"started", "1"}}, {{"completed", "1"}}, {{"started", "2"}}, {{"completed", "2"}}}));
    int rewarded = 0;
    for (const Event& e : stored) rewarded += e.name == "Ads_Analysis" && e.parameters.value("Ads", "") == "REWARDED";
    EXPECT_EQ(rewarded, 1) << "the bonus";
    expectTheStoreHoldsTheFile(device);
}

TEST_F(AnalyticsStore, TheServerStoppedDuringTheSessionAndStartedAgainGetsEveryEventOnce) {
    Player player(dir.path(), uploadingTo(server().insertUrl()));
    player.playFromTheMenu();
    ASSERT_TRUE(player.winTheLevel(0));
    ASSERT_EQ(player.drained()["queued"], 0);
    server().stop();
    player.takeTheBonus();
    player.next();
    player.intoTheLevel();
    ASSERT_TRUE(player.winTheLevel(1));
    json down = player.ask("analytics");
    EXPECT_GT(down["queued"].get<int>(), 0) << down.dump();
    EXPECT_GT(down["failuresInARow"].get<int>(), 0) << down.dump();
    server().start();
    json status = player.drained();
    ASSERT_EQ(status["queued"], 0) << status.dump();
    EXPECT_EQ(player.quit(), 0);
    expectTheStoreHoldsTheFile(status["deviceId"]);
}

// What the README promises of the table on ClickHouse 18.16: a batch stored twice is two
// rows until a merge, one row to FINAL at once, and one row for good after OPTIMIZE ... FINAL.
TEST_F(AnalyticsStore, ABatchStoredTwiceIsOneRowPerIdToFinalAndAfterOptimize) {
    std::string batch;
    for (int seq = 1; seq <= 3; ++seq)
        batch += json{{"device_id", "twice"}, {"seq", seq}, {"sink", "cloud"}, {"name", "levels_new"},
                      {"parameters", R"({"started":"1"})"}, {"client_time", "2027-01-04 11:02:32"},
                      {"client_ms", seq}, {"dropped_before", 0}}.dump() + "\n";
    server().query("SYSTEM STOP MERGES minigolf.events");
    ASSERT_EQ(server().insert(batch), 200);
    ASSERT_EQ(server().insert(batch), 200);
    auto count = [&](const char* from) {
        return server().query(std::string("SELECT count() FROM ") + from + " WHERE device_id = 'twice'");
    };
    EXPECT_EQ(count("minigolf.events"), "6\n") << "both copies, until the parts merge";
    EXPECT_EQ(count("minigolf.events FINAL"), "3\n");
    server().query("SYSTEM START MERGES minigolf.events");
    server().query("OPTIMIZE TABLE minigolf.events FINAL");
    EXPECT_EQ(count("minigolf.events"), "3\n");
}

// What the test's collector does with one request before it lets the rest through to the store.
enum class Fault { ServerError, HangWithoutStoring, StoreThenError, StoreThenHang, StoreThenKill, KillBeforeStoring };

const char* nameOf(Fault fault) {
    switch (fault) {
        case Fault::ServerError: return "500";
        case Fault::HangWithoutStoring: return "hang";
        case Fault::StoreThenError: return "store, then 500";
        case Fault::StoreThenHang: return "store, then hang";
        case Fault::StoreThenKill: return "store, then kill the game";
        case Fault::KillBeforeStoring: return "kill the game";
    }
    return "?";
}

// Between the game and the store: the faults in a random order, one a request, then every
// request passed on. A kill is done by the test at its next protocol line, while the game
// still waits for the answer.
TEST_F(AnalyticsStore, LostAnswersErrorsHangsAndKillsBetweenSendAndConfirmationStoreEachEventOnce) {
    std::vector<Fault> faults = {Fault::StoreThenKill, Fault::StoreThenKill, Fault::StoreThenKill, Fault::KillBeforeStoring,
                                 Fault::ServerError,   Fault::StoreThenError, Fault::HangWithoutStoring, Fault::StoreThenHang};
    std::mt19937 random(28);
    std::shuffle(faults.begin(), faults.end(), random);
    std::atomic<std::size_t> nextFault{0};
    std::atomic<bool> killNow{false};
    std::atomic<int> storedTwice{0};
    std::mutex storedMutex;
    std::set<long> storedIds;
    FakeCollector collector([&](const std::string& body) {
        std::size_t index = nextFault++;
        std::optional<Fault> fault;
        if (index < faults.size()) fault = faults[index];
        if (fault) std::cout << "request " << index + 1 << ": " << nameOf(*fault) << "\n";
        bool store = !fault || *fault == Fault::StoreThenError || *fault == Fault::StoreThenHang || *fault == Fault::StoreThenKill;
        if (store) {
            long status = server().insert(body);
            if (status != 200) return FakeCollector::Reply{static_cast<int>(status)};
            std::lock_guard lock(storedMutex);
            std::istringstream rows(body);
            for (std::string row; std::getline(rows, row);)
                if (!storedIds.insert(json::parse(row)["seq"].get<long>()).second) ++storedTwice;
        }
        if (!fault) return FakeCollector::Reply{200};
        switch (*fault) {
            case Fault::ServerError:
            case Fault::StoreThenError: return FakeCollector::Reply{500};
            case Fault::StoreThenKill:
            case Fault::KillBeforeStoring: killNow = true; return FakeCollector::Reply{200, true};
            default: return FakeCollector::Reply{200, true};
        }
    });

    Player player(dir.path(), uploadingTo(collector.url()));
    int kills = 0;
    struct Killed {};
    player.afterEachLine = [&] {
        if (!killNow.exchange(false)) return;
        player.kill();
        ++kills;
        throw Killed{};
    };
    // Levels are played until every fault has come, the game started again after each kill.
    int levels = 0;
    for (int round = 0; nextFault < faults.size() && round < 12; ++round) {
        try {
            int slot = player.playFromTheMenu();
            while (nextFault < faults.size()) {
                if (!player.winTheLevel(slot)) break;
                ++levels;
                if (slot == 0) player.takeTheBonus();
                player.next();
                slot = player.intoTheLevel();
            }
            player.drained();  // the last faults may come from what is queued
        } catch (const Killed&) {
            player.launch();
        }
    }
    player.afterEachLine = nullptr;
    ASSERT_EQ(nextFault.load(), faults.size()) << "not every fault came";
    json status = player.drained();
    ASSERT_EQ(status["queued"], 0) << status.dump();
    EXPECT_EQ(player.quit(), 0);
    EXPECT_EQ(kills, 4);
    EXPECT_GT(levels, 0);
    EXPECT_GE(storedTwice.load(), 1) << "events stored, then not confirmed, are sent again";
    expectTheStoreHoldsTheFile(status["deviceId"]);
}

}  // namespace
