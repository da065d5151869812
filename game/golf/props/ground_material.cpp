#include "game/golf/props/ground_material.h"

#include <string>

#include "engine/core/log.h"
#include "game/menus/levels_progress_handler.h"

void GroundMaterial::Start() {
    if (!MatHandle.hasListeners()) return;
    engine::log::info("currentLevel: " + std::to_string(LevelsProgressHandler::currentLevel));
    MatHandle.raise(LevelsProgressHandler::currentLevel);
}
