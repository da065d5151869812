/*
 * Converts between float samples and the 16-bit PCM a clip stores, and makes clips that have only
 * a length.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::audio {

AudioClip AudioClip::fromFloat(std::string name, int sampleRate, const std::vector<float>& samples) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = sampleRate;
    clip.samples.resize(samples.size());
    std::transform(samples.begin(), samples.end(), clip.samples.begin(), [](float s) {
        // NaN and infinities become silence, since clamp would let NaN through.
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        // 1.0 scales to 32768, one past the 16-bit top, and is cut to 32767; -1.0 fits exactly.
        return static_cast<std::int16_t>(std::clamp(std::lround(clamped * kScale), -32768L, 32767L));
    });
    return clip;
}

AudioClip AudioClip::silent(std::string name, int sampleRate, std::size_t frames) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = sampleRate;
    clip.silentFrames = frames;
    return clip;
}

// A silent clip gives an empty vector, whatever its frameCount.
std::vector<float> AudioClip::toFloat() const {
    std::vector<float> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = sample(i);
    return out;
}

float AudioClip::peak() const {
    int highest = 0;
    // Widened to int because the magnitude of -32768 does not fit a signed 16-bit value.
    for (std::int16_t s : samples) highest = std::max(highest, std::abs(static_cast<int>(s)));
    return static_cast<float>(highest) / kScale;
}

}  // namespace engine::audio
