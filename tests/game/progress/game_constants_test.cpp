/*
 * Pins down how GameConstants keeps the player's progress in a PreferenceStore: the defaults, the
 * exact keys and values, what reaches the disk at once, and the behaviour at the limits. The
 * fixture hands its file-backed store to GameConstants through UseStore before a test body runs,
 * and the getters and setters then work on that store. Tests can therefore write raw keys and read
 * them through GameConstants, or the other way round. The key strings are the format of existing
 * saves, so changing one loses the progress stored under it.
 */
#include "game/progress/game_constants.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_world.h"

namespace {

using engine::prefs::PreferenceStore;

// A fresh install: a world of its own with its save in a file.
struct Progress : ::testing::Test {
    // Members are destroyed in reverse order: the world first, then the store, which writes its
    // remaining changes to the file, and the directory last. Declaring dir later would remove the
    // file's home while the store still needs it.
    testing_support::TempDir dir;
    std::unique_ptr<PreferenceStore> store = std::make_unique<PreferenceStore>(dir / "prefs.db");
    testing_support::TestWorld t;

    // Runs when all the members exist, so the store is put in place with this test's world already
    // up.
    void SetUp() override { GameConstants::UseStore(store.get()); }
};

TEST_F(Progress, FreshInstallReadsDefaults) {
    struct Read {
        const char* name;
        // One signature serves the int and the bool getters; a bool arrives as 0 or 1, which is
        // why the table can list true and false as expected ints.
        std::function<int()> read;
        int expected;
    };
    const std::vector<Read> reads = {
        {"isPlayedFirstTime", [] { return GameConstants::isPlayedFirstTime(); }, false},
        {"GetLevelToPlay", [] { return GameConstants::GetLevelToPlay(); }, 0},
        {"GetCurrentLevelUnlocked(0)", [] { return GameConstants::GetCurrentLevelUnlocked(0); }, false},
        {"isPlayedAllLevels", [] { return GameConstants::isPlayedAllLevels(); }, false},
        {"GetCoins", [] { return GameConstants::GetCoins(); }, 50},
        {"GetSound", [] { return GameConstants::GetSound(); }, true},
        {"GetSelectedPlayer", [] { return GameConstants::GetSelectedPlayer(); }, 0},
        {"GetSelectedOutfit(0)", [] { return GameConstants::GetSelectedOutfit(0); }, 0},
        {"GetCurrentOutfitUnlocked(0, 0)", [] { return GameConstants::GetCurrentOutfitUnlocked(0, 0); }, false},
        {"GetSelectedStick(0)", [] { return GameConstants::GetSelectedStick(0); }, 0},
        {"GetCurrentStickUnlocked(0)", [] { return GameConstants::GetCurrentStickUnlocked(0); }, false},
        {"GetSelectedBall(0)", [] { return GameConstants::GetSelectedBall(0); }, 0},
        {"GetCurrentBallUnlocked(0)", [] { return GameConstants::GetCurrentBallUnlocked(0); }, false},
        {"GetBallReadyToBuy(1)", [] { return GameConstants::GetBallReadyToBuy(1); }, false},
        {"GetGiftToUnlock", [] { return GameConstants::GetGiftToUnlock(); }, 1},
        {"totalLevels", [] { return GameConstants::totalLevels.value(); }, 100},
        {"EnableCutscene", [] { return GameConstants::EnableCutscene.value(); }, false},
        {"EnableRateUs", [] { return GameConstants::EnableRateUs.value(); }, true},
    };
    for (const Read& r : reads) EXPECT_EQ(r.read(), r.expected) << r.name;
    EXPECT_TRUE(store->entries().empty()) << "reading a default must not write it";
}

// Exact key strings and values, and whether the change is durable without an explicit flush.
TEST_F(Progress, WritesTheirKeysAndFlushOnlyWhereDurable) {
    struct Write {
        std::function<void()> run;
        std::string key;
        int stored;
        // True when the value must be on disk straight after the call, false when it may wait
        // until the store is destroyed.
        bool flushes;
    };
    // Each row starts from an empty store, so the coin rows count from the default of 50: 50 + 100
    // = 150 and 50 - 80 = -30. Only the four selections (player, outfit, stick, ball) are left
    // unflushed.
    const std::vector<Write> writes = {
        {[] { GameConstants::SetPlayedFirstTime(); }, "FirstTime-", 1, true},
        {[] { GameConstants::SetLevelToPlay(12); }, "Level_", 12, true},
        {[] { GameConstants::SetLevelUnlocked(5); }, "LevelUnlocked_5", 1, true},
        {[] { GameConstants::SetLevelUnlocked(-1); }, "LevelUnlocked_-1", 1, true},
        {[] { GameConstants::AddCoins(100); }, "PlayerCoins", 150, true},
        {[] { GameConstants::SubstractCoins(80); }, "PlayerCoins", -30, true},
        {[] { GameConstants::SetSound(0); }, "GameSound", 0, true},
        {[] { GameConstants::SetSelectedPlayer(2); }, "currentPlayerIndex_", 2, false},
        {[] { GameConstants::SetSelectedOutfit(1, 6); }, "curentOutfit_1", 6, false},
        {[] { GameConstants::SetOutfitUnlocked(0, 3); }, "UnlockedOutfit_0_3", 1, true},
        {[] { GameConstants::SetSelectedStick(1, 2); }, "curentStick_1", 2, false},
        {[] { GameConstants::SetStickUnlocked(3); }, "UnlockedStick__3", 1, true},
        {[] { GameConstants::SetSelectedBall(1, 4); }, "curentBall_1", 4, false},
        {[] { GameConstants::SetBallUnlocked(7); }, "UnlockedBall__7", 1, true},
        {[] { GameConstants::SetBallReadyToBuy(7); }, "BallReadyToBuy__7", 1, true},
        {[] { GameConstants::SetGiftToUnlock(4); }, "GiftToUnlock_", 4, true},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.key);
        // A directory, a store and a world for each row keep the rows apart, so the single entry
        // expected below can only come from this row's setter.
        testing_support::TempDir rowDir;
        auto rowStore = std::make_unique<PreferenceStore>(rowDir / "prefs.db");
        {
            testing_support::TestWorld install;
            GameConstants::UseStore(rowStore.get());
            w.run();
            ASSERT_EQ(rowStore->entries().size(), 1u);
            EXPECT_EQ(rowStore->entries()[0].key, w.key);
            // INT_MIN is stored by no row, so a missing key cannot pass for the right value.
            EXPECT_EQ(rowStore->getInt(w.key, INT_MIN), w.stored);
            // A second store opened on the same file sees what is on disk and not what the first
            // one still holds in memory.
            EXPECT_EQ(PreferenceStore(rowDir / "prefs.db").hasKey(w.key), w.flushes);
        }
        rowStore.reset();  // quitting flushes the rest
        // After the first store is gone every row must be in the file, including those that were
        // not flushed at once.
        EXPECT_EQ(PreferenceStore(rowDir / "prefs.db").getInt(w.key, INT_MIN), w.stored);
    }
}

