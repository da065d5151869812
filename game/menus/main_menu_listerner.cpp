#include "game/menus/main_menu_listerner.h"

#include "engine/core/template_provider.h"
#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/ads/banner_handler.h"
#include "game/economy/shop_menu_listener.h"
#include "game/levels/cutscene_manager.h"
#include "game/progress/game_constants.h"
#include "game/menus/levels_progress_handler.h"
#include "game/menus/loading_menu_listener.h"
#include "game/menus/menu_manager.h"
#include "game/sound/button_sound.h"

using S = MenuManager::MenuStates;

int MainMenuListerner::HighestUnlockedLevel() {
    for (int level = GameConstants::totalLevels - 1; level > 0; --level)
        if (GameConstants::GetCurrentLevelUnlocked(level)) return level;
    return 0;
}

void MainMenuListerner::PlayButtonClicked() {
    MenuManager* menus = MenuManager::instance;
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
    ShopMenuListener::currentShop = ShopMenuListener::ShopType::Customization;
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(S::SHOP);
}

void MainMenuListerner::LevelsButtonClicked() {
    PlayButtonSound();
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(S::LEVELS);
}
