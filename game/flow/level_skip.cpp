/*
 * Turns a paid skip into a win and answers whether the level is won already. SkipLevel ends the
 * running game first, then unlocks and reports the next level, and last shows the cutscene or the
 * level-complete screen. The HUD's buttons ask LevelAlreadyWon before they act.
 */
#include "game/flow/level_skip.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/flow/gameplay_ui_manager.h"
#include "game/golf/golf_game_manager.h"
#include "game/flow/win_cutscene.h"
#include "game/progress/game_constants.h"
#include "game/menus/menu_manager.h"
#include "game/remote/remote_services_manager.h"
#include "game/sound/sound_manager.h"

int HighestUnlockedLevel() {
    // Searches from the top, so a locked level in between does not end the search early. Level 0
    // is not tested: it is the answer when no higher level is unlocked.
    for (int level = GameConstants::totalLevels - 1; level > 0; --level)
        if (GameConstants::GetCurrentLevelUnlocked(level)) return level;
    return 0;
}

bool LevelAlreadyWon(engine::World& world) {
    auto* manager = world.findObjectOfType<MyApp::Golf::GolfGameManager>();
    return manager && manager->LevelWon();
}

int SkipLevel(engine::World& world) {
    if (auto* manager = world.findObjectOfType<MyApp::Golf::GolfGameManager>()) manager->EndBySkip();
    // Counts from the highest unlocked level, not the one being played: with 4 as the highest, a
    // skip on level 2 unlocks 5.
    int unlocked = HighestUnlockedLevel() + 1;
    GameConstants::SetLevelUnlocked(unlocked);
    if (RemoteServicesManager::instance)
        RemoteServicesManager::instance->SendLevelAnalytics(RemoteServicesManager::LevelAnalyticsState::Completed,
                                                            std::to_string(unlocked));
    engine::log::info("Level skipped: level index " + std::to_string(unlocked) + " unlocked");
    if (GameConstants::EnableCutscene) {
        PlayWinCutscene(world);
        HideRunningCourse();
    } else if (MenuManager::instance) {
        MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::GAMEEND);
        if (GameplayUIManager* hud = GameplayUIManager::instance) engine::setActiveIfPresent(hud->mainObj, false);
    }
    if (SoundManager::instance) SoundManager::instance->PlayFx(SoundTypes::GAMECOMPLETE);
    return unlocked;
}
