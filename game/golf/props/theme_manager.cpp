#include "game/golf/props/theme_manager.h"

#include "game/golf/props/level_bands.h"

void ThemeManager::Start() {
    auto index = golf_props::themeIndex(golf_props::storedLevel());
    golf_props::applyMaterial(Water.get(), waterMat, index, "ThemeManager");
    golf_props::applyMaterial(Sky.get(), skyMat, index, "ThemeManager");
}
