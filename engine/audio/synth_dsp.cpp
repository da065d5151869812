/*
 * Computes the raw material of the clips: decaying sines, table-read waveforms, filtered noise,
 * fades and level scaling. The add functions sum into a caller's buffer from a start frame and cut
 * off at its end, so sounds can be layered in one buffer, while the fades and normalizePeak()
 * rewrite what is already there. Struck modes go through ringModes(), which replaces a sine call
 * per sample with complex multiplications. Noise carries its state from call to call, so the order
 * of draws decides the result.
 */
#include "engine/audio/synth_dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::audio::synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSixtyDecibels = 6.907755;  // ln(1000)
constexpr std::size_t kTableSize = 4096;

// Built on the first call and then shared. The extra last entry lets sineAt() interpolate from
// index 4095 without wrapping.
const std::array<float, kTableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (std::size_t i = 0; i <= kTableSize; ++i)
            t[i] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(i) / kTableSize));
        return t;
    }();
    return table;
}

}  // namespace

// Note 69 is 440 Hz and 12 notes double the frequency, so 81 gives 880 Hz.
double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

float decibelsToGain(double decibels) { return static_cast<float>(std::pow(10.0, decibels / 20.0)); }

std::size_t secondsToFrames(double seconds, int rate) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * rate));
}

float Noise::next() {
    // The state must not be 0, which these shifts would map to 0 for good. The constructor
    // replaces a zero seed, and no other state leads to 0.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967295.0f) - 1.0f;
}

// Takes one value from the same sequence as next(), so an added call changes all later noise from
// this generator.
double Noise::range(double low, double high) { return low + (high - low) * (0.5 * (next() + 1.0f)); }

// The level falls to 1/1000 after ln(1000) decay times: a decay of 0.1 s at 48000 Hz gives 33157
// frames.
std::size_t modeFrames(double decaySeconds, int rate) {
    return secondsToFrames(decaySeconds * kSixtyDecibels, rate);
}

namespace {

// Each mode is a complex phasor A (r e^{iw})^n whose imaginary part is the sound. Sixteen
// consecutive samples are advanced together by (r e^{iw})^16: independent lanes the compiler
// turns into vector code, where a plain two-pole recursion waits on itself every sample.
constexpr std::size_t kTimeLanes = 16;

struct Phasors {
    std::array<float, kTimeLanes> re{};
    std::array<float, kTimeLanes> im{};
    float stepRe = 0.0f;
    float stepIm = 0.0f;
    std::size_t frames = 0;
};

void ringModes(float* dst, std::size_t available, std::span<const Mode> modes, int rate) {
    std::array<Phasors, kMaxModes> lanes{};
    std::size_t count = 0;
    std::size_t frames = 0;
    for (const auto& m : modes) {
        if (count == kMaxModes) break;
        // A sine at or above half the rate would fold back to a lower pitch, and the decay is a
        // divisor below. Skipped modes do not use up a slot.
        if (m.hz <= 0.0 || m.hz >= 0.5 * rate || m.decaySeconds <= 0.0) continue;
        const double w = kTwoPi * m.hz / rate;
        const double logR = -1.0 / (m.decaySeconds * rate);
        auto& p = lanes[count++];
        for (std::size_t j = 0; j < kTimeLanes; ++j) {
            // Lane j starts as the phasor at frame j, so the sixteen lanes hold the first sixteen
            // samples. In lane 0 the sine is 0, so a mode starts without a jump.
            const double magnitude = m.amplitude * std::exp(logR * static_cast<double>(j));
            p.re[j] = static_cast<float>(magnitude * std::cos(w * static_cast<double>(j)));
            p.im[j] = static_cast<float>(magnitude * std::sin(w * static_cast<double>(j)));
        }
        // One multiplication by this step turns and shrinks a lane by sixteen frames, moving it
        // straight to its sample in the next block.
        const double blockR = std::exp(logR * kTimeLanes);
        p.stepRe = static_cast<float>(blockR * std::cos(w * kTimeLanes));
        p.stepIm = static_cast<float>(blockR * std::sin(w * kTimeLanes));
        // Stopping each mode at -60 dB also keeps it clear of slow denormal arithmetic.
        p.frames = std::min(available, modeFrames(m.decaySeconds, rate));
        frames = std::max(frames, p.frames);
    }
    for (std::size_t n = 0; n < frames; n += kTimeLanes) {
        const std::size_t block = std::min(kTimeLanes, frames - n);
        std::array<float, kTimeLanes> sum{};
        for (std::size_t k = 0; k < count; ++k) {
            auto& p = lanes[k];
            // Checked once per block, so a shorter mode can ring up to 15 frames past its own
            // limit while a longer one goes on. The write below is cut to block, which keeps it
            // inside the buffer.
            if (n >= p.frames) continue;
            for (std::size_t j = 0; j < kTimeLanes; ++j) {
                sum[j] += p.im[j];
                const float re = p.re[j] * p.stepRe - p.im[j] * p.stepIm;
                const float im = p.re[j] * p.stepIm + p.im[j] * p.stepRe;
                p.re[j] = re;
                p.im[j] = im;
            }
        }
        for (std::size_t j = 0; j < block; ++j) dst[n + j] += sum[j];
    }
}

// Multiplies by a raised-cosine ramp, 0.5 - 0.5 cos(pi (i + offset) / frames), rising or
// falling; the cosine comes from a rotation recurrence, not a call per sample.
void applyRamp(float* dst, std::size_t frames, bool rising, double offset) {
    // Needs frames above 0, which both callers check. Each new cosine follows from the last two:
    // cos((n+1)s) = 2 cos(s) cos(ns) - cos((n-1)s).
    const double step = std::numbers::pi / static_cast<double>(frames);
    const double twoCos = 2.0 * std::cos(step);
    double current = std::cos(step * offset);
    double previous = std::cos(step * (offset - 1.0));
    const double sign = rising ? -1.0 : 1.0;
    for (std::size_t i = 0; i < frames; ++i) {
        dst[i] *= static_cast<float>(0.5 + sign * 0.5 * current);
        const double next = twoCos * current - previous;
        previous = current;
        current = next;
    }
}

}  // namespace

