#include "game/menus/menus_registry.h"

#include "engine/content/registry.h"
#include "game/menus/load_scene_manager.h"
#include "engine/ui/ui_elements.h"
#include "game/menus/loading_bar.h"
#include "game/menus/sound_manager.h"

void registerMenuComponents(engine::content::ComponentRegistry& registry) {
    registry.add<LoadSceneManager>()
        .field("delay", &LoadSceneManager::delay)
        .field("sceneName", &LoadSceneManager::sceneName)
        .method("LoadScene", &LoadSceneManager::LoadScene);
    registry.add<LoadingBar>().field("loader", &LoadingBar::loader).field("fill", &LoadingBar::fill);
    registry.add<SoundManager>()
        .field("fxSource", &SoundManager::fxSource)
        .field("gameOver", &SoundManager::gameOver)
        .field("gameComplete1", &SoundManager::gameComplete1)
        .field("gameComplete2", &SoundManager::gameComplete2)
        .field("shoot", &SoundManager::shoot)
        .field("Buttons", &SoundManager::Buttons)
        .field("ballHoleSound", &SoundManager::ballHoleSound)
        .field("GameplaySource", &SoundManager::GameplaySource)
        .field("gameplaySounds", &SoundManager::gameplaySounds);
}
