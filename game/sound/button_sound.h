#pragma once
// The click every menu button makes, when the scene has a sound player.
#include "game/sound/sound_manager.h"

inline void PlayButtonSound() {
    if (SoundManager::instance) SoundManager::instance->PlayFx(SoundTypes::Button);
}
