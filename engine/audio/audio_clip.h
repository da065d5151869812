#pragma once
// A sound as the mixer plays it: mono float PCM at its own sample rate.
#include <string>
#include <vector>

namespace engine::audio {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    std::vector<float> samples;  // mono, nominally in [-1, 1]

    std::size_t frameCount() const { return samples.size(); }
    double durationSeconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
    float peak() const;
};

}  // namespace engine::audio
