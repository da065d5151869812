/*
 * Start schedules LoadScene by its name, and LoadScene then switches the world to sceneName.
 */
#include "game/menus/load_scene_manager.h"

#include "engine/core/world.h"

void LoadSceneManager::Start() { Invoke("LoadScene", delay); }

void LoadSceneManager::LoadScene() { world().loadScene(sceneName); }