TEST_F(Progress, EachSettingReadsBackThroughItsGetter) {
    GameConstants::SetSelectedPlayer(1);
    GameConstants::SetSelectedOutfit(1, 6);
    GameConstants::SetSelectedStick(1, 2);
    GameConstants::SetSelectedBall(1, 4);
    GameConstants::SetOutfitUnlocked(1, 6);
    GameConstants::SetStickUnlocked(2);
    GameConstants::SetBallUnlocked(4);
    // Ball 5 is made ready to buy but not unlocked, and ball 4 is unlocked, so the checks below
    // would notice the two flags sharing a key.
    GameConstants::SetBallReadyToBuy(5);
    EXPECT_EQ(GameConstants::GetSelectedPlayer(), 1);
    EXPECT_EQ(GameConstants::GetSelectedOutfit(1), 6);
    EXPECT_EQ(GameConstants::GetSelectedOutfit(0), 0);  // per character
    EXPECT_EQ(GameConstants::GetSelectedStick(1), 2);
    EXPECT_EQ(GameConstants::GetSelectedBall(1), 4);
    EXPECT_TRUE(GameConstants::GetCurrentOutfitUnlocked(1, 6));
    EXPECT_FALSE(GameConstants::GetCurrentOutfitUnlocked(0, 6));
    EXPECT_TRUE(GameConstants::GetCurrentStickUnlocked(2));
    EXPECT_TRUE(GameConstants::GetCurrentBallUnlocked(4));
    EXPECT_FALSE(GameConstants::GetCurrentBallUnlocked(5));
    EXPECT_TRUE(GameConstants::GetBallReadyToBuy(5));
}

