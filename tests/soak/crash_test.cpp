#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "tests/soak/recorded_wins.h"
#include "tests/soak/soak_settings.h"
#include "tests/support/headless_process.h"
#include "tests/support/temp_dir.h"

namespace {

using nlohmann::json;
using testing_support::HeadlessProcess;

// What the game had flushed: every key it listed that was not pending.
struct Flushed {
    std::map<std::string, json> values;
    static Flushed from(const json& prefs) {
        std::set<std::string> pending(prefs["pending"].begin(), prefs["pending"].end());
        Flushed flushed;
        for (const auto& entry : prefs["prefs"])
            if (!pending.count(entry["key"])) flushed.values[entry["key"]] = entry["value"];
        return flushed;
    }
    // A later listing's flushed values over these: a key pending in it keeps the flushed value
    // known from before (the save still holds that one, not the new player's default).
    void updateFrom(const Flushed& later) {
        for (const auto& [key, value] : later.values) values[key] = value;
    }
    int intOf(const std::string& key, int fallback) const {
        auto found = values.find(key);
        return found != values.end() && found->second.is_number_integer() ? found->second.get<int>() : fallback;
    }
};

struct KillFigures {
    int kills = 0;
    int killsMidCommand = 0;  // killed while it ran frames for a command not yet answered
    int killsAtStartUp = 0;   // killed in its first frames, while it writes the schedule
    int refusedFlushes = 0;   // kills after a flush the disk refused (the log may reuse its space)
    int levelsWon = 0;
    int levelsSkipped = 0;
    int highestLevel = 0;  // the furthest level played, 1-based
    long long lines = 0;
    int purchaseKills = 0;  // killed right after the commit of a purchase in the shop
    int coinsLost = 0;      // coins a purchase took without its item, over every such kill
};

// The coin items of the shipped catalogue (the first character's outfits), and how the shop's
// rows page to them: a row opens on the stored selection and wraps after its last item.
struct CoinItem {
    const char* row;       // the shop row, paged with its Next button
    int index;             // the item's place in the row
    int rowSize;
    const char* selected;  // the row's stored selection (absent: the first item)
    const char* unlocked;  // the item's unlocked flag in the save
    int price;
    int pagesFrom(int selection) const { return (index - selection + rowSize) % rowSize; }
};
const CoinItem kCoinItems[] = {
    {"Stick Row", 1, 5, "curentStick_0", "UnlockedStick__1", 150},
    {"Outfit Row", 1, 4, "curentOutfit_0", "UnlockedOutfit_0_1", 200},
    {"Stick Row", 3, 5, "curentStick_0", "UnlockedStick__3", 400},
    {"Outfit Row", 3, 4, "curentOutfit_0", "UnlockedOutfit_0_3", 500},
};

struct Killed {};

// The files kept beside the save, as a restarted game finds them: the schedule is never
// emptied once written, and every analytics line is whole and none goes missing.
class KeptFiles {
public:
    explicit KeptFiles(const std::filesystem::path& dir) : dir_(dir) {}

    // The remote values the game copies into its save come from this document.
    void writeRemoteConfig() const {
        std::ofstream(dir_ / "remote-config.json") << kRemoteConfig.dump();
    }
    void check(int kill) {
        const auto schedule = dir_ / "notifications.json";
        if (std::filesystem::exists(schedule)) {
            std::ifstream in(schedule);
            json doc = json::parse(in, nullptr, false);
            ASSERT_TRUE(doc.is_object() && doc["scheduled"].is_array()) << "the schedule after kill " << kill;
            EXPECT_FALSE(doc["scheduled"].empty()) << "the schedule was emptied by kill " << kill;
            scheduleWritten_ = true;
        } else {
            EXPECT_FALSE(scheduleWritten_) << "the schedule was lost at kill " << kill;
        }
        std::ifstream in(dir_ / "analytics.jsonl");
        std::size_t lines = 0;
        for (std::string line; std::getline(in, line); ++lines)
            ASSERT_TRUE(json::accept(line)) << "a broken analytics line after kill " << kill << ": " << line;
        EXPECT_GE(lines, analyticsLines_) << "analytics lines lost at kill " << kill;
        analyticsLines_ = lines;
    }
    // A remote value copied into the save is the document's.
    static void checkRemoteValues(const std::map<std::string, json>& flushed, int kill) {
        for (const auto& [key, value] : kRemoteConfig.items()) {
            auto found = flushed.find(key);
            if (found != flushed.end()) {
                EXPECT_EQ(found->second, value) << key << " after kill " << kill;
            }
        }
    }

private:
    static inline const json kRemoteConfig = {{"config_test_string", "from the data folder"}, {"config_test_int", 7}};
    std::filesystem::path dir_;
    bool scheduleWritten_ = false;
    std::size_t analyticsLines_ = 0;
};

// One soak on one data folder, the game killed at a random protocol line and started again.
class CrashRun {
public:
    CrashRun(std::mt19937& random, const std::map<int, std::vector<autoplay::Shot>>& wins, KillFigures& figures,
             std::filesystem::path dir)
        : random_(random), wins_(wins), figures_(figures), dir_(std::move(dir)) {
        kept_.writeRemoteConfig();
    }
    // Called before each start: lets a test change the disk under the game.
    std::function<void(int kill)> beforeStart;

