/*
 * Raises the current level to the MatHandle listeners at Start, and does nothing when there are
 * none.
 */
#include "game/golf/props/ground_material.h"

#include <string>

#include "engine/core/log.h"
#include "game/levels/level_counter.h"

void GroundMaterial::Start() {
    if (!MatHandle.hasListeners()) return;
    engine::log::info("currentLevel: " + std::to_string(LevelCounter::currentLevel));
    MatHandle.raise(LevelCounter::currentLevel);
}
