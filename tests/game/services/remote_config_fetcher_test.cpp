/*
 * Runs the remote config fetcher against a simulated service and checks what reaches the
 * variables, the store and the analytics events. A fetch starts once the initial delay is over;
 * its values are matched to variables by name, converted by each variable's type and written to
 * the store, and one of two events reports the outcome. The fixture counts those events, so a test
 * first sets up what the service will answer, then moves time past the delay and lets the fetch
 * settle. Plugin mode bypasses the service and takes its values from a direct call.
 */
#include "game/services/remote_config_fetcher.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/services/services_world.h"

namespace {

RemoteConfigVariable variable(std::string name, FetchVariableType type) {
    RemoteConfigVariable v;
    v.variableName = std::move(name);
    v.fetchVariableType = type;
    return v;
}

struct Fetcher : ::testing::Test {
    testing_support::ServicesWorld w;
    int completes = 0;
    int failures = 0;

    RemoteConfigFetcher& fetcher(std::vector<RemoteConfigVariable> variables, bool plugin = false) {
        auto& f = w.add<RemoteConfigFetcher>([&](RemoteConfigFetcher& c) {
            c.remoteConfigVariables = std::move(variables);
            c.hasPluginRemoteConfig = plugin;
            // A delay of two seconds, which is why the tests move time by 2.1 seconds before they
            // settle the fetch.
            c.initialWaitForWait = 2.0f;
        });
        // Added before any time passes, so no outcome is missed. Fetchers made in the same test
        // share these counters.
        f.onDataFetchedComplete.addListener([this] { ++completes; });
        f.onDataFetchedFailed.addListener([this] { ++failures; });
        return f;
    }
    std::vector<std::string> statusEvents() const {
        std::vector<std::string> out;
        for (const auto& e : w.analytics.named("REMOTE_CONFIG")) out.push_back(e.parameters["FETCHING_STATS_REMOTE_CONFIG"]);
        return out;
    }
};

TEST_F(Fetcher, AfterItsRealTimeDelayItFetchesActivatesAndStoresEachValueByType) {
    auto& f = fetcher({variable("coins_int", FetchVariableType::INT), variable("neg_int", FetchVariableType::INT),
                       variable("flag", FetchVariableType::BOOL), variable("title", FetchVariableType::TEXT),
                       variable("order", FetchVariableType::JASON), variable("flag", FetchVariableType::BOOL)});
    // The values arrive in forms that differ from the declared types: a fraction and a text for
    // the integers, a text for the flag. No variable is declared for "nobody", so it must not be
    // stored.
    w.serve({{"coins_int", 7.9}, {"neg_int", "-7.9"}, {"flag", "true"}, {"title", "Hi"}, {"order", "{\"a\":1}"}, {"nobody", 3}});
    w.t.world.time().setTimeScale(0.0f);  // frozen game: the delay counts in real time
    w.t.seconds(1.9);
    EXPECT_FALSE(w.remote->fetchInFlight());
    EXPECT_EQ(completes, 0);
    w.t.seconds(0.2);
    w.settleFetch();
    EXPECT_EQ(f.dependencyStatus, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(w.store.getInt("coins_int"), 7);
    // Fractions are cut toward zero: 7.9 becomes 7 and -7.9 becomes -7, where rounding down would
    // give -8.
    EXPECT_EQ(w.store.getInt("neg_int"), -7);
    // Flags are kept in the store as integers, 1 for true.
    EXPECT_EQ(w.store.getInt("flag"), 1);
    EXPECT_EQ(w.store.getString("title"), "Hi");
    EXPECT_EQ(w.store.getString("order"), "{\"a\":1}");
    EXPECT_FALSE(w.store.hasKey("nobody"));
    EXPECT_TRUE(f.remoteConfigVariables[2].fetchVariableBoal);
    EXPECT_FALSE(f.remoteConfigVariables[5].isSynced) << "a key that matches two variables updates the first";
    EXPECT_FALSE(w.store.hasPendingChanges()) << "flushed after each value";
    EXPECT_EQ(statusEvents(), (std::vector<std::string>{"FETCH_COMPLETED", "FETCH_COMPLETED_UNZIPPED"}));
    EXPECT_EQ(f.getStringRemoteConfigValue("config_test_string"), "");
    // The variable "title" holds a text, so reading it as an integer returns its untouched integer
    // field.
    EXPECT_EQ(f.getIntRemoteConfigValue("title"), 0) << "the type is not consulted";
}

TEST_F(Fetcher, OneBadValueSkipsItsVariableAndThePassGoesOn) {
    auto& f = fetcher({variable("a_flag", FetchVariableType::BOOL), variable("b_nan", FetchVariableType::INT),
                       variable("c_huge", FetchVariableType::INT), variable("d_count", FetchVariableType::INT)});
    // A value other than zero, so that keeping the current value can be told apart from resetting
    // it.
    f.remoteConfigVariables[2].fetchVariableInt = 4;
    // 3e9 is above 2147483647, the largest 32-bit integer. The good value comes last in declared
    // and in alphabetical order, so it is reached after the bad ones.
    w.serve({{"a_flag", "perhaps"}, {"b_nan", "nan"}, {"c_huge", 3e9}, {"d_count", 12}});
    engine::log::Capture log;
    w.t.seconds(2.1);
    w.settleFetch();
    // Bad values do not turn the pass into a failure; completion is still raised.
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(w.store.hasKey("a_flag"));
    EXPECT_FALSE(w.store.hasKey("b_nan"));
    EXPECT_EQ(f.remoteConfigVariables[2].fetchVariableInt, 4);
    EXPECT_EQ(w.store.getInt("d_count"), 12);
    EXPECT_TRUE(log.contains("Remote config \"c_huge\": 3000000000.0 is not a 32-bit integer; keeping the current value"));
}

TEST_F(Fetcher, AFailedFetchRaisesTheFailureOnceAndKeepsTheStoredValues) {
    fetcher({variable("count", FetchVariableType::INT)});
    w.store.setInt("count", 2);
    w.failNextFetch();
    w.t.seconds(2.1);
    w.settleFetch();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(w.store.getInt("count"), 2);
    // FETCH_COMPLETED is sent for a failed fetch too, so the second event is the one that tells
    // success from failure.
    EXPECT_EQ(statusEvents(), (std::vector<std::string>{"FETCH_COMPLETED", "FETCH_COMPLETED_UNZIPPING_ERROR"}));
}

TEST_F(Fetcher, PluginModeNeverAsksTheServiceAndTakesValuesHandedToIt) {
    auto& f = fetcher({variable("count", FetchVariableType::INT)}, true);
    // The service has 9 ready, so a fetch made by mistake would show up as a 9 in the store.
    w.serve({{"count", 9}});
    w.t.seconds(3);
    EXPECT_FALSE(w.remote->fetchInFlight());
    EXPECT_TRUE(w.analytics.events.empty());
    f.RemoteConfigSuccess({{"count", sdk::cloud::RemoteValue(nlohmann::json(5))}});
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(w.store.getInt("count"), 5);

    auto& plain = fetcher({variable("count", FetchVariableType::INT)});
    // No time has passed for this second fetcher, so its own fetch has not run and the 5 must be
    // left from the plugin one.
    plain.RemoteConfigSuccess({{"count", sdk::cloud::RemoteValue(nlohmann::json(6))}});
    EXPECT_EQ(w.store.getInt("count"), 5) << "without plugin mode the handed values are ignored";
}

TEST_F(Fetcher, StoredValuesComeBackIntoTheVariables) {
    auto& f = fetcher({variable("n", FetchVariableType::INT), variable("b", FetchVariableType::BOOL),
                       variable("s", FetchVariableType::TEXT), variable("missing", FetchVariableType::INT)});
    // No stored key exists for "missing", so the 8 has to survive instead of being replaced by a
    // default of 0.
    f.remoteConfigVariables[3].fetchVariableInt = 8;
    w.store.setInt("n", 3);
    w.store.setInt("b", 1);
    w.store.setString("s", "x");
    // Reads the store directly; no time passes here, so no fetch is involved.
    f.updateDataFromPref();
    EXPECT_EQ(f.getIntRemoteConfigValue("n"), 3);
    EXPECT_TRUE(f.getBoolRemoteConfigValue("b"));
    EXPECT_EQ(f.getStringRemoteConfigValue("s"), "x");
    EXPECT_EQ(f.getIntRemoteConfigValue("missing"), 8);
}

}  // namespace
