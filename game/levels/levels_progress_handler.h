#pragma once
// The progress display's current level, read by the course's ground material.
#include "engine/core/per_world.h"

class LevelsProgressHandler {
public:
    static inline engine::PerWorld<int> currentLevel{0};
};
