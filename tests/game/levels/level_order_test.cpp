/*
 * Checks which course and shot count a stored level index leads to, and what happens when the
 * order is replaced or the index lies outside it. A case stores a slot, loads the "Levels" scene
 * and reads the spawned course from SwitchLevel::spawnedObject and the active order from
 * LevelSequence::instance. Templates come from a small content library that is plugged into the
 * world before a scene loads and unplugged while it still exists. Replacement orders are built as
 * JSON text, so that one entry at a time can be wrong.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/progress/game_constants.h"
#include "game/levels/level_config.h"
#include "game/levels/level_sequence.h"
#include "game/levels/levels_registry.h"
#include "game/levels/switch_level.h"
#include "tests/support/test_world.h"

namespace {

// The fixture content has the courses "Levels/Level 1", "10", "51" and "100"; its level order
// plays course 1 in slots 0-49 and course 51 in slots 50-99.
struct LevelOrder : ::testing::Test {
    // Declared before the library that is built from it. Members are destroyed in reverse order,
    // so the registry outlasts the library.
    engine::content::ComponentRegistry registry;
    std::unique_ptr<engine::content::ContentLibrary> content;
    testing_support::TestWorld t;

    void SetUp() override {
        registerLevelComponents(registry);
        content = std::make_unique<engine::content::ContentLibrary>(MINIGOLF_FIXTURE_DIR "/content", registry);
        t.world.setTemplateProvider(content.get());
    }
    // The world holds a plain pointer to the library, so it is cleared here, before the members
    // are destroyed.
    void TearDown() override { t.world.setTemplateProvider(nullptr); }
    // The index is stored first because the scene load is what reads it. Returns null when no
    // course was spawned, so callers check the result before they use it.
    LevelConfig* playSlot(int slot) {
        GameConstants::SetLevelToPlay(slot);
        EXPECT_TRUE(t.world.loadSceneNow("Levels"));
        return SwitchLevel::spawnedObject ? SwitchLevel::spawnedObject->getComponent<LevelConfig>() : nullptr;
    }
    // Only the first entry takes the arguments; the others name course 0 with 3 shots.
    // orderJson(100, 9, 5) gives slot 0 course 9 with 5 shots, followed by 99 plain entries.
    static std::string orderJson(int slots, int firstCourse, int firstShots) {
        nlohmann::json seq = nlohmann::json::array();
        for (int i = 0; i < slots; ++i)
            seq.push_back({{"levelNo", i == 0 ? firstCourse : 0}, {"totalShhots", i == 0 ? firstShots : 3}});
        return nlohmann::json{{"levelsSeq", seq}}.dump();
    }
    // A good order whose first entry is the given raw JSON text.
    static std::string orderWithFirstEntry(const std::string& first) {
        // Everything after the '[' of a 99-entry order, closing brackets included, is put behind
        // the raw entry. That makes 1 + 99 = 100 entries, so the count is right and only the first
        // entry can cause a refusal.
        std::string rest = orderJson(99, 0, 3);
        return R"({"levelsSeq": [)" + first + "," + rest.substr(rest.find('[') + 1);
    }
};

TEST(LevelOrderDefaults, AddNumbersGivesThreeShotsThenFour) {
    auto order = LevelSequence::MakeDefaultOrder(100);
    // Slot 49 is the last with 3 shots and slot 50 the first with 4. Course numbers count from 0
    // and template names from 1, so course 50 is "Level 51".
    ASSERT_EQ(order.levelsSeq.size(), 100u);
    EXPECT_EQ(order.levelsSeq[0].levelNo, 0);
    EXPECT_EQ(order.levelsSeq[0].totalShhots, 3);
    EXPECT_EQ(order.levelsSeq[49].totalShhots, 3);
    EXPECT_EQ(order.levelsSeq[50].levelNo, 50);
    EXPECT_EQ(order.levelsSeq[50].totalShhots, 4);
    EXPECT_EQ(LevelSequence::CourseTemplate(50), "Levels/Level 51");
}

TEST_F(LevelOrder, SlotLoadsItsCourseWithItsShotCount) {
    LevelConfig* config = playSlot(50);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(SwitchLevel::spawnedObject->name(), "Level 51");
    EXPECT_EQ(config->totalNumberofShots, 4);
}

TEST_F(LevelOrder, RemoteOrderReplacesSlotZero) {
    ASSERT_TRUE(playSlot(0));
    ASSERT_NE(LevelSequence::instance, nullptr);
    // Course 9 counts from 0 and stands for "Level 10", which the content has, so the order is
    // accepted.
    EXPECT_TRUE(LevelSequence::instance->UpdateLevelConfigFromJson(orderJson(100, 9, 5)));
    // The replacement lives in the registered order; reload the scene's loader only.
    SwitchLevel::spawnedObject.reset();
    auto& loader = t.world.createObject("Loader");
    loader.addComponent<SwitchLevel>();
    // The reference was cleared above, so it can only be set again by the loader just added, and
    // that without a frame being run.
    ASSERT_TRUE(SwitchLevel::spawnedObject);
    EXPECT_EQ(SwitchLevel::spawnedObject->name(), "Level 10");
    EXPECT_EQ(SwitchLevel::spawnedObject->getComponent<LevelConfig>()->totalNumberofShots, 5);
}

TEST_F(LevelOrder, BadRemoteOrdersAreRefusedAndTheOrderStays) {
    ASSERT_TRUE(playSlot(0));
    LevelSequence& order = *LevelSequence::instance;
    // Kept as text, so one comparison per case shows whether a refused document changed any part
    // of the order that ToJson writes.
    const std::string before = LevelSequence::ToJson(order.levelsData);
    struct Case {
        std::string document;
        const char* reason;
    };
    // Each reason is a piece of the expected log line. The document with the single entry "one" is
    // refused for its type and not for its count, so a bad value is reported ahead of a wrong
    // length.
    const Case cases[] = {
        {"{\"levelsSeq\": [", "not valid JSON"},
        {"[1, 2, 3]", "no \"levelsSeq\" array"},
        {orderJson(99, 0, 3), "99 entries, 100 needed"},
        {orderJson(100, 41, 3), "slot 0 names a missing course \"Levels/Level 42\""},
        {orderJson(100, -1, 3), "slot 0 names a missing course"},
        {R"({"levelsSeq": [{"levelNo": "one"}]})", "not an integer in range"},
        {orderJson(100, 0, 0), "slot 0 gives 0 shots"},
        {orderJson(100, 0, -2), "slot 0 gives -2 shots"},
        {orderWithFirstEntry(R"({"levelNo": 0})"), "slot 0 gives 0 shots"},  // absent shots read as 0
        // Out of int's range: these would wrap to course 1 and to 3 shots.
        {orderWithFirstEntry(R"({"levelNo": 4294967296, "totalShhots": 3})"), "not an integer in range"},
        {orderWithFirstEntry(R"({"levelNo": -4294967296, "totalShhots": 3})"), "not an integer in range"},
        {orderWithFirstEntry(R"({"levelNo": 0, "totalShhots": 4294967299})"), "not an integer in range"},
        {orderWithFirstEntry(R"({"levelNo": 0, "totalShhots": 3.5})"), "not an integer in range"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a line logged for an earlier document cannot satisfy
        // this one.
        engine::log::Capture log;
        EXPECT_FALSE(order.UpdateLevelConfigFromJson(c.document)) << c.document.substr(0, 40);
        EXPECT_TRUE(log.contains(c.reason)) << c.reason;
        EXPECT_TRUE(log.contains("keeping the current order"));
        EXPECT_EQ(LevelSequence::ToJson(order.levelsData), before);
    }
}

TEST_F(LevelOrder, StoredIndexPastTheEndPlaysTheLastSlot) {
    // 100 means every level was played: back to the last one, which is unlocked.
    LevelConfig* config = playSlot(100);
    ASSERT_NE(config, nullptr);
    // The corrected index is written back to the save, not just used for this load.
    EXPECT_EQ(GameConstants::GetLevelToPlay(), 99);
    EXPECT_TRUE(GameConstants::GetCurrentLevelUnlocked(99));

    // A negative index (a damaged save) is clamped into the order instead of read out of range.
    engine::log::Capture log;
    ASSERT_NE(playSlot(-3), nullptr);
    EXPECT_EQ(SwitchLevel::spawnedObject->name(), "Level 1");
    EXPECT_TRUE(log.contains("Level index -3 is outside the level order of 100 slots; playing slot 0"));
    // The slot played is the one stored, so the win unlocks slot 1 and "next" goes there.
    EXPECT_EQ(GameConstants::GetLevelToPlay(), 0);
    t.world.findObjectOfType<SwitchLevel>()->OnGameComplete();
    EXPECT_TRUE(GameConstants::GetCurrentLevelUnlocked(1));
    // -3 + 1 = -2 is the slot that the win would have unlocked if the raw index had stayed in the
    // save.
    EXPECT_FALSE(GameConstants::Store().hasKey(GameConstants::LevelUnlockedKey(-2)));
    t.world.findObjectOfType<SwitchLevel>()->LoadNextLevel();
    EXPECT_EQ(GameConstants::GetLevelToPlay(), 1);
}

TEST_F(LevelOrder, LargestStoredIndexStaysOnTheLastSlotAfterAWin) {
    ASSERT_NE(playSlot(INT_MAX), nullptr);
    EXPECT_EQ(GameConstants::GetLevelToPlay(), 99);
    GameConstants::SetLevelToPlay(INT_MAX);  // as if the save were edited while playing
    auto* switcher = t.world.findObjectOfType<SwitchLevel>();
    switcher->OnGameComplete();
    switcher->LoadNextLevel();
    // INT_MAX + 1 does not fit an int, so neither the win nor "next" moves the stored index. It
    // drops to 99 only when the scene loads again.
    EXPECT_EQ(GameConstants::GetLevelToPlay(), INT_MAX);
    t.world.tick();  // the scene reloads at the end of the frame
    EXPECT_EQ(GameConstants::GetLevelToPlay(), 99);
    ASSERT_NE(SwitchLevel::spawnedObject, nullptr);
    EXPECT_EQ(SwitchLevel::spawnedObject->name(), "Level 51");
    // The name's number is the index plus one, worked out without wrapping: 2147483647 gives
    // 2147483648.
    EXPECT_EQ(LevelSequence::CourseTemplate(INT_MAX), "Levels/Level 2147483648");
}

TEST_F(LevelOrder, CompletionUnlocksTheNextSlot) {
    ASSERT_TRUE(playSlot(7));
    // Checked before the win as well, so the later check cannot pass on a slot that was open from
    // the start.
    EXPECT_FALSE(GameConstants::GetCurrentLevelUnlocked(8));
    engine::log::Capture log;
    t.world.findObjectOfType<SwitchLevel>()->OnGameComplete();
    EXPECT_TRUE(GameConstants::GetCurrentLevelUnlocked(8));
    EXPECT_EQ(log.count("Haptic Success"), 1);
}

}  // namespace
