/*
 * Pays out a finished level and handles leaving it. Start adds the coins before the total is
 * drawn, and the bonus offer adds more through the shared reward event, subscribed only from the
 * button press until a reward, a cancelled ad or a missing one. The three exits first pass the
 * current level index to ShowLeavingAd, which keeps its alternation in a static, so it carries on
 * from one level to the next.
 */
#include "game/flow/game_end_menu_listener.h"

#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/flow/leave_level.h"
#include "game/golf/golf_camera.h"
#include "game/progress/game_constants.h"
#include "game/menus/alert_menu_listener.h"
#include "game/menus/menu_manager.h"
#include "game/sound/button_sound.h"

using Scene = LoadingMenuListener::SceneType;
using AdType = AdController::AdType;

void GameEndMenuListener::OnEnable() {
    AdController::noRewardedVideoMethod.add(this, &GameEndMenuListener::noAdAvailable);
    // A closed ad without the reward ends the offer as a missing one does.
    AdController::cancelRewardedAdMethod.add(this, &GameEndMenuListener::noAdAvailable);
}

void GameEndMenuListener::OnDisable() {
    AdController::noRewardedVideoMethod.remove(this, &GameEndMenuListener::noAdAvailable);
    AdController::cancelRewardedAdMethod.remove(this, &GameEndMenuListener::noAdAvailable);
    // Ends a bonus offer still waiting when the screen is disabled, so a later reward is not paid
    // to it.
    AdController::gaveRewardMethod.remove(this, &GameEndMenuListener::GaveReward);
}

void GameEndMenuListener::Start() {
    GameConstants::AddCoins(levelReward);
    int level = GameConstants::GetLevelToPlay();
    // Only odd level indexes ask for a rating: 1, 3 and 5 pass, while 0, 2 and 4 do not.
    if (level >= 1 && level % 2 == 1 && AdConstants::shouldShowRateMenu) {
        if (AdController::instance && GameConstants::EnableRateUs) AdController::instance->PromptRateMenu(false);
        // Cleared even when there is no ad controller to show the prompt, so the chance is used up
        // either way.
        GameConstants::EnableRateUs = false;
    }
    RefreshCoins();
    GolfCamera::isStop = false;
}

void GameEndMenuListener::RefreshCoins() {
    if (auto* coins = coinsText.get()) coins->text = std::to_string(GameConstants::GetCoins());
}

void GameEndMenuListener::Get300Coins() {
    if (!AdController::instance) return;
    // One subscription however often the button is tapped before the ad ends.
    AdController::gaveRewardMethod.remove(this, &GameEndMenuListener::GaveReward);
    // Subscribing comes before ShowAd, so a reward or refusal raised during that call already
    // finds the subscription in place.
    AdController::gaveRewardMethod.add(this, &GameEndMenuListener::GaveReward);
    AdController::instance->ShowAd(AdType::REWARDED);
}

// The alert's static texts are set before its menu is opened. The amount in the description is
// plain text, so it must be changed together with bonusReward. Unsubscribing at the end makes one
// press pay once.
void GameEndMenuListener::GaveReward() {
    AlertMenuListener::heading = "Congratulations!";
    AlertMenuListener::description = "You earned 100 coins.";
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::ALERT);
    GameConstants::AddCoins(bonusReward);
    RefreshCoins();
    AdController::gaveRewardMethod.remove(this, &GameEndMenuListener::GaveReward);
}

void GameEndMenuListener::noAdAvailable() {
    AdController::gaveRewardMethod.remove(this, &GameEndMenuListener::GaveReward);
}

// Skips the ad for indexes 0 to 2 and then for every third one: 3 and 4 show an ad, 5 does not
// because 6 divides by 3, 6 and 7 do, and 8 does not. Shown ads alternate, starting with an
// interstitial because the state begins at 0. A skipped level leaves the state as it was.
void GameEndMenuListener::ShowLeavingAd(int level) {
    if (level < 3 || (level + 1) % 3 == 0) return;
    if (adpreviousState != 0) {
        AdController::Show(AdType::STATIC);
        adpreviousState = 0;
    } else {
        AdController::Show(AdType::INTERSTITIAL);
        adpreviousState = 1;
    }
}

void GameEndMenuListener::RestartButtonClicked() {
    ShowLeavingAd(GameConstants::GetLevelToPlay());
    LeaveLevel(world(), Scene::Gameplay);
}

void GameEndMenuListener::HomeButtonClicked() {
    ShowLeavingAd(GameConstants::GetLevelToPlay());
    LeaveLevel(world(), Scene::MainMenu, {.homeNeedsMenu = false});
}

// The level is read once at the top, so the ad rule judges the level just finished and not the
// next one.
void GameEndMenuListener::NextButtonClicked() {
    int level = GameConstants::GetLevelToPlay();
    ShowLeavingAd(level);
    PlayButtonSound();
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::LOADING);
    GameConstants::SetLevelToPlay(level + 1);
    // Tested after the index has moved on. Past the end, the index is set back to the last level,
    // which is 49 when there are 50, and the player goes to the main menu instead of a level that
    // does not exist.
    if (GameConstants::isPlayedAllLevels()) {
        int last = GameConstants::totalLevels - 1;
        GameConstants::SetLevelToPlay(last);
        GameConstants::SetLevelUnlocked(last);
        if (MenuManager::instance) MenuManager::instance->currentState = MenuManager::MenuStates::MAINMENU;
        LoadingMenuListener::RequestScene(world(), Scene::MainMenu, "MenuScene");
    } else {
        LoadingMenuListener::RequestScene(world(), Scene::Gameplay, "Gameplay");
    }
    DisableBanners(true);
}
