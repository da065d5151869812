/*
 * Leaves a cutscene as soon as its object starts: a win cutscene opens the GAMEEND menu, and any
 * other takes the same route as a press on skip, with the loading menu up before the scene is
 * requested.
 */
#include "game/flow/cutscene_handler.h"

#include "game/menus/loading_menu_listener.h"
#include "game/menus/menu_manager.h"
#include "game/sound/button_sound.h"

void CutsceneHandler::Start() {
    if (!isEndCutScene) {
        SkipCutScene();
        return;
    }
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::GAMEEND);
}

void CutsceneHandler::SkipCutScene() {
    PlayButtonSound();
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::LOADING);
    LoadingMenuListener::RequestScene(world(), LoadingMenuListener::SceneType::Gameplay, "Gameplay");
}
