/*
 * Stores the chosen level, opens the LOADING screen, then requests the Gameplay scene; the screen
 * comes first so that the request can find it listening.
 */
#include "game/menus/levels_menu_listener.h"

#include "engine/core/world.h"
#include "game/progress/game_constants.h"
#include "game/menus/loading_menu_listener.h"
#include "game/menus/menu_manager.h"

void LevelsMenuListener::LoadLevel(int levelno) {
    GameConstants::SetLevelToPlay(levelno);
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::LOADING);
    LoadingMenuListener::RequestScene(world(), LoadingMenuListener::SceneType::Gameplay, "Gameplay");
}