    void killAndRestart(int kills) {
        for (int kill = 0; kill < kills && !::testing::Test::HasFatalFailure(); ++kill) {
            startAndCheckTheSave();
            if (::testing::Test::HasFatalFailure()) return;
            linesLeft_ = std::uniform_int_distribution<int>(1, 300)(random_);
            try {
                while (true) playOneLevel();
            } catch (const Killed&) {
                ++figures_.kills;
            }
        }
        startAndCheckTheSave();
        if (game_) {
            EXPECT_EQ(game_->quit(), 0);
        }
        game_.reset();
    }

private:
    std::mt19937& random_;
    const std::map<int, std::vector<autoplay::Shot>>& wins_;
    KillFigures& figures_;
    std::filesystem::path dir_;
    KeptFiles kept_{dir_};
    std::optional<HeadlessProcess> game_;
    Flushed before_;           // what the game had flushed when it was killed
    Flushed known_;            // the last flushed value seen of every key, pending at the kill or not
    bool exactly_ = false;     // killed idle, right after saying so: the save must match it exactly
    const CoinItem* bought_ = nullptr;  // killed right after this purchase's commit
    int linesLeft_ = 0;

    // The save opens (none set aside as unreadable), holds what was flushed before the kill,
    // and the level the game then starts is the stored one.
    void startAndCheckTheSave() {
        kept_.check(figures_.kills);
        if (::testing::Test::HasFatalFailure()) return;
        if (beforeStart) beforeStart(figures_.kills);
        game_.emplace(dir_);
        // Now and then killed during start-up, while it replaces the reminders.
        if (figures_.kills > 0 && std::uniform_int_distribution<int>(0, 5)(random_) == 0) {
            game_->send("frames " + std::to_string(std::uniform_int_distribution<int>(1, 4)(random_)));
            EXPECT_TRUE(game_->kill());
            ++figures_.killsAtStartUp;
            exactly_ = false;  // its first frames may have flushed: progress only grows
            game_.emplace(dir_);
        }
        json prefs = game_->ask("prefs");
        for (const auto& item : std::filesystem::directory_iterator(dir_))
            ASSERT_FALSE(item.path().filename().string().starts_with("prefs.db.corrupt-"))
                << "the save was set aside after kill " << figures_.kills;
        Flushed now = Flushed::from(prefs);
        KeptFiles::checkRemoteValues(now.values, figures_.kills);
        if (bought_) {
            // The charge and the unlock are one commit: paid and owned, or neither.
            int coinsBefore = before_.intOf("PlayerCoins", 50);
            bool owned = now.intOf(bought_->unlocked, 0) == 1;
            int paid = coinsBefore - now.intOf("PlayerCoins", 50);
            EXPECT_EQ(paid, owned ? bought_->price : 0) << bought_->unlocked << " after kill " << figures_.kills;
            if (paid > 0 && !owned) figures_.coinsLost += paid;
            for (const auto& [key, value] : before_.values) {
                if (key == "PlayerCoins" || key.starts_with("Unlocked") || key.starts_with("curent")) continue;
                EXPECT_EQ(now.values.count(key) ? now.values.at(key) : json(), value) << key << " after a purchase kill";
            }
            bought_ = nullptr;
        } else if (exactly_) {
            for (const auto& [key, value] : before_.values) {
                auto found = now.values.find(key);
                ASSERT_TRUE(found != now.values.end()) << key << " was flushed before kill " << figures_.kills;
                EXPECT_EQ(found->second, value) << key << " after kill " << figures_.kills;
            }
        } else {
            // Killed while it played on: progress only grows from what was flushed. A key the
            // disk refused (pending at the kill) grows from the value flushed before it.
            for (const auto& [key, value] : known_.values) {
                if (key.starts_with("LevelUnlocked_") && value == 1) {
                    EXPECT_EQ(now.intOf(key, 0), 1) << key << " after kill " << figures_.kills;
                }
            }
            EXPECT_GE(now.intOf("Level_", 0), known_.intOf("Level_", 0)) << "after kill " << figures_.kills;
            EXPECT_GE(now.intOf("PlayerCoins", 50), known_.intOf("PlayerCoins", 50)) << "after kill " << figures_.kills;
        }
        known_ = now;
        // Play starts the highest unlocked level.
        stored_ = 0;
        for (const auto& [key, value] : now.values)
            if (key.starts_with("LevelUnlocked_") && value == 1) stored_ = std::max(stored_, std::stoi(key.substr(14)));
        game_->ask("ads fill 0");  // the soak test covers the ads; here they would only cover the course
        firstLevel_ = true;
    }
    int stored_ = 0;  // the level Play must start
    bool firstLevel_ = false;

