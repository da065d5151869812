/*
 * Binds the audio source's settings and playback controls to string names in the component
 * registry.
 */
#include "engine/audio/audio_registry.h"

#include "engine/audio/audio_source.h"
#include "engine/content/registry.h"

namespace engine::audio {

void registerAudioComponents(content::ComponentRegistry& registry) {
    // PlayOneShot is overloaded, so the cast picks the form that takes only a name; a member
    // pointer would not carry a default volume argument.
    registry.add<AudioSource>()
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .method("Play", &AudioSource::Play)
        .method("Stop", &AudioSource::Stop)
        .method("Pause", &AudioSource::Pause)
        .method("UnPause", &AudioSource::UnPause)
        .method("PlayOneShot", static_cast<void (AudioSource::*)(const std::string&)>(&AudioSource::PlayOneShot));
}

}  // namespace engine::audio