void addModes(std::span<float> out, std::size_t start, std::span<const Mode> modes, int rate) {
    if (start >= out.size() || modes.empty()) return;
    ringModes(out.data() + start, out.size() - start, modes, rate);
}

float sineAt(double phaseCycles) {
    // floor() rather than truncation also wraps negative phases: -0.25 becomes 0.75.
    const double wrapped = phaseCycles - std::floor(phaseCycles);
    const double position = wrapped * kTableSize;
    const auto index = static_cast<std::size_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    const auto& table = sineTable();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

WaveTable::WaveTable(std::span<const double> harmonics) : table_(kSize + 1, 0.0f) {
    for (std::size_t i = 0; i < kSize; ++i) {
        double value = 0.0;
        // Entry k is the amplitude of harmonic k + 1, so the first entry is the fundamental.
        for (std::size_t k = 0; k < harmonics.size(); ++k)
            value += harmonics[k] * std::sin(kTwoPi * static_cast<double>((k + 1) * i) / kSize);
        table_[i] = static_cast<float>(value);
    }
    // Lets at() read index + 1 from the last index without a wrap test.
    table_[kSize] = table_[0];
    normalizePeak(table_, 1.0f);
}

std::uint32_t WaveTable::phaseStep(double hz, int rate) {
    // The cap at half a cycle keeps the result within 32 bits. 12000 Hz at 48000 Hz is a quarter
    // cycle, or 1073741824.
    const double cycles = std::clamp(hz / rate, 0.0, 0.5);
    return static_cast<std::uint32_t>(std::llround(cycles * 4294967296.0));
}

void fadeIn(std::span<float> out, std::size_t frames) {
    frames = std::min(frames, out.size());
    if (frames > 0) applyRamp(out.data(), frames, true, 0.0);
}

void fadeOut(std::span<float> out, std::size_t frames) {
    frames = std::min(frames, out.size());
    // Offset 1 puts the zero on the last sample: four frames are scaled by about 0.854, 0.5, 0.146
    // and 0. fadeIn() uses offset 0 to put the zero on the first.
    if (frames > 0) applyRamp(out.data() + (out.size() - frames), frames, false, 1.0);
}

void addScaled(float* __restrict dst, const float* __restrict src, std::size_t count, float gain) {
    for (std::size_t i = 0; i < count; ++i) dst[i] += gain * src[i];
}

void normalizePeak(std::span<float> out, float peak) {
    constexpr std::size_t kBlock = 8;
    // Eight separate maxima let the loop work on eight samples at once; the leftover samples go
    // into the first.
    std::array<float, kBlock> highest{};
    std::size_t i = 0;
    for (; i + kBlock <= out.size(); i += kBlock)
        for (std::size_t j = 0; j < kBlock; ++j) {
            const float magnitude = std::fabs(out[i + j]);
            highest[j] = magnitude > highest[j] ? magnitude : highest[j];
        }
    for (; i < out.size(); ++i) highest[0] = std::max(highest[0], std::fabs(out[i]));
    const float top = *std::max_element(highest.begin(), highest.end());
    if (top <= 0.0f) return;
    const float scale = peak / top;
    for (float& s : out) s *= scale;
}

BandPass::BandPass(double centreHz, double q, int rate) {
    const double w = kTwoPi * centreHz / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    // The x1 coefficient of this filter is zero, so process() has no such term and keeps x1_ only
    // to pass it on to x2_.
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0 * std::cos(w) / a0;
    a2_ = (1.0 - alpha) / a0;
}

float BandPass::process(float in) {
    const double y = b0_ * in + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void addNoiseBurst(std::span<float> out, std::size_t start, double seconds, double centreHz, double q,
                   float amplitude, double decaySeconds, int rate, Noise& noise) {
    if (start >= out.size()) return;
    const std::size_t frames = std::min(out.size() - start, secondsToFrames(seconds, rate));
    // Each burst gets a new filter, so nothing rings over from an earlier one.
    BandPass filter(centreHz, q, rate);
    const double decay = std::exp(-1.0 / (decaySeconds * rate));
    double envelope = amplitude;
    // One noise value is drawn per frame written, so a burst cut short by the buffer's end leaves
    // the generator at a different point for the next sound.
    for (std::size_t n = 0; n < frames; ++n) {
        out[start + n] += filter.process(noise.next()) * static_cast<float>(envelope);
        envelope *= decay;
    }
}

}  // namespace engine::audio::synth
