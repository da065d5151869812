#pragma once
// The main menu's buttons: play the highest unlocked level, the shop, the level list.
#include "engine/core/component.h"

class MainMenuListerner : public engine::Component {
    MINIGOLF_COMPONENT(MainMenuListerner)
public:
    void PlayButtonClicked();
    void ShopButtonClicked();
    void LevelsButtonClicked();
    void FreeGiftButtonClicked() {}

    // The highest unlocked slot, 0 when none is.
    static int HighestUnlockedLevel();
};
