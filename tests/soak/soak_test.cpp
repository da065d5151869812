#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "app/game_app.h"
#include "app/headless.h"
#include "app/putt.h"
#include "game/ads/ad_controller.h"
#include "game/flow/game_end_menu_listener.h"
#include "tests/soak/recorded_wins.h"
#include "tests/soak/soak_settings.h"
#include "tests/support/temp_dir.h"
#include "tools/autoplay/autoplay.h"
#include "tools/autoplay/shot_driver.h"

namespace {

using nlohmann::json;

// Every outcome a rewarded request can end in, counted as the controller announces it.
struct RewardOutcomes {
    std::atomic<int> paid{0};
    std::atomic<int> cancelled{0};
    std::atomic<int> missing{0};
    // The events of each launch's world (the world goes first, with its subscribers).
    void listenIn(engine::World& world) {
        AdController::gaveRewardMethod.in(world).add(this, [this] { ++paid; });
        AdController::cancelRewardedAdMethod.in(world).add(this, [this] { ++cancelled; });
        AdController::noRewardedVideoMethod.in(world).add(this, [this] { ++missing; });
    }
    int total() const { return paid + cancelled + missing; }
};

struct Figures {
    int levelsPlayed = 0;
    int rewardedRequests = 0;
    int rewardsPaid = 0;
    int adsShown = 0;
    int giftsClaimed = 0;
    int levelsSkipped = 0;  // for a rewarded ad, after the recorded shots missed
    // The moves that find a won level paid twice, a reward thrown away, a dead end:
    int winDelayTaps = 0;     // HUD buttons tapped between the ball dropping in and the screen
    int pressesUnderAds = 0;  // presses on a visible button's place while an ad card covers it
    int backKeys = 0;         // the back key at a random moment (under ads included)
    int secondFingers = 0;    // a second finger pressed, moved and lifted during an aim
};

// One install played from its first start through the menus, the ad network misbehaving at
// random; what the events paid is tallied beside the game's own balance.
class SoakRun {
public:
    SoakRun(std::mt19937& random, const std::map<int, std::vector<autoplay::Shot>>& wins, Figures& figures)
        : random_(random), wins_(wins), figures_(figures) {
        launch();
    }

    void play(int levels) {
        run("seconds 3.5");
        waitFor("the main menu", [](const json& s) { return s["menu"]["currentState"] == "MAINMENU"; });
        ASSERT_TRUE(tapWhenFree("MAINMENU/Play")) << lastTapError_;
        for (int played = 0; played < levels; ++played) {
            unsettleTheAdNetwork();
            int slot = enterTheLevel();
            ASSERT_GE(slot, 0) << "level " << played + 1 << " of the pass never started";
            winTheLevel(slot);
            if (::testing::Test::HasFatalFailure()) return;
            ++figures_.levelsPlayed;
            if (chance(0.7)) askForTheBonus();
            if (::testing::Test::HasFatalFailure()) return;
            leaveTheLevel(played + 1 == levels);
        }
    }

    // The balance and the unlocks as the save holds them after a restart on the same folder.
    void checkTheSave() {
        launch();
        json prefs = run("prefs");
        std::set<int> unlocked;
        int coins = -1;
        for (const auto& entry : prefs["prefs"]) {
            std::string key = entry["key"];
            if (key.rfind("LevelUnlocked_", 0) == 0 && entry["value"] == 1) unlocked.insert(std::stoi(key.substr(14)));
            if (key == "PlayerCoins") coins = entry["value"];
        }
        EXPECT_EQ(coins, expectedCoins_) << "50 to start, " << GameEndMenuListener::levelReward << " an opening of the level-complete screen, "
                                         << GameEndMenuListener::bonusReward << " a paid rewarded ad";
        std::set<int> earned;
        for (int slot = 0; slot <= std::min(highestWon_ + 1, 99); ++slot) earned.insert(slot);
        std::string extra, missing;
        for (int slot : unlocked)
            if (!earned.count(slot)) extra += " " + std::to_string(slot);
        for (int slot : earned)
            if (!unlocked.count(slot)) missing += " " + std::to_string(slot);
        EXPECT_EQ(unlocked, earned) << "unlocked but not earned:" << extra << "; earned but not unlocked:" << missing;
    }

private:
    std::mt19937& random_;
    const std::map<int, std::vector<autoplay::Shot>>& wins_;
    Figures& figures_;
    RewardOutcomes outcomes_;
    testing_support::TempDir dir_;
    engine::VirtualClock clock_;
    std::unique_ptr<app::GameApp> game_;
    std::unique_ptr<app::HeadlessSession> session_;
    int expectedCoins_ = 50;
    int highestWon_ = -1;
    bool adWasShowing_ = false;
    std::string lastTapError_;
    std::string lastScreen_;

