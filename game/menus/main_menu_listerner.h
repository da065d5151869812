#pragma once
// The main menu's buttons: play the highest unlocked level, the shop, the level list, the gift.
#include <string>

#include "engine/core/component.h"

class MainMenuListerner : public engine::Component {
    MINIGOLF_COMPONENT(MainMenuListerner)
public:
    void PlayButtonClicked();
    void ShopButtonClicked();
    void LevelsButtonClicked();
    // The gift meter fills on the level-complete screen, which opens the gift itself; here a
    // toast says how far the meter is.
    void FreeGiftButtonClicked();
    static std::string GiftMeterNotice();

    // The highest unlocked slot, 0 when none is.
    static int HighestUnlockedLevel();
};
