/*
 * Checks how fetched remote configuration reaches the manager's entries and how level reports
 * reach the analytics sink. The fixture builds the manager inside a ServicesWorld; a fetch test
 * sets the source's answer with serve or failNextFetch, runs fetch, then compares the entries, the
 * strings collected in heard or the captured log. The order counts: the answer must be set before
 * the fetch, and a log Capture must exist before the lines it is asked about. The last test
 * follows one entry further, into LevelSequence, through the receiver that the entry names.
 */
#include "game/remote/remote_services_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/levels/level_sequence.h"
#include "tests/game/services/services_world.h"

namespace {

using State = RemoteServicesManager::LevelAnalyticsState;

struct RemoteServices : ::testing::Test {
    testing_support::ServicesWorld w;
    std::vector<std::string> heard;  // "name=value" per onFetched, in order

    // The entries and their listeners are put in place while the object is still inactive, so they
    // exist before the manager's Awake. The world owns the manager; the reference is only
    // borrowed.
    RemoteServicesManager& manager(std::vector<RemoteData> entries) {
        return w.add<RemoteServicesManager>([&](RemoteServicesManager& m) {
            m.isInstance = true;
            m.remote_Data = std::move(entries);
            // Subscribes after the move and by reference, so the listeners sit on the entries the
            // manager really holds and not on copies.
            for (auto& entry : m.remote_Data)
                entry.onFetched.AddListener([this](const RemoteData& d) {
                    // Writes all three typed values, so a value stored under the wrong type shows
                    // too: a string entry given 12.9 reads "levelSequence=0/12.9/false".
                    heard.push_back(d.name + "=" + std::to_string(d.DefaultValue_Number) + "/" + d.DefaultValue_String + "/" +
                                    (d.DefaultValue_Boolean ? "true" : "false"));
                });
        });
    }
    // Leaves the three default values as RemoteData starts them; the expected strings in heard
    // count on 0, empty and false.
    static RemoteData entry(std::string name, DataType type) {
        RemoteData d;
        d.name = std::move(name);
        d.type = type;
        return d;
    }
    // Returns only after the answer has been handled, so a test can check the entries straight
    // away.
    void fetch(RemoteServicesManager& m) {
        m.FetchRemoteConfig();
        w.settleFetch();
    }
};

TEST_F(RemoteServices, LevelReportsCarryOneParameterWithTheLevelNumberText) {
    auto& m = manager({});
    m.SendLevelAnalytics(State::Started, "7");
    m.SendLevelAnalytics(State::Completed, "8");
    // The value 5 produces no event, which is why three calls leave two events.
    m.SendLevelAnalytics(static_cast<State>(5), "9");
    ASSERT_EQ(w.analytics.events.size(), 2u);
    EXPECT_EQ(w.analytics.events[0].sink, "cloud");
    EXPECT_EQ(w.analytics.events[0].name, "levels_new");
    // The state picks the parameter's key and the level stays text: "7", not the number 7.
    EXPECT_EQ(w.analytics.events[0].parameters, (nlohmann::json{{"started", "7"}}));
    EXPECT_EQ(w.analytics.events[1].parameters, (nlohmann::json{{"completed", "8"}}));
}

TEST_F(RemoteServices, AKeyFeedsEveryEntryWhoseNameContainsItInListOrder) {
    auto& m = manager({entry("levelSequence", DataType::STRING), entry("level", DataType::NUMBER),
                       entry("Level", DataType::STRING), entry("unrelated", DataType::NUMBER)});
    // No entry's name contains "other", so that key must pass without raising anything.
    w.serve({{"level", "12.9"}, {"other", "x"}});
    fetch(m);
    // "levelSequence" contains "level"; the match is case-sensitive, so "Level" keeps its value.
    EXPECT_EQ(heard, (std::vector<std::string>{"levelSequence=0/12.9/false", "level=12//false"}));
    EXPECT_EQ(m.remote_Data[0].DefaultValue_String, "12.9");
    // The text 12.9 is cut to 12 for a number entry, while the string entry above keeps it as
    // served.
    EXPECT_EQ(m.remote_Data[1].DefaultValue_Number, 12);
    EXPECT_EQ(m.remote_Data[2].DefaultValue_String, "");
}

TEST_F(RemoteServices, ABadValueSkipsItsEntryOnlyAndTheOthersStillGetTheirs) {
    auto& m = manager({entry("a_flag", DataType::BOOLEAN), entry("b_count", DataType::NUMBER), entry("c_huge", DataType::NUMBER),
                       entry("d_nan", DataType::NUMBER), entry("e_flag", DataType::BOOLEAN)});
    // Starts from 4 rather than 0, so that keeping the value can be told from resetting it.
    m.remote_Data[2].DefaultValue_Number = 4;
    // Keys are handed out in key order: the bad values come first.
    w.serve({{"a_flag", "perhaps"}, {"b_count", -7.9}, {"c_huge", 1e300}, {"d_nan", "nan"}, {"e_flag", "true"}});
    engine::log::Capture log;
    fetch(m);
    // Only two of the five entries raise onFetched. The fraction is cut towards zero, so -7.9
    // gives -7 and not -8, and the text "true" is accepted as a boolean.
    EXPECT_EQ(heard, (std::vector<std::string>{"b_count=-7//false", "e_flag=0//true"}));
    EXPECT_EQ(m.remote_Data[2].DefaultValue_Number, 4) << "out of range keeps the value";
    EXPECT_TRUE(log.contains("Remote data \"a_flag\": perhaps is not a boolean; keeping its current value"));
    EXPECT_TRUE(log.contains("Remote data \"c_huge\": 1e+300 is not a 32-bit integer"));
    EXPECT_TRUE(log.contains("Custom remote data fetched"));
}

TEST_F(RemoteServices, AFailedFetchRaisesNothingAndLogsThatTheLocalValuesStay) {
    auto& m = manager({entry("count", DataType::NUMBER)});
    // A value other than the initial 0 shows that the failed fetch did not reset the entry.
    m.remote_Data[0].DefaultValue_Number = 3;
    w.failNextFetch();
    engine::log::Capture log;
    fetch(m);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(m.remote_Data[0].DefaultValue_Number, 3);
    EXPECT_TRUE(log.contains("Fetch completed successfully!"));
    EXPECT_TRUE(log.contains("the local JSON values stay active"));
    EXPECT_TRUE(log.contains("Fetch failed for unknown reason"));
}

TEST_F(RemoteServices, ReceiversSeeTheActivatedValues) {
    auto& m = manager({entry("count", DataType::NUMBER)});
    std::vector<std::string> activeAtReceipt;
    // Ignores the entry it is handed and reads the service instead: the fetched values must
    // already be active there when a receiver runs. Were the event raised before the activation,
    // the list would lack count=5.
    m.remote_Data[0].onFetched.AddListener([&](const RemoteData&) {
        for (const auto& [key, value] : w.remote->allValues()) activeAtReceipt.push_back(key + "=" + value.asString());
    });
    w.serve({{"count", 5}});
    fetch(m);
    EXPECT_EQ(activeAtReceipt, (std::vector<std::string>{"count=5"}));
}

TEST_F(RemoteServices, TheLevelOrderEntryReplacesTheOrderThroughItsValidation) {
    // The entry refers to its receiver by name only, so the name must be registered before the
    // fetch that calls it.
    LevelSequence::RegisterRemoteReceivers();
    auto& order = w.add<LevelSequence>([](LevelSequence& s) {
        s.isInstance = true;
        s.levelsData = LevelSequence::MakeDefaultOrder(GameConstants::totalLevels);
    });
    auto levelOrderEntry = [] {
        RemoteData d = entry("levelSequence", DataType::JSON);
        d.receivers = {"LevelSequence.UpdateLevelConfig"};
        return d;
    };
    auto remoteOrder = LevelSequence::MakeDefaultOrder(GameConstants::totalLevels);
    // Changes the first place to level 9 with 5 shots, the two numbers read back after the fetch.
    remoteOrder.levelsSeq[0] = {9, 5};
    auto& m = w.add<RemoteServicesManager>([&](RemoteServicesManager& r) {
        r.isInstance = true;
        r.remote_Data = {levelOrderEntry()};
    });
    w.serve({{"levelSequence", LevelSequence::ToJson(remoteOrder)}});
    fetch(m);
    EXPECT_EQ(order.levelsData.levelsSeq[0].levelNo, 9);
    EXPECT_EQ(order.levelsData.levelsSeq[0].totalShhots, 5);

    engine::log::Capture log;
    // The document breaks off inside the array. It is refused as a whole, so the order set by the
    // first fetch, with 9 in front, must survive.
    w.serve({{"levelSequence", "{\"levelsSeq\": ["}});
    fetch(m);
    EXPECT_EQ(order.levelsData.levelsSeq[0].levelNo, 9) << "a broken document leaves the order in force";
    EXPECT_TRUE(log.contains("Level order from remote config refused: the level order is not valid JSON; keeping the current order"));
}

}  // namespace
