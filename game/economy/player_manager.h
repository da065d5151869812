#pragma once
// The selected player character, shared by the menus, the shop and the course.
#include "engine/core/per_world.h"

class PlayerManager {
public:
    static inline engine::PerWorld<int> currentPlayerIndex{0};
};
