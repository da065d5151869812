#pragma once
// The level counter: the highest unlocked slot, as the menus' progress display last counted
// it (LevelsProgressHandler::currentLevel). The start and win cutscenes and the course's
// ground look follow it, so it lives below the menus, the golf props and the level flow.
#include "engine/core/per_world.h"

struct LevelCounter {
    static inline engine::PerWorld<int> currentLevel{0};
};
