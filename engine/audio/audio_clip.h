#pragma once
// A sound as the mixer plays it: mono 16-bit PCM at its own sample rate (half the memory of
// float samples, and plenty for a phone's speaker). A clip may also be silent: its length
// alone, no samples. It plays as silence for that long, which is all a game without sound
// output needs to keep is-playing and positions right.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::audio {

struct AudioClip {
    static constexpr float kScale = 32768.0f;  // PCM per unit: halves, quarters, ... stay exact

    std::string name;
    int sampleRate = 48000;
    std::vector<std::int16_t> samples;  // mono; empty for a silent clip
    std::size_t silentFrames = 0;       // the length of a silent clip

    // Samples nominally in [-1, 1]; anything beyond is clamped.
    static AudioClip fromFloat(std::string name, int sampleRate, const std::vector<float>& samples);
    static AudioClip silent(std::string name, int sampleRate, std::size_t frames);

    bool audible() const { return !samples.empty(); }
    std::size_t frameCount() const { return audible() ? samples.size() : silentFrames; }
    double durationSeconds() const {
        return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0;
    }
    // Frame i in [-1, 1]; only for an audible clip.
    float sample(std::size_t i) const { return static_cast<float>(samples[i]) * (1.0f / kScale); }
    std::vector<float> toFloat() const;
    float peak() const;
};

}  // namespace engine::audio
