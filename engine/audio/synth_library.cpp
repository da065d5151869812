/*
 * Collects the six effects and then the music loops into one library. The shared copy is a
 * function-local static, so it is built once, on the first request, and later calls return the
 * same object.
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

const AudioLibrary& gameClips() {
    static const AudioLibrary library = synthesizeGameClips();
    return library;
}

}  // namespace engine::audio
