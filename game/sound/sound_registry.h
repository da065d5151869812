#pragma once
namespace engine::content {
class ComponentRegistry;
}

// The sound player (SoundManager).
void registerSoundComponents(engine::content::ComponentRegistry& registry);
