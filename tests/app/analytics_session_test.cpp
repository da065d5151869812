// What one headless session of two levels leaves in <data-dir>/analytics.jsonl: the level
// starts and completions, the ads shown, and the paid revenue once it reaches a cent.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/level_road.h"

namespace {

using nlohmann::json;

// Only rewarded ads pay, 0.004 each, so the revenue sums read 0.004, 0.008, 0.012.
struct AnalyticsSession : testing_support::LevelRoad {
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "ads.json")
            << R"({"formats": {"rewarded": {"revenueMicros": 4000}, "rewardedInterstitial": {"fillRate": 0}}})";
        launch();
    }
    std::vector<json> lines(const std::string& event) {
        std::ifstream in(dir / "analytics.jsonl");
        std::vector<json> found;
        for (std::string line; std::getline(in, line);)
            if (json entry = json::parse(line); entry["event"] == event) found.push_back(entry);
        return found;
    }
    // A watched rewarded ad, after the 30 s gate of the last one.
    void watchAnAdFor(const std::string& button) {
        run("seconds 31");
        press(button);
        run("seconds 6.5");
    }
    void loseTheLevel() {
        for (int shot = 0; shot < 3; ++shot) {
            putt(90.0, 0.1);
            settle();
        }
    }
};

TEST_F(AnalyticsSession, TwoLevelsLeaveTheirLevelEventsAdsAndOneRevenueReport) {
    run("seconds 3.5");
    playFromTheMainMenu("START");
    putt(0.0, 0.55);  // level 1 in one putt
    ASSERT_EQ(settle()["menu"]["screen"], "GAMEEND");
    watchAnAdFor("GAMEEND/Box/Bonus");  // 0.004
    press("ALERT/Box/OK");
    press("GAMEEND/Box/Next");
    run("seconds 4.1");
    ASSERT_EQ(state()["level"]["slot"], 1);

    // Level 2: two revives, then the skip completes it.
    for (int revive = 0; revive < 2; ++revive) {
        run("seconds 31");
        loseTheLevel();
        ASSERT_EQ(state()["menu"]["screen"], "REVIVE");
        press("REVIVE/Box/Revive");  // 0.008, then 0.012: the report
        run("seconds 6.5");
        ASSERT_EQ(state()["shotsLeft"], 3);
    }
    loseTheLevel();
    ASSERT_EQ(state()["menu"]["screen"], "FAIL") << "the last ad is within its 30 s";
    watchAnAdFor("FAIL/Box/Skip");  // 0.004 again
    EXPECT_EQ(state()["menu"]["screen"], "GAMEEND");

    std::vector<json> levels;
    for (const auto& line : lines("levels_new")) levels.push_back(line["parameters"]);
    EXPECT_EQ(levels, (std::vector<json>{{{"started", "1"}}, {{"completed", "1"}}, {{"started", "2"}}, {{"completed", "2"}}}));

    int rewardedShown = 0;
    for (const auto& line : lines("Ads_Analysis")) rewardedShown += line["parameters"]["Ads"] == "REWARDED";
    EXPECT_EQ(rewardedShown, 4);

    std::vector<json> paid = lines("paid_ad_impressions_new");
    ASSERT_EQ(paid.size(), 1u) << "reported once the sum reaches 0.01";
    EXPECT_DOUBLE_EQ(paid[0]["parameters"]["value"].get<double>(), 0.012);
    EXPECT_EQ(paid[0]["parameters"]["currency"], "USD");
    EXPECT_FALSE(paid[0]["parameters"]["network"].get<std::string>().empty()) << "the adapter that served the ad";
    json sum, prefs = run("prefs");
    for (const auto& entry : prefs["prefs"])
        if (entry["key"] == "tROASREWARDED") sum = entry["value"];
    EXPECT_EQ(sum, "0.004") << "the skip's ad counts towards the next report";
}

}  // namespace
