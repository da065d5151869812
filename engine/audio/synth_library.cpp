/*
 * Collects the effects and the music loops into one library, either synthesized or as silent
 * clips.
 */
#include "engine/audio/synth_library.h"

#include "engine/audio/synth_effects.h"
#include "engine/audio/synth_music.h"

namespace engine::audio {

AudioLibrary synthesizeGameClips() {
    AudioLibrary library;
    library.add(synth::puttClip());
    library.add(synth::holeClip());
    library.add(synth::winClip1());
    library.add(synth::winClip2());
    library.add(synth::clickClip());
    library.add(synth::gameOverClip());
    for (auto& loop : synth::renderLoops(synth::gameplaySongs())) library.add(std::move(loop));
    return library;
}

// The local static is built by the first call, even if several threads race to it, and that call
// bears the whole cost.
const AudioLibrary& gameClips() {
    static const AudioLibrary library = synthesizeGameClips();
    return library;
}

const AudioLibrary& silentGameClips() {
    static const AudioLibrary library = [] {
        AudioLibrary silent;
        // Names, rates and lengths must match the synthesized clips, or Mixer::adoptClips leaves
        // the silent one playing.
        for (const auto& name : synth::effectNames())
            silent.add(AudioClip::silent(name, synth::kEffectRate, synth::effectFrames(name)));
        for (const auto& song : synth::gameplaySongs())
            silent.add(AudioClip::silent(song.name, synth::kMusicRate, synth::loopFrames(song)));
        return silent;
    }();
    return library;
}

}  // namespace engine::audio
