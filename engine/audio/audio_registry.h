#pragma once
namespace engine::content {
class ComponentRegistry;
}

namespace engine::audio {

// AudioSource ("clip", "volume", "loop", "playOnAwake", "mute"; methods Play, Stop, Pause,
// UnPause, and PlayOneShot(string) at full volume).
void registerAudioComponents(content::ComponentRegistry& registry);

}  // namespace engine::audio