    void launch() {
        session_.reset();
        game_.reset();
        app::Options options;
        options.contentDir = MINIGOLF_CONTENT_DIR;
        options.dataDir = dir_.path();
        game_ = std::make_unique<app::GameApp>(options, clock_);
        outcomes_.listenIn(game_->world());
        ASSERT_TRUE(game_->start());
        session_ = std::make_unique<app::HeadlessSession>(*game_, clock_);
    }
    json run(const std::string& line) { return session_->execute(line); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }
    bool tap(const std::string& path) {
        json answer = run("tap " + path);
        if (!answer.value("ok", false)) lastTapError_ = path + ": " + answer.dump();
        return answer.value("ok", false);
    }

    void unsettleTheAdNetwork() {
        static const char* kUsers[] = {"watch", "watch", "close", "fail"};
        std::ostringstream fill, latency, showFail, duplicates;
        fill << "ads fill " << (chance(0.25) ? 0.0 : 1.0);
        latency << "ads latency " << std::uniform_int_distribution<int>(0, 12)(random_);
        showFail << "ads showfail " << (chance(0.2) ? 1.0 : 0.0);
        duplicates << "ads duplicates " << (chance(0.3) ? 0.5 : 0.0);
        for (const std::string& line : {fill.str(), latency.str(), showFail.str(), duplicates.str(),
                                        std::string("ads user ") + kUsers[random_() % 4]})
            ASSERT_EQ(run(line), (json{{"ok", true}})) << line;
    }

