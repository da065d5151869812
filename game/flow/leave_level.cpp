/*
 * Leaves a level in a fixed order: sound, loading screen, scene request, then banners, with
 * LeaveSteps switching single steps off.
 */
#include "game/flow/leave_level.h"

#include "game/ads/banner_events.h"
#include "game/menus/menu_manager.h"
#include "game/sound/button_sound.h"

using Scene = LoadingMenuListener::SceneType;

void DisableBanners(bool adaptiveToo) {
    BannerHandler::Disable(BannerBackgroundHandler::BannerType::Native);
    if (adaptiveToo) BannerHandler::Disable(BannerBackgroundHandler::BannerType::Adaptive);
}

void LeaveLevel(engine::World& world, Scene scene, LeaveSteps steps) {
    if (steps.buttonSound) PlayButtonSound();
    MenuManager* menus = MenuManager::instance;
    bool home = scene == Scene::MainMenu;
    if (menus) {
        menus->LoadNextMenu(MenuManager::MenuStates::LOADING);
        if (home) menus->currentState = MenuManager::MenuStates::MAINMENU;
    }
    // Without a menu controller and with the default steps, a restart still requests "Gameplay"
    // while home requests no scene; the sound and the banner step run either way.
    if (menus || !home || !steps.homeNeedsMenu)
        LoadingMenuListener::RequestScene(world, scene, home ? "MenuScene" : "Gameplay");
    if (steps.banners) DisableBanners(true);
}