    // Every command goes through here: at the chosen line the game is killed, idle after it
    // answered what it had flushed, or while it runs frames for a command not answered yet.
    json run(const std::string& line) {
        ++figures_.lines;
        if (--linesLeft_ <= 0) {
            json prefs = game_->ask("prefs");
            if (!prefs["flushError"].is_null()) ++figures_.refusedFlushes;
            before_ = Flushed::from(prefs);
            known_.updateFrom(before_);
            exactly_ = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
            if (!exactly_) {
                game_->send("seconds 20");
                ++figures_.killsMidCommand;
            }
            EXPECT_TRUE(game_->kill()) << "the game had ended before the kill";
            game_.reset();
            throw Killed{};
        }
        return game_->ask(line);
    }

    template <class Done>
    json waitFor(const char* what, Done done, const char* step = "frames 15") {
        json now;
        for (int polls = 0; polls < 400; ++polls) {
            now = run("state");
            if (done(now)) return now;
            run(step);
        }
        ADD_FAILURE() << "never came: " << what << "; " << now.dump();
        throw Killed{};
    }
    bool tapWhenFree(const std::string& path) {
        json now, answer;
        for (int attempt = 0; attempt < 20; ++attempt) {
            now = run("state");
            for (const auto& overlay : now["menu"]["overlays"]) {
                if (overlay == "RATEUS") run("tap RATEUS/Box/Later");
                if (overlay == "ALERT") run("tap ALERT/Box/OK");
            }
            // The gift meter filled: its screen comes before the level-complete one's Next.
            if (now["menu"]["screen"] == "Gift") run("tap Gift/No Thanks");
            answer = run("tap " + path);
            if (answer.value("ok", false)) return true;
            run("seconds 0.5");
        }
        ADD_FAILURE() << "cannot tap " << path << ": " << answer.dump() << "; menu " << now["menu"].dump()
                      << " after kill " << figures_.kills;
        return false;
    }

    // A level the recorded shots missed is skipped for a rewarded ad, the network made to
    // deliver for it; tried again when even that fails.
    void skipTheLevel() {
        for (const char* line : {"ads fill 1", "ads latency 0", "ads showfail 0", "ads user watch"}) run(line);
        json after;
        for (int ask = 0; ask < 5; ++ask) {
            if (!tapWhenFree("FAIL/Box/Skip")) break;
            waitFor("the skip's ad to end", [](const json& s) {
                return s["ads"]["rewardPending"] == false && s["ads"]["showing"].is_null();
            }, "seconds 1");
            run("seconds 1");
            after = run("state");
            if (after["menu"]["screen"] == "GAMEEND") break;
            run("seconds 2");  // a request the network could not fill loads the next ad
        }
        run("ads fill 0");
        if (after["menu"]["screen"] == "GAMEEND") {
            ++figures_.levelsSkipped;
            EXPECT_TRUE(tapWhenFree("GAMEEND/Box/Next"));
        } else {
            EXPECT_TRUE(tapWhenFree("FAIL/Box/Restart"));
        }
    }

