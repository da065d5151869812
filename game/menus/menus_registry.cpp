#include "game/menus/menus_registry.h"

#include "engine/content/registry.h"
#include "game/menus/load_scene_manager.h"

void registerMenuComponents(engine::content::ComponentRegistry& registry) {
    registry.add<LoadSceneManager>()
        .field("delay", &LoadSceneManager::delay)
        .field("sceneName", &LoadSceneManager::sceneName)
        .method("LoadScene", &LoadSceneManager::LoadScene);
}