    // Runs the game until `done` holds, answering what comes in between as a player would.
    template <class Done>
    json waitFor(const char* what, Done done, double seconds = 120.0) {
        json now;
        for (double waited = 0.0; waited <= seconds; waited += 0.25) {
            now = run("state");
            noteTheScreen(now);
            bool showing = now["ads"].is_object() && !now["ads"]["showing"].is_null();
            if (showing && !adWasShowing_) ++figures_.adsShown;
            adWasShowing_ = showing;
            if (showing && chance(0.25)) pressUnderTheCard(now);
            if (chance(showing ? 0.1 : 0.02)) {
                run("back");
                ++figures_.backKeys;
            }
            bool quitDialog = now["menu"].is_object() && now["menu"]["screen"] == "QUIT";
            if (!showing && !quitDialog && done(now)) return now;
            if (!showing) answerInterruptions(now);
            run("seconds 0.25");
        }
        ADD_FAILURE() << "waited " << seconds << " s of game time for " << what << "; the state: " << now.dump();
        return now;
    }
    // A tap on a button that an ad or an overlay opening a moment later may cover: what
    // covers it is waited out or answered, and the tap tried again.
    bool tapWhenFree(const std::string& path) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            waitFor("the screen to be free", [](const json& s) { return s["menu"]["overlays"].empty(); });
            if (tap(path)) return true;
            run("seconds 0.5");
        }
        return false;
    }

    // The level-complete screen pays the level's coins each time it opens (again after the
    // gift screen too).
    void noteTheScreen(const json& now) {
        const json& menu = now["menu"];
        std::string screen = menu.is_object() && menu["screen"].is_string() ? menu["screen"].get<std::string>() : "";
        if (screen == "GAMEEND" && lastScreen_ != "GAMEEND") expectedCoins_ += GameEndMenuListener::levelReward;
        lastScreen_ = screen;
    }
    // A finger on a button the ad card covers: the card takes it (its own close is left
    // alone, the simulated user closes the ad).
    void pressUnderTheCard(const json& now) {
        std::vector<json> under;
        for (const auto& button : now["buttons"])
            if (button["path"].get<std::string>().find("Ad Card") == std::string::npos) under.push_back(button);
        if (under.empty()) return;
        const json& r = under[random_() % under.size()]["rect"];
        std::ostringstream at;
        at << r["x"].get<double>() + r["w"].get<double>() / 2 << " " << r["y"].get<double>() + r["h"].get<double>() / 2;
        run("pointer down " + at.str());
        run("frames 2");
        run("pointer up");
        ++figures_.pressesUnderAds;
    }
    // Between the ball dropping in and the level-complete screen: every HUD button still
    // shown, in a random order. A won level stays won, paid once.
    void tapThroughTheWinDelay() {
        json now = run("state");
        if (!now["menu"]["screen"].is_null()) return;
        std::vector<std::string> hud;
        for (const auto& button : now["buttons"])
            if (button["path"].get<std::string>().rfind("HUD/", 0) == 0) hud.push_back(button["path"]);
        std::shuffle(hud.begin(), hud.end(), random_);
        for (const std::string& path : hud) {
            run("pointer down " + centreOf(now, path));
            run("frames 1");
            run("pointer up");
            run("frames 1");
            ++figures_.winDelayTaps;
        }
    }
    // A resting ball still settles by a hair on the course under an aim.
    static double distance(const json& a, const json& b) {
        double sum = 0.0;
        for (int axis = 0; axis < 3; ++axis) sum += std::pow(a[axis].get<double>() - b[axis].get<double>(), 2);
        return std::sqrt(sum);
    }
    static std::string centreOf(const json& now, const std::string& path) {
        std::ostringstream at;
        for (const auto& button : now["buttons"])
            if (button["path"] == path) {
                const json& r = button["rect"];
                at << r["x"].get<double>() + r["w"].get<double>() / 2 << " " << r["y"].get<double>() + r["h"].get<double>() / 2;
            }
        return at.str();
    }
    // The recorded shot with a second finger pressed, moved and lifted while the first one
    // holds the aim: the second finger must neither move nor release the aim.
    autoplay::Settled puttWithASecondFinger(autoplay::ShotDriver& driver, const autoplay::Shot& shot, std::string* error) {
        auto drag = app::puttDrag(game_->world(), shot.angleDegrees, shot.power, error);
        if (!drag) return driver.status();
        auto point = [](glm::vec2 p) {
            std::ostringstream at;
            at << p.x << " " << p.y;
            return at.str();
        };
        glm::vec2 screen = game_->world().screenSize();
        glm::vec2 other{screen.x * 0.3f, screen.y * 0.35f};
        run("pointer down " + point(drag->press));
        run("frames 1");
        run("pointer move " + point(drag->pull));
        run("frames 1");
        json aiming = run("state");
        int shotsBefore = aiming["shotsLeft"].is_number() ? aiming["shotsLeft"].get<int>() : -1;
        EXPECT_TRUE(run("pointer down " + point(other) + " 1").value("ok", false));
        run("frames 1");
        run("pointer move " + point(other + glm::vec2(60.0f, 90.0f)) + " 1");
        run("frames 1");
        run("pointer up 1");
        run("frames 2");
        json held = run("state");
        EXPECT_EQ(held["ball"]["state"], "Touched") << "the second finger's lift let the putt go";
        EXPECT_LT(distance(held["ball"]["position"], aiming["ball"]["position"]), 0.01) << "the ball moved under the aim";
        EXPECT_EQ(held["shotsLeft"], shotsBefore) << "a shot counted before the first finger lifted";
        run("pointer up");
        ++figures_.secondFingers;
        autoplay::Settled settled = driver.settle();
        EXPECT_TRUE(settled.outcome == autoplay::Outcome::Won || settled.shotsLeft == shotsBefore - 1)
            << "the first finger's lift is the one shot";
        return settled;
    }
    void answerInterruptions(const json& now) {
        if (now["menu"]["screen"] == "QUIT") tap("QUIT/Box/No");  // a back key at a random moment
        for (const auto& overlay : now["menu"]["overlays"]) {
            if (overlay == "RATEUS") tap("RATEUS/Box/Later");
            if (overlay == "ALERT") tap("ALERT/Box/OK");
        }
        if (now["scene"] == "Cutscene")
            for (const auto& button : now["buttons"]) {
                std::string path = button["path"];
                if (path.size() > 18 && path.compare(path.size() - 18, 18, "/Skip Control/Skip") == 0) tap(path);
            }
    }

    int enterTheLevel() {
        json now = waitFor("a level to start", [](const json& s) {
            return s["scene"] == "Gameplay" && s["level"].is_object() && s["menu"]["screen"].is_null() &&
                   s["shotsLeft"].is_number();
        });
        return now["level"]["slot"].is_number() ? now["level"]["slot"].get<int>() : -1;
    }

    autoplay::Outcome playTheShots(const std::vector<autoplay::Shot>& shots, int slot) {
        autoplay::ShotDriver driver(*session_);
        autoplay::Settled settled = driver.settle();
        for (const autoplay::Shot& shot : shots) {
            if (settled.outcome != autoplay::Outcome::Ready) break;
            waitFor("the ad over the level to close", [](const json&) { return true; });
            std::string error;
            settled = chance(0.25) ? puttWithASecondFinger(driver, shot, &error) : driver.playAndSettle(shot, &error);
            EXPECT_TRUE(error.empty()) << "level " << slot + 1 << ": " << error;
        }
        if (settled.outcome == autoplay::Outcome::Won && chance(0.5)) tapThroughTheWinDelay();
        return settled.outcome;
    }

    // The softest putt that is a shot on this course's view (a pull under the threshold is
    // none): charges from low up until the drag makes one.
    autoplay::Outcome puttWeakly() {
        autoplay::ShotDriver driver(*session_);
        autoplay::Settled settled = driver.settle();
        for (double power : {0.08, 0.12, 0.16, 0.24, 0.32, 0.48}) {
            if (settled.outcome != autoplay::Outcome::Ready) break;
            waitFor("the ad over the level to close", [](const json&) { return true; });
            std::string error;
            settled = driver.playAndSettle(autoplay::Shot{0.0, power}, &error);
            if (error.empty()) return settled.outcome;
            EXPECT_EQ(error, "the drag made no shot");
        }
        return settled.outcome;
    }

    // The recorded shots win on a fresh game. Played after other levels, the physics does not
    // always retrace them (the course amplifies the smallest difference). A level they miss is
    // played out to the out-of-shots screen and skipped there for a rewarded ad, the way a
    // stuck player would; the ad network is made to deliver after the first refusal.
    void winTheLevel(int slot) {
        auto recorded = wins_.find(slot);
        ASSERT_NE(recorded, wins_.end()) << "no recorded win for level " << slot + 1;
        autoplay::Outcome outcome = playTheShots(recorded->second, slot);
        for (int weak = 0; outcome == autoplay::Outcome::Ready && weak < 8; ++weak) outcome = puttWeakly();
        if (outcome != autoplay::Outcome::Won) {
            ASSERT_EQ(outcome, autoplay::Outcome::Lost) << "level " << slot + 1;
            waitFor("the out-of-shots screen", [](const json& s) { return s["menu"]["screen"] == "FAIL"; });
            bool skipped = false;
            for (int ask = 0; ask < 20 && !skipped; ++ask) {
                if (ask == 1)
                    for (const char* line : {"ads fill 1", "ads latency 0", "ads showfail 0", "ads user watch"}) run(line);
                if (ask > 0) run("seconds 5");  // a request the network could not fill loads the next ad
                waitFor("the out-of-shots screen", [](const json& s) {
                    return s["menu"]["screen"] == "FAIL" && s["menu"]["overlays"].empty();
                });
                skipped = rewardedRequest("FAIL/Box/Skip");
            }
            ASSERT_TRUE(skipped) << "level " << slot + 1 << " was neither won nor skipped";
            ++figures_.levelsSkipped;
        }
        highestWon_ = std::max(highestWon_, slot);
        json end = settleOnTheLevelEnd("the level-complete screen");
        EXPECT_EQ(end["coins"], expectedCoins_) << "after level " << slot + 1;
    }

    // The level-complete screen with nothing over it. What pops up over it a moment after it
    // opens is answered first: the rating prompt, an alert, the gift screen of a full meter.
    json settleOnTheLevelEnd(const char* what) {
        auto settled = [](const json& s) {
            return (s["menu"]["screen"] == "GAMEEND" && s["menu"]["overlays"].empty()) || s["menu"]["screen"] == "Gift";
        };
        json now;
        for (int round = 0; round < 6 && !::testing::Test::HasFatalFailure(); ++round) {
            now = waitFor(what, settled);
            if (now["menu"]["screen"] == "Gift") {
                answerTheGift();
                continue;
            }
            run("seconds 1");
            now = waitFor(what, settled);
            if (now["menu"]["screen"] == "GAMEEND") return now;
        }
        ADD_FAILURE() << what << " never settled: " << now.dump();
        return now;
    }

    // A gift ball for a rewarded ad, or no thanks.
    void answerTheGift() {
        if (chance(0.5)) {
            if (rewardedRequest("Gift/Claim")) ++figures_.giftsClaimed;
            waitFor("the gift screen to settle", [](const json& s) {
                return s["menu"]["screen"] != "Gift" || s["menu"]["overlays"].empty();
            });
        }
        json now = run("state");
        if (now["menu"]["screen"] == "Gift") {
            EXPECT_TRUE(tap("Gift/No Thanks")) << lastTapError_;
        }
    }

    // One rewarded request from a button, and exactly one outcome for it, late and doubled
    // callbacks included. True when it paid.
    bool rewardedRequest(const std::string& button) {
        int before = outcomes_.total();
        int paidBefore = outcomes_.paid;
        if (!tap(button)) return false;
        ++figures_.rewardedRequests;
        waitFor("the rewarded request's outcome", [&](const json& s) {
            return outcomes_.total() > before && s["ads"]["rewardPending"] == false;
        });
        run("seconds 3");  // room for a duplicate or late callback to do harm
        EXPECT_EQ(outcomes_.total(), before + 1) << button << ": paid " << outcomes_.paid << ", cancelled "
                                                 << outcomes_.cancelled << ", missing " << outcomes_.missing;
        if (outcomes_.paid == paidBefore) return false;
        ++figures_.rewardsPaid;
        return true;
    }

    void askForTheBonus() {
        if (rewardedRequest("GAMEEND/Box/Bonus")) expectedCoins_ += GameEndMenuListener::bonusReward;
        json now = settleOnTheLevelEnd("the level-complete screen again");
        EXPECT_EQ(now["coins"], expectedCoins_);
    }

    void leaveTheLevel(bool last) {
        if (last) return;
        if (chance(0.15)) {
            ASSERT_TRUE(tapWhenFree("GAMEEND/Box/Home")) << lastTapError_;
            waitFor("the main menu", [](const json& s) {
                return s["scene"] == "MenuScene" && s["menu"]["currentState"] == "MAINMENU";
            });
            ASSERT_TRUE(tapWhenFree("MAINMENU/Play")) << lastTapError_;
        } else {
            ASSERT_TRUE(tapWhenFree("GAMEEND/Box/Next")) << lastTapError_;
        }
    }
};

