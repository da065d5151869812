/*
 * Loads the named scene after a delay and reports the elapsed share of that wait.
 */
#include "game/menus/load_scene_manager.h"

#include <algorithm>

#include "engine/core/world.h"

void LoadSceneManager::Start() {
    startedAt_ = time().time();
    Invoke("LoadScene", delay);
}

void LoadSceneManager::LoadScene() { world().loadScene(sceneName); }

float LoadSceneManager::progress() const {
    if (startedAt_ < 0.0) return 0.0f;
    // Avoids a division by zero: no delay counts as done.
    if (delay <= 0.0f) return 1.0f;
    return std::clamp(static_cast<float>((time().time() - startedAt_) / delay), 0.0f, 1.0f);
}
