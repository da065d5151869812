/*
 * Registers SoundManager and its fields for content. The method name PlayFx is bound to
 * PlayFxNumber, so content passes a plain int, which is range-checked before it becomes a
 * SoundTypes value.
 */
#include "game/sound/sound_registry.h"

#include "engine/content/registry.h"
#include "game/sound/sound_manager.h"

void registerSoundComponents(engine::content::ComponentRegistry& registry) {
    registry.add<SoundManager>()
        .MINIGOLF_FIELD(SoundManager, fxSource)
        .MINIGOLF_FIELD(SoundManager, gameOver)
        .MINIGOLF_FIELD(SoundManager, gameComplete1)
        .MINIGOLF_FIELD(SoundManager, gameComplete2)
        .MINIGOLF_FIELD(SoundManager, shoot)
        .MINIGOLF_FIELD(SoundManager, Buttons)
        .MINIGOLF_FIELD(SoundManager, ballHoleSound)
        .MINIGOLF_FIELD(SoundManager, GameplaySource)
        .MINIGOLF_FIELD(SoundManager, gameplaySounds)
        .method("PlayFx", &SoundManager::PlayFxNumber);
}
