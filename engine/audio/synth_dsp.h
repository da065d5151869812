#pragma once
// Building blocks of the clip synthesizer: struck modes (decaying sines), table oscillators,
// envelopes, noise and a band-pass filter. Everything is deterministic, so every start-up makes
// the same clips.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::audio::synth {

double midiToHz(double midi);
float decibelsToGain(double decibels);
std::size_t secondsToFrames(double seconds, int rate);

// xorshift32: white noise in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float next();
    // Uniform in [low, high].
    double range(double low, double high);

private:
    std::uint32_t state_;
};

// Frames a mode of this decay rings before it falls below -60 dB.
std::size_t modeFrames(double decaySeconds, int rate);

// One vibrating mode of a struck body: a sine that starts at zero and decays by 1/e every
// decaySeconds.
struct Mode {
    double hz = 440.0;
    float amplitude = 1.0f;
    double decaySeconds = 0.1;
};

// Several modes struck together (up to kMaxModes), computed side by side: much faster than
// one at a time. Rings until the longest falls below -60 dB or the buffer ends.
inline constexpr std::size_t kMaxModes = 8;
void addModes(std::span<float> out, std::size_t start, std::span<const Mode> modes, int rate);

// Sine by table lookup, phase in cycles.
float sineAt(double phaseCycles);

// One cycle of a waveform built from harmonic amplitudes, read with a 32-bit fixed-point
// phase (a full cycle is 2^32, so wrapping is free). Peak-scaled to 1.
class WaveTable {
public:
    static constexpr int kIndexBits = 11;
    static constexpr std::size_t kSize = std::size_t{1} << kIndexBits;

    explicit WaveTable(std::span<const double> harmonics);
    static std::uint32_t phaseStep(double hz, int rate);
    float at(std::uint32_t phase) const {
        const std::uint32_t index = phase >> (32 - kIndexBits);
        const float fraction = static_cast<float>(phase & kFractionMask) * kFractionScale;
        return table_[index] + (table_[index + 1] - table_[index]) * fraction;
    }

private:
    static constexpr std::uint32_t kFractionMask = (1u << (32 - kIndexBits)) - 1;
    static constexpr float kFractionScale = 1.0f / static_cast<float>(1u << (32 - kIndexBits));
    std::vector<float> table_;  // kSize + 1: the last repeats the first
};

// Raised-cosine fade-in over the first frames of the span (softens a mallet's attack).
void fadeIn(std::span<float> out, std::size_t frames);
// Raised-cosine fade-out over the last frames, so a clip ends on silence.
void fadeOut(std::span<float> out, std::size_t frames);

// dst[i] += gain * src[i]; the buffers must not overlap.
void addScaled(float* dst, const float* src, std::size_t count, float gain);

// Scales so the largest magnitude equals peak (a silent buffer stays silent).
void normalizePeak(std::span<float> out, float peak);

// Second-order band-pass (constant peak gain), for coloured noise.
class BandPass {
public:
    BandPass(double centreHz, double q, int rate);
    float process(float in);

private:
    double b0_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// A noise burst through a band-pass with an exponential decay, added at start.
void addNoiseBurst(std::span<float> out, std::size_t start, double seconds, double centreHz, double q,
                   float amplitude, double decaySeconds, int rate, Noise& noise);

}  // namespace engine::audio::synth
