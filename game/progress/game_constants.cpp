/*
 * Keeps the player's progress as integers under string keys in the current world's preference
 * store. Unlocks, coins, level, sound and gift go through setAndFlush, which commits at once
 * unless a Transaction is open; the selection setters write without committing. Each access asks
 * Store() again, so a store bound by UseStore serves the very next call.
 */
#include "game/progress/game_constants.h"

#include <cstdint>
#include <memory>

#include "engine/prefs/preference_store.h"

namespace {

using engine::prefs::PreferenceStore;

// Not owned: it must be unbound before the bound store is destroyed, or Store() would return a
// dangling reference.
engine::PerWorld<PreferenceStore*> boundStore{nullptr};
engine::PerWorld<std::unique_ptr<PreferenceStore>> unboundStore;
// A count rather than a flag, so transactions can nest: with two open, the inner end leaves 1 and
// commits nothing, and the outer end reaches 0 and flushes.
engine::PerWorld<int> openTransactions{0};

// Flags count as set only when exactly 1 is stored.
bool isOne(const std::string& key) { return GameConstants::Store().getInt(key, 0) == 1; }

void setAndFlush(const std::string& key, int value) {
    PreferenceStore& store = GameConstants::Store();
    store.setInt(key, value);
    // Inside a transaction the new value can already be read back; only the commit waits.
    if (openTransactions == 0) store.flush();
}

// Two's-complement wrap, as on the 32-bit platform the saves come from.
int wrapToInt32(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

}  // namespace

// Copies no progress between stores. After null, reads and writes go to the world's own in-memory
// store.
void GameConstants::UseStore(PreferenceStore* store) { boundStore = store; }

PreferenceStore& GameConstants::Store() {
    if (PreferenceStore* bound = boundStore) return *bound;
    // A reference to the world's slot, so the store made on first use is kept for later calls.
    std::unique_ptr<PreferenceStore>& own = unboundStore;
    if (!own) own = std::make_unique<PreferenceStore>();
    return *own;
}

GameConstants::Transaction::Transaction() { openTransactions += 1; }

GameConstants::Transaction::~Transaction() {
    openTransactions -= 1;
    if (openTransactions == 0) Store().flush();
}

std::string GameConstants::LevelUnlockedKey(int levelNo) { return LevelUnlockString + std::to_string(levelNo); }
std::string GameConstants::OutfitSelectedKey(int playerIndex) {
    return OutfitSelectedString + std::to_string(playerIndex);
}
std::string GameConstants::OutfitUnlockedKey(int playerIndex, int outfit) {
    // The separator keeps index pairs apart: player 1 with outfit 23 gives "UnlockedOutfit_1_23",
    // player 12 with outfit 3 gives "UnlockedOutfit_12_3".
    return OutfitUnlockedString + std::to_string(playerIndex) + "_" + std::to_string(outfit);
}
std::string GameConstants::StickSelectedKey(int playerIndex) {
    return StickSelectedString + std::to_string(playerIndex);
}
// The prefix already ends in an underscore, so stick 3 gives "UnlockedStick__3". Saves depend on
// the doubled underscore; the two ball flags below have it too.
std::string GameConstants::StickUnlockedKey(int stick) { return StickUnlockedString + "_" + std::to_string(stick); }
std::string GameConstants::BallSelectedKey(int playerIndex) { return BallSelectedString + std::to_string(playerIndex); }
std::string GameConstants::BallUnlockedKey(int ball) { return BallUnlockedString + "_" + std::to_string(ball); }
std::string GameConstants::BallReadyToBuyKey(int ball) { return ballReadytoBuyString + "_" + std::to_string(ball); }

void GameConstants::SetPlayedFirstTime() { setAndFlush(firstTimeStartString, 1); }
bool GameConstants::isPlayedFirstTime() { return isOne(firstTimeStartString); }

void GameConstants::SetLevelToPlay(int levelNo) { setAndFlush(levelString, levelNo); }
int GameConstants::GetLevelToPlay() { return Store().getInt(levelString, 0); }
// Winning (or skipping) the last level unlocks "the next one": there is none, and no key for
// it is written.
void GameConstants::SetLevelUnlocked(int levelNo) {
    if (levelNo >= totalLevels) return;
    setAndFlush(LevelUnlockedKey(levelNo), 1);
}
bool GameConstants::GetCurrentLevelUnlocked(int levelNo) { return isOne(LevelUnlockedKey(levelNo)); }
// With 100 levels, a stored level of 99 gives 100 < 100, false, and 100 gives 100 < 101, true. The
// 64-bit sum keeps the largest int from overflowing.
bool GameConstants::isPlayedAllLevels() { return totalLevels < static_cast<std::int64_t>(GetLevelToPlay()) + 1; }
int GameConstants::NextLevel(int levelNo) { return levelNo == INT32_MAX ? levelNo : levelNo + 1; }

void GameConstants::AddCoins(int amnt) {
    // Adds in 64 bits and then wraps, so no signed overflow occurs: 2147483647 plus 1 is stored as
    // -2147483648. On a fresh save, adding 20 stores 70, because a missing balance reads as 50.
    setAndFlush(coinsString, wrapToInt32(static_cast<std::int64_t>(GetCoins()) + amnt));
}
int GameConstants::GetCoins() { return Store().getInt(coinsString, 50); }
void GameConstants::SubstractCoins(int amnt) {
    setAndFlush(coinsString, wrapToInt32(static_cast<std::int64_t>(GetCoins()) - amnt));
}

void GameConstants::SetSound(int status) { setAndFlush(soundsString, status); }
// A missing key means sound on; a stored value other than 1 means off.
bool GameConstants::GetSound() { return Store().getInt(soundsString, 1) == 1; }

void GameConstants::SetSelectedPlayer(int player) { Store().setInt(SelectedCharacterString, player); }
int GameConstants::GetSelectedPlayer() { return Store().getInt(SelectedCharacterString); }

void GameConstants::SetSelectedOutfit(int playerIndex, int outfit) {
    Store().setInt(OutfitSelectedKey(playerIndex), outfit);
}
int GameConstants::GetSelectedOutfit(int playerIndex) { return Store().getInt(OutfitSelectedKey(playerIndex), 0); }
void GameConstants::SetOutfitUnlocked(int playerIndex, int outfit) {
    setAndFlush(OutfitUnlockedKey(playerIndex, outfit), 1);
}
bool GameConstants::GetCurrentOutfitUnlocked(int playerIndex, int outfit) {
    return isOne(OutfitUnlockedKey(playerIndex, outfit));
}

void GameConstants::SetSelectedStick(int playerIndex, int stick) { Store().setInt(StickSelectedKey(playerIndex), stick); }
int GameConstants::GetSelectedStick(int playerIndex) { return Store().getInt(StickSelectedKey(playerIndex), 0); }
void GameConstants::SetStickUnlocked(int stick) { setAndFlush(StickUnlockedKey(stick), 1); }
bool GameConstants::GetCurrentStickUnlocked(int stick) { return isOne(StickUnlockedKey(stick)); }

void GameConstants::SetSelectedBall(int playerIndex, int ball) { Store().setInt(BallSelectedKey(playerIndex), ball); }
int GameConstants::GetSelectedBall(int playerIndex) { return Store().getInt(BallSelectedKey(playerIndex), 0); }
void GameConstants::SetBallUnlocked(int ball) { setAndFlush(BallUnlockedKey(ball), 1); }
bool GameConstants::GetCurrentBallUnlocked(int ball) { return isOne(BallUnlockedKey(ball)); }
void GameConstants::SetBallReadyToBuy(int ball) { setAndFlush(BallReadyToBuyKey(ball), 1); }
bool GameConstants::GetBallReadyToBuy(int ball) { return isOne(BallReadyToBuyKey(ball)); }

void GameConstants::SetGiftToUnlock(int gift) { setAndFlush(giftToUnlockString, gift); }
int GameConstants::GetGiftToUnlock() { return Store().getInt(giftToUnlockString, 1); }
