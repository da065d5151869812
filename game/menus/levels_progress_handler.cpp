#include "game/menus/levels_progress_handler.h"

#include <string>

#include "engine/core/world.h"
#include "game/progress/game_constants.h"
#include "game/menus/main_menu_listerner.h"
#include "game/menus/menu_manager.h"

void LevelsProgressHandler::Awake() {
    // The menu controller names the new screen only once it has been made; in the menu scene
    // this display belongs to the main menu alone.
    Show(MenuManager::instance && world().activeSceneName() == "MenuScene");
}

void LevelsProgressHandler::Start() {
    MenuManager* menus = MenuManager::instance;
    Show(menus && world().activeSceneName() == "MenuScene" && menus->currentState == MenuManager::MenuStates::MAINMENU);
}

void LevelsProgressHandler::Show(bool onMainMenu) {
    GameConstants::SetLevelUnlocked(0);
    int h = MainMenuListerner::HighestUnlockedLevel();
    currentLevel = h;
    MenuManager* menus = MenuManager::instance;
    // The main menu shows the level Play starts and the one after; after a win the display
    // shows the finished level and the next with a full bar.
    int shown = onMainMenu ? h + 1 : h;
    bool barsFull = !onMainMenu;
    bool touchBars = menus != nullptr;
    if (h + 1 == GameConstants::totalLevels) {
        shown = h;
        barsFull = true;
        touchBars = true;
    }
    if (auto* text = curLevelTxt.get()) text->text = std::to_string(shown);
    if (auto* text = nextLvlTxt.get()) text->text = std::to_string(shown + 1);
    if (touchBars)
        for (auto& bar : fillerBars)
            if (auto* o = bar.get()) o->setActive(barsFull);
}
