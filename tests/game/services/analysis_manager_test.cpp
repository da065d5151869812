/*
 * Feeds ad payments and play time through the analysis and session managers in a simulated world,
 * then checks the events that its analytics sink recorded and the revenue sums left in its store.
 * Payments enter through the fixture's paid helper; the cloud route adds them up as text per ad
 * format until a cent is reached, while the engine route passes them straight on. Session marks
 * depend on simulated time alone, so those tests just move the clock.
 */
#include <gtest/gtest.h>

#include "game/services/orvu_analysis_manager.h"
#include "game/services/orvu_session_time_manager.h"
#include "game/services/revenue_text.h"
#include "tests/game/services/services_world.h"

namespace {

using Type = OrvuAnalysisManager::AnalyticsType;

struct Analysis : ::testing::Test {
    testing_support::ServicesWorld w;
    OrvuAnalysisManager::ResponseInfo info{"MediationAdapter"};

    // The switch hook is static and outlives the test, so one left set would gate the reports of
    // the next.
    ~Analysis() override { OrvuAnalysisManager::adControllerSwitches = nullptr; }

    OrvuAnalysisManager& manager(Type type) {
        return w.add<OrvuAnalysisManager>([type](OrvuAnalysisManager& m) { m.analyticsType = type; });
    }
    void paid(OrvuAnalysisManager& m, const std::string& format, std::int64_t micros) {
        OrvuAnalysisManager::AdValue value{micros, "USD", "Precise"};
        m.PaidAdAnalytics(format, &info, &value);
    }
};

TEST(RevenueText, MicrosRoundTripAsPlainDecimalText) {
    struct Case {
        std::int64_t micros;
        // Micros are millionths: 4000 / 1000000 gives "0.004", and 1500000 gives "1.5" with its
        // trailing zeros dropped.
        const char* text;
    } cases[] = {{0, "0"}, {4000, "0.004"}, {12000, "0.012"}, {1500000, "1.5"}, {123456789, "123.456789"}, {-4000, "-0.004"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RevenueMicrosToText(c.micros), c.text);
        if (c.micros >= 0) {
            EXPECT_EQ(RevenueTextToMicros(c.text), c.micros);
        }
    }
    // Seven decimals are finer than one micro, and the twenty nines exceed 64 bits; both are
    // refused rather than rounded or clamped.
    for (const char* bad : {"", ".", "0,004", "1e3", "0.0000001", "abc", "99999999999999999999"})
        EXPECT_FALSE(RevenueTextToMicros(bad)) << bad;
}

TEST_F(Analysis, CloudRevenueIsSummedPerFormatAndReportedOnceFromOneCent) {
    auto& m = manager(Type::CLOUD);
    paid(m, "BANNER", 4000);
    EXPECT_EQ(m.getAdValue("BANNER"), "0.004");
    paid(m, "BANNER", 4000);
    EXPECT_EQ(m.getAdValue("BANNER"), "0.008");
    EXPECT_TRUE(w.analytics.events.empty());
    // The third payment brings the sum to 12000 micros, past the 10000 of one cent, so the whole
    // sum goes out and not just the last 4000.
    paid(m, "BANNER", 4000);
    auto sent = w.analytics.named("paid_ad_impressions_new");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters["value"].get<double>(), 0.012);
    EXPECT_EQ(sent[0].parameters["currency"], "USD");
    EXPECT_EQ(sent[0].parameters["precision"], "Precise");
    EXPECT_EQ(sent[0].parameters["network"], "MediationAdapter");
    // The sum restarts at "0" after a report, so the same revenue is not sent twice.
    EXPECT_EQ(w.store.getString("tROASBANNER"), "0");

    paid(m, "INTERSTITIAL", 15000);
    ASSERT_EQ(w.analytics.named("paid_ad_impressions_new").size(), 2u);
    EXPECT_EQ(w.analytics.named("paid_ad_impressions_new")[1].parameters["value"].get<double>(), 0.015);

    // A sum shared by the formats would reach 18000 micros here and be reported; 9000 in each
    // stays below a cent.
    paid(m, "BANNER", 9000);
    paid(m, "REWARDED", 9000);
    EXPECT_EQ(w.analytics.named("paid_ad_impressions_new").size(), 2u) << "sums are held per format";
}

TEST_F(Analysis, AStoredSumThatDoesNotReadBackCountsFromZero) {
    auto& m = manager(Type::CLOUD);
    // The comma makes the text unreadable, so the next payment gives 0.004 and not 0.012.
    m.setAdValue("BANNER", "0,008");  // written by another number format
    paid(m, "BANNER", 4000);
    EXPECT_EQ(m.getAdValue("BANNER"), "0.004");
}

