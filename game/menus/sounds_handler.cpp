#include "game/menus/sounds_handler.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "game/progress/game_constants.h"
#include "game/sound/button_sound.h"

void SoundsHandler::Start() {
    // The banners switch here (standard off, native on) once ads are part of the game.
    UpdateSound();
}

void SoundsHandler::OnDisable() {
    // The native banner goes away here once ads are part of the game.
}

void SoundsHandler::SoundButtonClicked() {
    bool wasOn = GameConstants::GetSound();
    GameConstants::SetSound(wasOn ? 0 : 1);
    // Turning the sound off pauses everything at once, so its own click is not heard.
    world().system<engine::audio::AudioSystem>().setPaused(wasOn);
    PlayButtonSound();
    UpdateSound();
}

void SoundsHandler::UpdateSound() {
    bool on = GameConstants::GetSound();
    if (auto* object = soundOn.get()) object->setActive(on);
    if (auto* object = soundOff.get()) object->setActive(!on);
}
