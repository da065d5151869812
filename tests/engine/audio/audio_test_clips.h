#pragma once
// Tiny clips with easy numbers: a silent first frame (so no fade-in), then a constant level.
#include <string>
#include <vector>

#include "engine/audio/audio_library.h"
#include "engine/audio/mixer.h"

namespace audio_test {

inline engine::audio::ClipPtr levelClip(const std::string& name, float level, int frames, int rate = 48000) {
    std::vector<float> samples(static_cast<std::size_t>(frames), level);
    samples[0] = 0.0f;
    return std::make_shared<const engine::audio::AudioClip>(engine::audio::AudioClip::fromFloat(name, rate, samples));
}

// Interleaved stereo frames mixed now; the left channel of each.
inline std::vector<float> mixLeft(engine::audio::Mixer& mixer, int frames) {
    std::vector<float> stereo(2 * static_cast<std::size_t>(frames), -9.0f);
    mixer.mix(stereo.data(), frames);
    std::vector<float> left(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) left[static_cast<std::size_t>(i)] = stereo[2 * static_cast<std::size_t>(i)];
    return left;
}

}  // namespace audio_test
