/*
 * Stores the unlock first and then fills the banner from it, so the icon for the newly opened
 * level lights up too.
 */
#include "game/flow/game_over_script.h"

#include "engine/core/world.h"
#include "game/progress/game_constants.h"

void GameOverScript::Awake() {
    // After playing index 4 this gives 5, so slot 5 is unlocked and the text reads "Level 5
    // cleared".
    if (levelToUnlocked < 0) levelToUnlocked = GameConstants::GetLevelToPlay() + 1;
    GameConstants::SetLevelUnlocked(levelToUnlocked);
    for (std::size_t i = 0; i < golfBalls.size(); ++i)
        if (GameConstants::GetCurrentLevelUnlocked(static_cast<int>(i) + 1))
            if (auto* icon = golfBalls[i].get()) icon->setActive(true);
    static const char* const titles[] = {"AWESOME", "SPLENDID", "SUPERB"};
    if (auto* title = txt_Title.get()) title->text = titles[world().randomRange(0, 3)];
    if (auto* line = txt_Level.get()) line->text = "Level " + std::to_string(levelToUnlocked) + " cleared";
}