    // From the level-complete screen home, to the shop, and a coin item the balance pays
    // for, bought with the game set to die right after its next commit to the save.
    void buyAndBeKilled() {
        json prefs = run("prefs");
        Flushed flushed = Flushed::from(prefs);
        int coins = flushed.intOf("PlayerCoins", 50);
        const CoinItem* item = nullptr;
        for (const CoinItem& candidate : kCoinItems)
            if (!item && flushed.intOf(candidate.unlocked, 0) != 1 && coins >= candidate.price) item = &candidate;
        if (!item) return;
        EXPECT_TRUE(tapWhenFree("GAMEEND/Box/Home"));
        waitFor("the main menu", [](const json& s) {
            return s["scene"] == "MenuScene" && s["menu"].is_object() && s["menu"]["screen"] == "MAINMENU";
        }, "seconds 0.5");
        EXPECT_TRUE(tapWhenFree("MAINMENU/Shop"));
        int selection = 0;  // flushed or not, as the shop reads it
        json now = run("prefs");
        for (const auto& entry : now["prefs"])
            if (entry["key"] == item->selected && entry["value"].is_number_integer()) selection = std::max(0, entry["value"].get<int>());
        int pages = item->pagesFrom(selection);
        for (int page = 0; page < pages; ++page)
            EXPECT_TRUE(tapWhenFree(std::string("SHOP/Customization Panel/") + item->row + "/Next"));
        // Paging stores the selection of an owned item: that is flushed before the purchase.
        before_ = Flushed::from(run("prefs"));
        if (!run("kill-after-commits 1").value("ok", false)) return;
        ++figures_.lines;
        game_->send("tap SHOP/Customization Panel/Buy Coins");
        try {
            game_->answer();
            ADD_FAILURE() << "the purchase of " << item->unlocked << " answered: it made no commit";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("killed by signal 9"), std::string::npos) << e.what();
        }
        game_.reset();
        bought_ = item;
        exactly_ = false;
        ++figures_.purchaseKills;
        throw Killed{};
    }

    static bool isWaitingForAPutt(const json& s) {
        return s["ball"].is_object() && s["ball"]["state"] == "Idle" && s["gameOver"] == false && s["menu"]["screen"].is_null();
    }
    json waitForTheShotToEnd() {
        return waitFor("the shot to end", [](const json& s) {
            return s["menu"]["screen"] == "GAMEEND" || s["menu"]["screen"] == "FAIL" || isWaitingForAPutt(s);
        });
    }
    // The softest putt that is a shot on this course's view (a pull under the threshold is
    // none): charges from low up until the drag makes one.
    void puttWeakly() {
        run("frames 45");
        for (double power : {0.08, 0.12, 0.16, 0.24, 0.32, 0.48})
            if (run("putt 0 " + std::to_string(power)).value("ok", false)) return;
        ADD_FAILURE() << "no weak putt made a shot";
    }

    void playOneLevel() {
        if (firstLevel_) {
            waitFor("the main menu", [](const json& s) { return s["menu"].is_object() && s["menu"]["currentState"] == "MAINMENU"; },
                    "seconds 0.5");
            EXPECT_TRUE(tapWhenFree("MAINMENU/Play"));
        }
        json level = waitFor("a level to start", [](const json& s) {
            return s["scene"] == "Gameplay" && s["level"].is_object() && s["menu"]["screen"].is_null();
        });
        int slot = level["level"]["slot"];
        figures_.highestLevel = std::max(figures_.highestLevel, slot + 1);
        if (firstLevel_) {
            EXPECT_EQ(slot, stored_) << "the level Play started after kill " << figures_.kills;
        }
        firstLevel_ = false;
        auto recorded = wins_.find(slot);
        ASSERT_NE(recorded, wins_.end());
        for (const autoplay::Shot& shot : recorded->second) {
            json ready = waitFor("the ball to wait for a putt", [](const json& s) {
                return s["gameOver"] == true || (s["ball"].is_object() && s["ball"]["state"] == "Idle" &&
                                                 s["level"]["preview"] == false);
            });
            if (ready["gameOver"] == true) break;
            run("frames 45");
            run("putt " + std::to_string(shot.angleDegrees) + " " + std::to_string(shot.power));
        }
        json end = waitForTheShotToEnd();
        // Shots left after the recorded ones (played after other levels they can miss): now
        // and then played out weakly to the out-of-shots screen, so the game goes on past a
        // level they always miss here.
        for (int weak = 0; isWaitingForAPutt(end) && weak < 8 && std::uniform_int_distribution<int>(0, 2)(random_) > 0; ++weak) {
            puttWeakly();
            end = waitForTheShotToEnd();
        }
        if (end["menu"]["screen"] == "GAMEEND") {
            ++figures_.levelsWon;
            if (std::uniform_int_distribution<int>(0, 3)(random_) == 0) buyAndBeKilled();
            EXPECT_TRUE(tapWhenFree("GAMEEND/Box/Next"));
        } else if (end["menu"]["screen"] == "FAIL") {
            skipTheLevel();
        } else {
            // Shots left but the recorded ones played: the HUD's restart shows only while the
            // ball rolls, the pause screen's restarts the level.
            EXPECT_TRUE(tapWhenFree("HUD/Controls/Pause"));
            EXPECT_TRUE(tapWhenFree("PAUSED/Box/Restart"));
        }
    }
};

