#pragma once
// The player's progress: every key the game keeps in the preference store, with one typed
// operation per read or write. Saves from earlier versions must keep reading, so the key
// strings, kinds and defaults here never change.
#include <string>

#include "engine/core/per_world.h"

namespace engine::prefs {
class PreferenceStore;
}

class GameConstants {
public:
    GameConstants() = delete;

    // Key prefixes. Indexed keys append the decimal index (a "-" for negatives).
    static inline const std::string firstTimeStartString = "FirstTime-";
    static inline const std::string levelString = "Level_";
    static inline const std::string LevelUnlockString = "LevelUnlocked_";
    static inline const std::string SelectedCharacterString = "currentPlayerIndex_";
    static inline const std::string OutfitSelectedString = "curentOutfit_";
    static inline const std::string OutfitUnlockedString = "UnlockedOutfit_";
    static inline const std::string StickSelectedString = "curentStick_";
    static inline const std::string StickUnlockedString = "UnlockedStick_";
    static inline const std::string BallSelectedString = "curentBall_";
    static inline const std::string BallUnlockedString = "UnlockedBall_";
    static inline const std::string ballReadytoBuyString = "BallReadyToBuy_";
    static inline const std::string giftToUnlockString = "GiftToUnlock_";
    static inline const std::string coinsString = "PlayerCoins";
    static inline const std::string soundsString = "GameSound";

    // Run-time switches, not stored; every world starts with these values.
    static inline engine::PerWorld<int> totalLevels{100};
    static inline engine::PerWorld<bool> EnableCutscene{false};
    static inline engine::PerWorld<bool> EnableRateUs{true};

    // The current world's save. The app binds its file store to its world at start-up (and
    // null before the store closes); a world without a bound store keeps its progress in an
    // in-memory store of its own, so a test's world starts from a fresh install.
    static void UseStore(engine::prefs::PreferenceStore* store);
    static engine::prefs::PreferenceStore& Store();

    // Changes made while a transaction is open reach the save in one commit when the
    // outermost one ends: a purchase's charge and its unlock land together or not at all.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

    // Keys with an index, for code that reads them straight from the store.
    static std::string LevelUnlockedKey(int levelNo);
    static std::string OutfitSelectedKey(int playerIndex);
    static std::string OutfitUnlockedKey(int playerIndex, int outfit);
    static std::string StickSelectedKey(int playerIndex);
    static std::string StickUnlockedKey(int stick);
    static std::string BallSelectedKey(int playerIndex);
    static std::string BallUnlockedKey(int ball);
    static std::string BallReadyToBuyKey(int ball);

    // Setters that flush make the change durable at once; the selection setters leave it to
    // the next flush or to quitting.
    static void SetPlayedFirstTime();
    static bool isPlayedFirstTime();
    // The level after levelNo, held at the largest int so a hand-edited save cannot wrap to slot 0.
    static int NextLevel(int levelNo);
    static void SetLevelToPlay(int levelNo);
    static int GetLevelToPlay();
    static void SetLevelUnlocked(int levelNo);
    static bool GetCurrentLevelUnlocked(int levelNo);
    static bool isPlayedAllLevels();

    // Unbounded: the balance may go negative and wraps at 32 bits like the original.
    static void AddCoins(int amnt);
    static int GetCoins();
    static void SubstractCoins(int amnt);

    static void SetSound(int status);
    static bool GetSound();

    static void SetSelectedPlayer(int player);
    static int GetSelectedPlayer();
    static void SetSelectedOutfit(int playerIndex, int outfit);
    static int GetSelectedOutfit(int playerIndex);
    static void SetOutfitUnlocked(int playerIndex, int outfit);
    static bool GetCurrentOutfitUnlocked(int playerIndex, int outfit);
    static void SetSelectedStick(int playerIndex, int stick);
    static int GetSelectedStick(int playerIndex);
    static void SetStickUnlocked(int stick);
    static bool GetCurrentStickUnlocked(int stick);
    static void SetSelectedBall(int playerIndex, int ball);
    static int GetSelectedBall(int playerIndex);
    static void SetBallUnlocked(int ball);
    static bool GetCurrentBallUnlocked(int ball);
    static void SetBallReadyToBuy(int ball);
    static bool GetBallReadyToBuy(int ball);
    static void SetGiftToUnlock(int gift);
    static int GetGiftToUnlock();
};
