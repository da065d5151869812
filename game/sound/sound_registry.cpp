#include "game/sound/sound_registry.h"

#include "engine/content/registry.h"
#include "game/sound/sound_manager.h"

void registerSoundComponents(engine::content::ComponentRegistry& registry) {
    registry.add<SoundManager>()
        .field("fxSource", &SoundManager::fxSource)
        .field("gameOver", &SoundManager::gameOver)
        .field("gameComplete1", &SoundManager::gameComplete1)
        .field("gameComplete2", &SoundManager::gameComplete2)
        .field("shoot", &SoundManager::shoot)
        .field("Buttons", &SoundManager::Buttons)
        .field("ballHoleSound", &SoundManager::ballHoleSound)
        .field("GameplaySource", &SoundManager::GameplaySource)
        .field("gameplaySounds", &SoundManager::gameplaySounds)
        .method("PlayFx", &SoundManager::PlayFxNumber);
}