// The real game killed with SIGKILL at random protocol lines of a soak and started again on
// the same data folder, many times: the save always opens, nothing it had flushed is lost,
// and play goes on from the stored level. MINIGOLF_SOAK=long kills it hundreds of times.
TEST(CrashSafety, KilledAtRandomLinesTheSaveOpensAndKeepsWhatWasFlushed) {
    signal(SIGPIPE, SIG_IGN);
    auto wins = soak::recordedWins();
    std::mt19937 random(soak::seed());
    KillFigures figures;
    {
        testing_support::TempDir dir;
        CrashRun run(random, wins, figures, dir.path());
        run.killAndRestart(soak::kills());
    }
    std::cout << "crash: " << figures.kills << " kills (" << figures.killsMidCommand << " mid-command, "
              << figures.killsAtStartUp << " more at start-up), "
              << figures.levelsWon << " levels won, " << figures.levelsSkipped << " skipped, up to level "
              << figures.highestLevel << ", " << figures.lines << " protocol lines; " << figures.purchaseKills
              << " kills right after a purchase's commit, " << figures.coinsLost << " coins lost\n";
    EXPECT_EQ(figures.kills, soak::kills());
    EXPECT_EQ(figures.coinsLost, 0);
    EXPECT_GT(figures.levelsWon, 0);
}

// A purchase is one commit: the game killed right after the first commit its Buy makes has
// taken the coins and given the item, both or neither. Each coin item of the shop, and a ball
// of the in-level ball shop (released by the gift meter in the save).
TEST(CrashSafety, KilledRightAfterAPurchasesFirstCommitTheItemIsPaidAndOwned) {
    signal(SIGPIPE, SIG_IGN);
    struct Road {
        std::string item;
        std::vector<std::string> toTheItem;
        std::string buy;
        std::string unlocked;
        int price;
    };
    std::vector<Road> roads;
    for (const CoinItem& item : kCoinItems) {
        Road road{item.unlocked, {"tap MAINMENU/Shop"}, "SHOP/Customization Panel/Buy Coins", item.unlocked, item.price};
        for (int page = 0; page < item.pagesFrom(0); ++page)
            road.toTheItem.push_back(std::string("tap SHOP/Customization Panel/") + item.row + "/Next");
        roads.push_back(road);
    }
    roads.push_back({"ball 2 in a level",
                     {"tap MAINMENU/Play", "seconds 16", "tap HUD/Controls/Shop", "tap GamePlayShop/Grid/Content/Ball 1"},
                     "GamePlayShop/Buy Coins",
                     "UnlockedBall__1",
                     100});
    for (const Road& road : roads) {
        SCOPED_TRACE(road.item);
        testing_support::TempDir dir;
        {
            engine::prefs::PreferenceStore save(dir.path() / "prefs.db");
            save.setInt("PlayerCoins", 1000);
            save.setInt("BallReadyToBuy__1", 1);
            save.flush();
        }
        HeadlessProcess game(dir.path());
        game.ask("ads fill 0");
        game.ask("seconds 3.5");
        for (const std::string& line : road.toTheItem) {
            json answer = game.ask(line);
            ASSERT_FALSE(answer.contains("error")) << line << ": " << answer.dump();
        }
        ASSERT_EQ(game.ask("kill-after-commits 1")["ok"], true);
        game.send("tap " + road.buy);
        EXPECT_THROW(game.answer(), std::runtime_error) << "killed at the purchase's commit";
        engine::prefs::PreferenceStore reopened(dir.path() / "prefs.db");
        EXPECT_EQ(reopened.getInt("PlayerCoins"), 1000 - road.price);
        EXPECT_EQ(reopened.getInt(road.unlocked), 1);
    }
}

// A small RAM disk of its own (mounting needs root: skipped otherwise), unmounted at the end.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& at, const char* size) : at_(at) {
        std::string command = "mount -t tmpfs -o size=" + std::string(size) + " minigolf-test '" + at.string() + "' 2>/dev/null";
        mounted_ = std::system(command.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) std::system(("umount '" + at_.string() + "'").c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }

    // Fills every byte left (the bytes still free after, 0 on success), or gives them back.
    std::uintmax_t fill() const {
        {
            std::ofstream filler(at_ / "filler", std::ios::binary | std::ios::app);
            const std::string block(512, 'f');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
        }
        return std::filesystem::space(at_).available;
    }
    void empty() const { std::filesystem::remove(at_ / "filler"); }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

