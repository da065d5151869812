/*
 * Answers the main menu's buttons by setting shared static state and then opening a screen through
 * MenuManager. Play stores the highest unlocked level, opens LOADING and requests the cutscene or
 * the gameplay scene. The gift button writes its notice into the toast's text first. Without a
 * MenuManager no screen opens, but Play still requests its scene.
 */
#include "game/menus/main_menu_listerner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/template_provider.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/ads/ad_controller.h"
#include "game/ads/banner_handler.h"
#include "game/levels/cutscene_manager.h"
#include "game/progress/game_constants.h"
#include "game/progress/gift_meter.h"
#include "game/menus/levels_progress_handler.h"
#include "game/menus/loading_menu_listener.h"
#include "game/menus/menu_manager.h"
#include "game/menus/shop_tab.h"
#include "game/menus/toast_menu_listener.h"
#include "game/sound/button_sound.h"

using S = MenuManager::MenuStates;

// Searches down from the last slot, so locked gaps below the highest unlocked level do not matter;
// 0 is returned without a check.
int MainMenuListerner::HighestUnlockedLevel() {
    for (int level = GameConstants::totalLevels - 1; level > 0; --level)
        if (GameConstants::GetCurrentLevelUnlocked(level)) return level;
    return 0;
}

void MainMenuListerner::PlayButtonClicked() {
    MenuManager* menus = MenuManager::instance;
    // With the last slot unlocked, Play opens the level list instead of starting a level: with 10
    // levels, that is at currentLevel 9, the shared figure LevelsProgressHandler::Show sets.
    if (LevelsProgressHandler::currentLevel + 1 == GameConstants::totalLevels) {
        if (menus) menus->LoadNextMenu(S::LEVELS);
        return;
    }
    PlayButtonSound();
    int level = HighestUnlockedLevel();
    GameConstants::SetLevelToPlay(level);
    if (menus) menus->LoadNextMenu(S::LOADING);
    // The menu's standard banner gives way to the native one the loading screen shows.
    BannerHandler::Disable(BannerHandler::BannerType::Standard);
    if (AdController* ads = AdController::instance) ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE);
    CutsceneManager::cutsceneType = CutsceneManager::StartCutsceneFor(LevelsProgressHandler::currentLevel);
    // From the fourth level on a static ad comes before the level.
    if (level >= 3) AdController::Show(AdController::AdType::STATIC);
    // Content without the opening cutscene goes straight into the level.
    bool cutscenes = world().templateProvider() && world().templateProvider()->templateExists("Cutscenes/START");
    if (cutscenes) LoadingMenuListener::RequestScene(world(), LoadingMenuListener::SceneType::CutScene, "Cutscene");
    else LoadingMenuListener::RequestScene(world(), LoadingMenuListener::SceneType::Gameplay, "Gameplay");
}

void MainMenuListerner::ShopButtonClicked() {
    PlayButtonSound();
    // Set before SHOP opens, because UpdatePlayerDisplay reads it to place the player figure.
    ShopTab::currentShop = ShopTab::ShopType::Customization;
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(S::SHOP);
}

void MainMenuListerner::LevelsButtonClicked() {
    PlayButtonSound();
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(S::LEVELS);
}

std::string MainMenuListerner::GiftMeterNotice() {
    if (GiftMeter::AllReleased()) return "Every gift ball is yours already";
    float fill = GameConstants::Store().getFloat(GiftMeter::SliderValueKey, 0.0f);
    if (fill >= GiftMeter::kFull) return "Your gift opens after your next win";
    // Rounds the missing wins up; the 1e-3 absorbs float error, so a quotient of 3.0001 gives 3
    // and not 4.
    int wins = static_cast<int>(std::ceil((GiftMeter::kFull - fill) / GiftMeter::kStep - 1e-3f));
    // A quotient under 0.001 would round to 0 wins, though the meter is not yet full.
    wins = std::max(wins, 1);
    return "Win " + std::to_string(wins) + (wins == 1 ? " new level" : " new levels") + " to open a free gift";
}

void MainMenuListerner::FreeGiftButtonClicked() {
    PlayButtonSound();
    ToastMenuListener::description = GiftMeterNotice();
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(S::TOAST);
}