TEST_F(Progress, FlagsNeedExactlyOneAndLevelsEndAtTotal) {
    // Written straight to the store, since the setters used here would not produce such values. A
    // flag counts as set only when it equals 1, so 2 and -1 both read as false.
    store->setInt("LevelUnlocked_5", 2);
    store->setInt("GameSound", 2);
    store->setInt("FirstTime-", -1);
    EXPECT_FALSE(GameConstants::GetCurrentLevelUnlocked(5));
    EXPECT_FALSE(GameConstants::GetSound());
    EXPECT_FALSE(GameConstants::isPlayedFirstTime());

    // Levels count from zero, so with a total of 100 the last one is 99 and a level to play of 100
    // means that all are done.
    GameConstants::SetLevelToPlay(99);
    EXPECT_FALSE(GameConstants::isPlayedAllLevels());
    GameConstants::SetLevelToPlay(100);
    EXPECT_TRUE(GameConstants::isPlayedAllLevels());
    // A hand-edited save at the largest int must not wrap to a negative index (and slot 0).
    GameConstants::SetLevelToPlay(INT_MAX);
    EXPECT_TRUE(GameConstants::isPlayedAllLevels());
    EXPECT_EQ(GameConstants::NextLevel(INT_MAX), INT_MAX);

    // The win of the last level unlocks the one after it, which does not exist.
    for (int slot : {100, INT_MAX}) {
        // An index at or above the total is dropped without writing a key, so the save does not
        // collect levels that do not exist.
        GameConstants::SetLevelUnlocked(slot);
        EXPECT_FALSE(store->hasKey(GameConstants::LevelUnlockedKey(slot))) << slot;
    }
    // The last real level is still accepted, which fixes the limit exactly between 99 and 100.
    GameConstants::SetLevelUnlocked(99);
    EXPECT_TRUE(GameConstants::GetCurrentLevelUnlocked(99));
}

// From 50 the balance goes to -30, then to INT_MAX - 30; adding 31 passes the top by one and lands
// on INT_MIN, and taking 1 returns to INT_MAX. Signed overflow is undefined in C++, so the sums
// must not be done as plain int additions.
TEST_F(Progress, CoinsAreUnboundedAndWrapAt32Bits) {
    GameConstants::SubstractCoins(80);
    EXPECT_EQ(GameConstants::GetCoins(), -30);
    GameConstants::AddCoins(INT_MAX);
    EXPECT_EQ(GameConstants::GetCoins(), INT_MAX - 30);
    GameConstants::AddCoins(31);
    EXPECT_EQ(GameConstants::GetCoins(), INT_MIN);
    GameConstants::SubstractCoins(1);
    EXPECT_EQ(GameConstants::GetCoins(), INT_MAX);
    // INT_MIN has no positive counterpart in an int, so the amount cannot simply be negated and
    // added: INT_MAX + 2^31 is 2^32 - 1, which wraps to -1.
    GameConstants::SubstractCoins(INT_MIN);
    EXPECT_EQ(GameConstants::GetCoins(), -1);
}

}  // namespace
