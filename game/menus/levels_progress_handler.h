#pragma once
// The small progress display (current level, next level, a segmented bar) of the main menu
// and the level-complete screen. Owns the app-wide figure of the highest unlocked slot.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"
#include "game/levels/level_counter.h"

class LevelsProgressHandler : public engine::Component {
    MINIGOLF_COMPONENT(LevelsProgressHandler)
public:
    engine::Ref<engine::ui::Text> curLevelTxt;
    engine::Ref<engine::ui::Text> nextLvlTxt;
    std::vector<engine::Ref<engine::GameObject>> fillerBars;
    // The highest unlocked slot, refreshed by each display (the level counter of game/levels).
    static inline engine::PerWorld<int>& currentLevel = LevelCounter::currentLevel;

    // Awake already draws what Start settles: the screen is drawn once before its Start runs.
    void Awake() override;
    void Start() override;

private:
    void Show(bool onMainMenu);
};
