#pragma once
// The selected player character, shared by the menus, the shop and the course.
#include <cstdint>

#include "engine/core/per_world.h"

class PlayerManager {
public:
    // Where the menus ask the player figure to stand.
    enum class PositionState : std::int32_t { Menu = 0, Customization = 1 };

    static inline engine::PerWorld<int> currentPlayerIndex{0};
};
