// What a full-screen ad does to the game under it, played through the headless protocol: the
// back key pressed under the ad, the gift meter filling while the bonus ad plays, the ad
// network calling back twice.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/preference_store.h"
#include "tests/app/level_road.h"

namespace {

using nlohmann::json;

struct AdMomentsRoad : testing_support::LevelRoad {
    bool shows(const json& now, const std::string& text) { return now["texts"].dump().find(text) != std::string::npos; }
    // Until the ad card has closed and its outcome is told.
    json untilTheAdIsOver() {
        json now = state();
        for (int i = 0; i < 60 && (now["ads"]["showing"].is_object() || now["ads"]["rewardPending"] == true); ++i) {
            run("seconds 0.25");
            now = state();
        }
        EXPECT_TRUE(now["ads"]["showing"].is_null());
        EXPECT_EQ(now["ads"]["rewardPending"], false);
        return now;
    }
    int analyticsEvents(const std::string& name, const std::string& value = "") {
        int count = 0;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            json event = json::parse(line, nullptr, false);
            if (!event.is_object() || event["event"] != name) continue;
            if (value.empty() || event["parameters"].dump().find("\"" + value + "\"") != std::string::npos) ++count;
        }
        return count;
    }
    void winTheFirstLevel() {
        run("seconds 3.5");
        playFromTheMainMenu("START");
        putt(0.0, 0.55);
        json won = settle();
        ASSERT_EQ(won["menu"]["screen"], "GAMEEND");
    }
};

// The back key under a full-screen ad is the ad's: the shop stays under it and the watched
// ad counts for the pack.
TEST_F(AdMomentsRoad, TheBackKeyUnderAnAdLeavesTheScreenThatWaitsForItsReward) {
    run("seconds 8");  // the first ads load
    press("Header/Coins");
    ASSERT_EQ(menu()["currentState"], "SHOP");
    ASSERT_TRUE(shows(state(), "0/2"));
    press("SHOP/Coins Panel/Pack 100/Watch");
    ASSERT_TRUE(state()["ads"]["showing"].is_object());
    for (double at : {0.5, 3.0}) {
        run("seconds " + std::to_string(at));
        run("back");
        run("frames 2");
        EXPECT_EQ(menu()["currentState"], "SHOP") << "back " << at << " s into the ad";
        EXPECT_EQ(menu()["overlays"].dump().find("QUIT"), std::string::npos);
    }
    for (int i = 0; i < 600 && state()["ads"]["showing"].is_object(); ++i) run("frames 1");
    ASSERT_EQ(state()["ads"]["rewardPending"], true) << "the card closed, its reward is told a quarter second later";
    run("back");
    run("frames 2");
    EXPECT_EQ(menu()["currentState"], "SHOP") << "back while the reward is decided";
    json after = untilTheAdIsOver();
    EXPECT_TRUE(shows(after, "1/2")) << after["texts"];
    run("back");
    run("frames 2");
    EXPECT_EQ(menu()["currentState"], "QUIT") << "with the ad gone the back key is the game's again";
}

// The level-complete bonus watched while the gift meter fills: the game is held under the
// ad, the bonus pays the level-complete screen, and the gift screen follows it.
TEST_F(AdMomentsRoad, TheBonusAdHoldsTheGiftMeterAndPaysItsCoins) {
    {
        engine::prefs::PreferenceStore save(dir / "prefs.db");
        save.setFloat("SliderValue", 0.66f);  // two new levels won before: this win fills it
        save.flush();
    }
    launch();
    winTheFirstLevel();
    if (HasFatalFailure()) return;
    press("GAMEEND/Box/Bonus");
    ASSERT_TRUE(state()["ads"]["showing"].is_object());
    run("seconds 3");
    EXPECT_EQ(menu()["screen"], "GAMEEND") << "the meter waits under the ad";
    json paid = untilTheAdIsOver();
    EXPECT_EQ(paid["coins"], 250) << "50 to start, 100 for the level, 100 for the bonus";
    EXPECT_TRUE(shows(paid, "You earned 100 coins.")) << paid["texts"];
    for (int i = 0; i < 20 && menu()["screen"] != "Gift"; ++i) run("seconds 0.5");
    EXPECT_EQ(menu()["screen"], "Gift") << "the full meter opens the gift screen after the bonus";
    EXPECT_EQ(state()["coins"], 250);
}

// A network that calls every callback twice: one bonus ad is one impression, reported once,
// paid once.
TEST_F(AdMomentsRoad, DoubledAdCallbacksReportOneImpressionOnce) {
    ASSERT_EQ(run("ads duplicates 1")["ok"], true);
    winTheFirstLevel();
    if (HasFatalFailure()) return;
    int shownBefore = analyticsEvents("Ads_Analysis", "REWARDED");
    int paidBefore = analyticsEvents("paid_ad_impressions_new");
    press("GAMEEND/Box/Bonus");
    json after = untilTheAdIsOver();
    run("seconds 2");  // room for a late copy
    EXPECT_EQ(after["coins"], 250);
    EXPECT_EQ(analyticsEvents("Ads_Analysis", "REWARDED") - shownBefore, 1);
    EXPECT_EQ(analyticsEvents("paid_ad_impressions_new") - paidBefore, 1);
}

}  // namespace
