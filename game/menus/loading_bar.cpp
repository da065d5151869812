/*
 * Copies the loader's progress into the fill image, at Start and then on each Update.
 */
#include "game/menus/loading_bar.h"

#include "engine/ui/ui_elements.h"
#include "game/menus/load_scene_manager.h"

void LoadingBar::Start() { Update(); }

void LoadingBar::Update() {
    auto* bar = fill.get();
    auto* source = loader.get();
    if (bar && source) bar->fillAmount = source->progress();
}