TEST_F(Analysis, TheEngineRouteSendsEveryImpressionRawAndStoresNothing) {
    auto& m = manager(Type::ENGINE);
    paid(m, "BANNER", 4000);
    paid(m, "BANNER", 4000);
    auto sent = w.analytics.named("paid_ad_impressions");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].sink, "engine");
    // The amount travels as undivided micros in text form, and no threshold holds it back.
    EXPECT_EQ(sent[0].parameters["valueMicros"], "4000");
    EXPECT_FALSE(w.store.hasKey("tROASBANNER"));
}

TEST_F(Analysis, SwitchesAndMissingDataGateTheReports) {
    auto& m = manager(Type::CLOUD);
    OrvuAnalysisManager::adControllerSwitches = [] { return OrvuAnalysisManager::AdSwitches{true, false}; };
    paid(m, "BANNER", 15000);
    // A reported sum would have left "0" under this key, so its absence shows that the payment was
    // dropped before the sum was touched.
    EXPECT_FALSE(w.store.hasKey("tROASBANNER"));
    OrvuAnalysisManager::adControllerSwitches = [] { return OrvuAnalysisManager::AdSwitches{true, true}; };
    // Both switches are on, so the null info and value are what stops this report.
    m.PaidAdAnalytics("BANNER", nullptr, nullptr);
    OrvuAnalysisManager::adControllerSwitches = [] { return OrvuAnalysisManager::AdSwitches{false, true}; };
    m.AdAnalysis("BANNER");
    EXPECT_TRUE(w.analytics.events.empty());
    OrvuAnalysisManager::adControllerSwitches = nullptr;
    // With no hook installed the report goes through.
    m.AdAnalysis("CP_REWARD");
    ASSERT_EQ(w.analytics.events.size(), 1u);
    EXPECT_EQ(w.analytics.events[0].parameters, (nlohmann::json{{"Ads", "CP_REWARD"}}));
}

TEST_F(Analysis, ThePlayersOptOutSurvivesStartUp) {
    auto& m = w.add<OrvuAnalysisManager>([](OrvuAnalysisManager& c) {
        c.analyticsType = Type::CLOUD;
        c.sendAnalytics = false;
    });
    int ready = 0;
    m.OnCloudInitialized.addListener([&] { ++ready; });
    w.t.frames(2);
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(m.sendAnalytics);
    m.AdAnalysis("BANNER");
    // 15000 micros would be reported at once if the opt-out had been lost during start-up.
    paid(m, "BANNER", 15000);
    EXPECT_TRUE(w.analytics.events.empty());
}

std::vector<std::string> sessionEvents(const sdk::cloud::MemoryAnalyticsSink& sink) {
    std::vector<std::string> out;
    for (const auto& e : sink.events) out.push_back(e.name);
    return out;
}

TEST_F(Analysis, PlayTimeMarksAreSentOncePerSampleAsTheyPass) {
    auto& session = w.add<OrvuSessionTimeManager>([](OrvuSessionTimeManager&) {});
    ASSERT_EQ(session.sessionThresholds.size(), 11u);
    EXPECT_EQ(session.sessionThresholds[10].SessionThreshold, 50);
    w.t.seconds(7 * 60);
    EXPECT_EQ(sessionEvents(w.analytics), (std::vector<std::string>{"Session_2_Minutes", "Session_5_Minutes"}));
    // This stops at 9:58, two seconds short of the ten-minute mark; the next step reaches 10:01.
    w.t.seconds(3 * 60 - 2);
    EXPECT_EQ(w.analytics.events.size(), 2u);
    w.t.seconds(3);
    EXPECT_EQ(w.analytics.events.back().name, "Session_10_Minutes");
}

TEST_F(Analysis, AReporterStartedLateCatchesUpOneMarkPerSample) {
    w.t.frames(12 * 60, 1.0);  // twelve minutes in one-second frames
    auto& session = w.add<OrvuSessionTimeManager>([](OrvuSessionTimeManager&) {});
    // Marks 2, 5 and 10 have already passed, and each one-second sample sends one of them, which
    // leaves the index at 3, the next mark to wait for.
    w.t.frames(3, 1.0);
    EXPECT_EQ(sessionEvents(w.analytics), (std::vector<std::string>{"Session_2_Minutes", "Session_5_Minutes", "Session_10_Minutes"}));
    EXPECT_EQ(session.currentThresholdIndex, 3);
}

}  // namespace