// Levels won through the menus while the ad network fails to fill, loads slowly, fails to
// show, closes early and calls back twice: the balance is what the events paid, every
// rewarded request had one outcome, the save holds the unlocks the wins earned.
// MINIGOLF_SOAK=long plays all 100 levels three times.
TEST(Soak, LevelsThroughTheMenusWithAnUnreliableAdNetwork) {
    auto wins = soak::recordedWins();
    std::mt19937 random(soak::seed());
    Figures figures;
    for (int pass = 0; pass < soak::passes(); ++pass) {
        SoakRun run(random, wins, figures);
        run.play(soak::levelsPerPass());
        if (HasFatalFailure()) break;
        run.checkTheSave();
    }
    std::cout << "soak: " << figures.levelsPlayed << " levels played in " << soak::passes() << " pass(es), "
              << figures.rewardedRequests << " rewarded requests (" << figures.rewardsPaid << " paid), "
              << figures.adsShown << " full-screen ads shown, " << figures.giftsClaimed << " gift balls claimed; " << figures.levelsSkipped
              << " levels skipped for an ad after the recorded shots missed; " << figures.winDelayTaps
              << " HUD taps in win delays, " << figures.pressesUnderAds << " presses under ad cards, "
              << figures.backKeys << " back keys at random moments, " << figures.secondFingers
              << " second fingers during aims\n";
    EXPECT_EQ(figures.levelsPlayed, soak::passes() * soak::levelsPerPass());
    EXPECT_GT(figures.rewardedRequests, 0);
}

}  // namespace
