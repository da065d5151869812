/*
 * Registers the audio source's settings and playback methods under the names content uses.
 */
#include "engine/audio/audio_registry.h"

#include "engine/audio/audio_source.h"
#include "engine/content/registry.h"

namespace engine::audio {

void registerAudioComponents(content::ComponentRegistry& registry) {
    // PlayOneShot is overloaded, so its address needs the cast to pick the form that takes just a
    // clip name.
    registry.add<AudioSource>()
        .MINIGOLF_FIELD(AudioSource, clip)
        .MINIGOLF_FIELD(AudioSource, volume)
        .MINIGOLF_FIELD(AudioSource, loop)
        .MINIGOLF_FIELD(AudioSource, playOnAwake)
        .MINIGOLF_FIELD(AudioSource, mute)
        .MINIGOLF_METHOD(AudioSource, Play)
        .MINIGOLF_METHOD(AudioSource, Stop)
        .MINIGOLF_METHOD(AudioSource, Pause)
        .MINIGOLF_METHOD(AudioSource, UnPause)
        .method("PlayOneShot", static_cast<void (AudioSource::*)(const std::string&)>(&AudioSource::PlayOneShot));
}

}  // namespace engine::audio
