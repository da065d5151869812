// The rewarded ads of a fresh install, played through the headless protocol alone: the
// simulated network is driven with `ads` lines, every press lands on a button's rect.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/level_road.h"

namespace {

using nlohmann::json;

struct AdsRoad : testing_support::LevelRoad {
    bool shows(const json& now, const std::string& text) { return now["texts"].dump().find(text) != std::string::npos; }
    int coins() { return state()["coins"].get<int>(); }
    // Three short putts that miss: the level is lost on the last one.
    json loseTheLevel() {
        json after;
        for (int shot = 0; shot < 3; ++shot) {
            putt(90.0, 0.1);
            after = settle();
        }
        EXPECT_EQ(after["lost"], true);
        return after;
    }
    // The simulated user watches the ad through and closes it, then the reward decision comes
    // a quarter second later.
    json watchTheAd() {
        EXPECT_TRUE(state()["ads"]["showing"].is_object()) << "an ad card is on screen";
        run("seconds 5");
        json now = state();
        for (int i = 0; i < 20 && (now["ads"]["showing"].is_object() || now["ads"]["rewardPending"] == true); ++i) {
            run("seconds 0.25");
            now = state();
        }
        EXPECT_TRUE(now["ads"]["showing"].is_null());
        EXPECT_EQ(now["ads"]["rewardPending"], false);
        return now;
    }
    // Past the 30 s time gate of the format just shown, and its next ad loaded.
    void waitForTheNextAd() { run("seconds 31"); }
};

TEST_F(AdsRoad, ReviveSkipBonusCoinPackAndNoAdOffline) {
    // No fill: the lost level offers no revive, the fail screen opens at once.
    ASSERT_EQ(run("ads fill 0")["ok"], true);
    run("seconds 3.5");
    ASSERT_EQ(menu()["currentState"], "MAINMENU");
    playFromTheMainMenu("START");
    ASSERT_EQ(state()["level"]["slot"], 0);
    EXPECT_EQ(loseTheLevel()["menu"]["screen"], "FAIL");
    EXPECT_EQ(state()["ads"]["rewardedAvailable"], false);

    // Skip from the fail screen. The first press finds no ad and asks for one; with fill back
    // on it loads, and the second press shows it: the watched ad unlocks the next level.
    ASSERT_EQ(run("ads fill 1")["ok"], true);
    press("FAIL/Box/Skip");
    run("seconds 2");
    ASSERT_EQ(state()["ads"]["loaded"]["rewarded"], true);
    EXPECT_EQ(storedInt("LevelUnlocked_1"), -1) << "nothing paid by the missing ad";
    press("FAIL/Box/Skip");
    json skipped = watchTheAd();
    EXPECT_EQ(storedInt("LevelUnlocked_1"), 1);
    EXPECT_EQ(skipped["menu"]["screen"], "GAMEEND");
    EXPECT_EQ(skipped["coins"], 150) << "50 to start with, 100 for the level";

    // The level-complete bonus: one more watched ad pays 100 coins and says so.
    waitForTheNextAd();
    press("GAMEEND/Box/Bonus");
    json bonus = watchTheAd();
    EXPECT_EQ(bonus["coins"], 250);
    EXPECT_TRUE(shows(bonus, "You earned 100 coins.")) << bonus["texts"];

    // The next level lost with a rewarded ad ready: the revive offer, paid by a watched ad,
    // gives the level's full shots back.
    press("ALERT/Box/OK");
    press("GAMEEND/Box/Next");
    run("seconds 4.1");
    ASSERT_EQ(state()["level"]["slot"], 1);
    waitForTheNextAd();
    EXPECT_EQ(loseTheLevel()["menu"]["screen"], "REVIVE");
    press("REVIVE/Box/Revive");
    json revived = watchTheAd();
    EXPECT_EQ(revived["shotsLeft"], 3);
    EXPECT_EQ(revived["lost"], false);
    EXPECT_EQ(revived["timeScale"], 1.0);
    EXPECT_TRUE(revived["menu"]["screen"].is_null()) << "back in the level";

    // A coin pack that needs three rewarded ads pays on the third.
    press("HUD/Controls/Pause");
    press("PAUSED/Box/Home");
    run("seconds 4.1");
    press("MAINMENU/Shop");
    press("SHOP/Tabs/Coins Tab");
    int before = coins();
    struct Watch {
        const char* progress;
        int paid;
    } watches[] = {{"1/3", 0}, {"2/3", 0}, {"0/3", 350}};
    for (const auto& w : watches) {
        waitForTheNextAd();
        press("SHOP/Coins Panel/Pack 300/Watch");
        json after = watchTheAd();
        EXPECT_EQ(coins(), before + w.paid) << w.progress;
        EXPECT_TRUE(shows(after, w.progress)) << after["texts"];
        if (w.paid) press("ALERT/Box/OK");
    }

    // Offline, a rewarded request ends in the "No Ad Available" toast a quarter second later.
    ASSERT_EQ(run("ads network off")["ok"], true);
    waitForTheNextAd();
    press("SHOP/Coins Panel/Pack 100/Watch");  // clicked at the release, a frame before it returns
    run("frames 13");                           // 0.233 s after the click
    EXPECT_FALSE(shows(state(), "No Ad Available"));
    run("frames 5");                            // 0.317 s: the outcome, and the toast drawn a frame later

    json offline = state();
    EXPECT_TRUE(shows(offline, "No Ad Available")) << offline["texts"];
    EXPECT_NE(offline["menu"]["overlays"].dump().find("TOAST"), std::string::npos);
    EXPECT_EQ(coins(), before + 350);
}

}  // namespace
