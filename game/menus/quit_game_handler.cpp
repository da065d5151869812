/*
 * Yes flushes before asking to quit because selection setters leave their changes unflushed; No
 * does nothing without a MenuManager.
 */
#include "game/menus/quit_game_handler.h"

#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/progress/game_constants.h"
#include "game/menus/menu_manager.h"

void QuitGameHandler::YesBtn() {
    GameConstants::Store().flush();
    world().requestQuit();
}

void QuitGameHandler::NoBtnClick() {
    if (MenuManager::instance) MenuManager::instance->LoadPreviousMenu();
}
