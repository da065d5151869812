/*
 * Picks one theme index from the stored level and applies it to both water and sky.
 */
#include "game/golf/props/theme_manager.h"

#include "game/golf/props/level_bands.h"

void ThemeManager::Start() {
    auto index = ThemeIndex(StoredLevelIndex());
    ApplyLevelMaterial(Water.get(), waterMat, index, "ThemeManager");
    ApplyLevelMaterial(Sky.get(), skyMat, index, "ThemeManager");
}