// The same kills on a data folder whose disk is full for stretches of the run: writes fail,
// and still nothing flushed is lost and no kept file is emptied.
TEST(CrashSafety, OnAFullDiskNothingKeptIsLostOrEmptied) {
    signal(SIGPIPE, SIG_IGN);
    testing_support::TempDir dir;
    SmallDisk disk(dir.path(), "4m");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small disk needs root";
    auto wins = soak::recordedWins();
    std::mt19937 random(soak::seed() + 1);
    KillFigures figures;
    int fullStarts = 0;
    {
        CrashRun run(random, wins, figures, dir.path());
        // Full from the third start on, every other stretch of three starts.
        run.beforeStart = [&](int kill) {
            if (kill >= 2 && (kill / 3) % 2 == 0) {
                EXPECT_EQ(disk.fill(), 0u);
                ++fullStarts;
            } else {
                disk.empty();
            }
        };
        run.killAndRestart(std::max(12, soak::kills() / 5));
    }
    std::cout << "crash on a full disk: " << figures.kills << " kills (" << fullStarts << " starts on a full disk, "
              << figures.refusedFlushes << " after a refused flush), " << figures.levelsWon << " levels won, "
              << figures.lines << " protocol lines\n";
    EXPECT_GT(fullStarts, 0);
}

// Two games started at once on one data folder: one plays, the other refuses to start, so
// nothing the first earns is overwritten; a game killed outright leaves no lock behind.
TEST(CrashSafety, TwoGamesOnOneFolderOneRefusesAndNothingEarnedIsLost) {
    signal(SIGPIPE, SIG_IGN);
    testing_support::TempDir dir;
    std::optional<HeadlessProcess> games[2];
    games[0].emplace(dir.path());
    games[1].emplace(dir.path());
    int playing = -1;
    for (int i = 0; i < 2; ++i) {
        try {
            games[i]->ask("prefs");
            playing = i;
        } catch (const std::runtime_error& stopped) {
            EXPECT_NE(std::string(stopped.what()).find("exit status 1"), std::string::npos) << stopped.what();
            games[i].reset();
        }
    }
    ASSERT_NE(playing, -1);
    ASSERT_FALSE(games[1 - playing]) << "both games started on one folder";
    HeadlessProcess& game = *games[playing];
    // It earns: level 1 won through the menus, 100 coins over the 50 a new player has.
    auto wins = soak::recordedWins();
    auto waitFor = [&](auto done) {
        for (int polls = 0; polls < 400; ++polls) {
            json now = game.ask("state");
            if (done(now)) return now;
            game.ask("frames 15");
        }
        ADD_FAILURE() << "timed out";
        return json();
    };
    game.ask("ads fill 0");
    waitFor([](const json& s) { return s["menu"].is_object() && s["menu"]["currentState"] == "MAINMENU"; });
    ASSERT_EQ(game.ask("tap MAINMENU/Play")["ok"], true);
    for (const autoplay::Shot& shot : wins.at(0)) {
        json ready = waitFor([](const json& s) {
            return s["menu"]["screen"] == "GAMEEND" ||
                   (s["ball"].is_object() && s["ball"]["state"] == "Idle" && s["level"]["preview"] == false);
        });
        if (ready["menu"]["screen"] == "GAMEEND") break;
        game.ask("frames 45");
        game.ask("putt " + std::to_string(shot.angleDegrees) + " " + std::to_string(shot.power));
    }
    waitFor([](const json& s) { return s["menu"]["screen"] == "GAMEEND"; });
    Flushed earned = Flushed::from(game.ask("prefs"));
    EXPECT_EQ(earned.intOf("PlayerCoins", 0), 150);
    // A third game while it plays is refused too, and the save keeps every coin.
    {
        HeadlessProcess third(dir.path());
        EXPECT_EQ(third.exitCode(), 1);
    }
    EXPECT_TRUE(game.kill());
    HeadlessProcess after(dir.path());
    EXPECT_EQ(Flushed::from(after.ask("prefs")).intOf("PlayerCoins", 0), 150) << "and the kill left no lock";
    EXPECT_EQ(after.quit(), 0);
}

}  // namespace
