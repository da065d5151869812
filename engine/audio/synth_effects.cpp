/*
 * Synthesizes the effects as finished clips. Each maker takes a zeroed buffer of its effect's
 * length, adds struck modes, noise bursts or hums at chosen times, and hands it to finish, which
 * fades, scales and converts it. Since the peak is set last, amplitudes within a maker matter only
 * relative to each other. Noise comes from fixed seeds and is drawn in call order, so reordering
 * the calls that share a generator changes the sound.
 */
#include "engine/audio/synth_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/synth_dsp.h"

namespace engine::audio::synth {

namespace {

constexpr int kRate = kEffectRate;

// Each effect's length, known without making it.
constexpr std::pair<const char*, double> kLengths[] = {{"putt", 0.28}, {"hole", 1.0},  {"win1", 1.9},
                                                       {"win2", 1.9},  {"click", 0.07}, {"gameover", 1.45}};

}  // namespace

// The same table sizes the real clips through blank(), so a length reported here matches the clip
// made later. "putt", at 0.28 s, comes to about 13440 frames.
std::size_t effectFrames(std::string_view name) {
    for (const auto& [effect, seconds] : kLengths)
        if (name == effect) return secondsToFrames(seconds, kRate);
    return 0;
}

std::vector<std::string> effectNames() {
    std::vector<std::string> names;
    for (const auto& [effect, seconds] : kLengths) names.emplace_back(effect);
    return names;
}

namespace {

// A clip being made: float samples, turned into PCM when finished.
struct Draft {
    // Not owned: the text must outlive the draft, which holds for the literals passed to blank().
    const char* name;
    std::vector<float> samples;
};

// The name must be listed in kLengths; any other gives an empty buffer.
Draft blank(const char* name) { return {name, std::vector<float>(effectFrames(name), 0.0f)}; }

AudioClip finish(Draft clip, double fadeSeconds) {
    fadeOut(clip.samples, secondsToFrames(fadeSeconds, kRate));
    normalizePeak(clip.samples, decibelsToGain(kEffectPeakDb));
    return AudioClip::fromFloat(clip.name, kRate, clip.samples);
}

struct Partial {
    // A multiple of the struck frequency, so one set of partials serves any pitch.
    double ratio;
    float amplitude;
    double decaySeconds;
};

// Scales each partial to the note: at 860 Hz a ratio of 2.5 becomes a mode at 2150 Hz. The partial
// count is part of the type, so going over kMaxModes fails at compile time.
template <std::size_t N>
void strike(std::span<float> out, double atSeconds, double hz, float amplitude, const std::array<Partial, N>& partials) {
    static_assert(N <= kMaxModes);
    std::array<Mode, N> modes{};
    for (std::size_t k = 0; k < N; ++k)
        modes[k] = {hz * partials[k].ratio, amplitude * partials[k].amplitude, partials[k].decaySeconds};
    addModes(out, secondsToFrames(atSeconds, kRate), modes, kRate);
}

// As strike, with a short fade-in: a padded thump rather than a hit.
template <std::size_t N>
void softStrike(std::span<float> out, double atSeconds, double hz, float amplitude,
                const std::array<Partial, N>& partials, double attackSeconds) {
    // Capping the start at the buffer's size keeps the unsigned subtraction below from wrapping; a
    // strike past the end becomes an empty note.
    const std::size_t start = std::min(out.size(), secondsToFrames(atSeconds, kRate));
    // The note gets its own buffer because the fade-in would otherwise also dim earlier sounds
    // still ringing at this spot.
    std::vector<float> note(out.size() - start, 0.0f);
    strike(note, 0.0, hz, amplitude, partials);
    fadeIn(note, secondsToFrames(attackSeconds, kRate));
    addScaled(out.data() + start, note.data(), note.size(), 1.0f);
}

// A cup knock: the plastic walls ring high and briefly.
void knock(std::span<float> out, double at, float amplitude, Noise& noise) {
    // Up to 3 percent either way, so the main partial lands between about 1145 and 1215 Hz. Each
    // call draws anew, which keeps a row of knocks from sounding identical.
    const double detune = noise.range(0.97, 1.03);
    const std::array<Partial, 3> cup{{{1.0, 1.0f, 0.022}, {2.33, 0.5f, 0.012}, {0.52, 0.45f, 0.035}}};
    strike(out, at, 1180.0 * detune, amplitude, cup);
    addNoiseBurst(out, secondsToFrames(at, kRate), 0.003, 3000.0, 1.2, 0.25f * amplitude, 0.001, kRate, noise);
}

// The ball landing on the cup's floor: low, hollow, a little boomy.
void thud(std::span<float> out, double at, float amplitude, Noise& noise) {
    const std::array<Partial, 4> floor{{{1.0, 1.0f, 0.09}, {2.16, 0.6f, 0.06}, {4.9, 0.25f, 0.03}, {7.3, 0.1f, 0.015}}};
    strike(out, at, 190.0, amplitude, floor);
    addNoiseBurst(out, secondsToFrames(at, kRate), 0.012, 700.0, 0.9, 0.35f * amplitude, 0.004, kRate, noise);
}

// A soft horn-like tone, odd harmonics strong (hollow), with an optional droop and vibrato.
void hum(std::span<float> out, double at, double seconds, double hz, float amplitude, double droopCents,
         double vibratoCents) {
    static const WaveTable wave(std::array<double, 5>{1.0, 0.18, 0.32, 0.06, 0.1});
    const std::size_t start = secondsToFrames(at, kRate);
    // Cuts the hum at the end of the buffer. The inner min makes the room left 0, not a huge
    // unsigned number, when the start lies past the end.
    const std::size_t frames = std::min(secondsToFrames(seconds, kRate), out.size() - std::min(out.size(), start));
    const std::size_t attack = secondsToFrames(0.025, kRate);
    const std::size_t release = secondsToFrames(0.09, kRate);
    constexpr std::size_t kPitchEvery = 32;  // pitch moves slowly; no need for a pow per sample
    // A quick bloom over a body that fades slowly: a sting, not a held note.
    const double swellDecay = std::exp(-1.0 / (0.12 * kRate));
    // A factor applied once per sample, which brings the body down to 1/e after 0.9 s.
    const double bodyDecay = std::exp(-1.0 / (0.9 * kRate));
    // The two parts add up to 1 at the start. After 0.12 s the swell is down to 0.11 and the body
    // to 0.61, about 0.72 together.
    double swell = 0.3;
    double body = 0.7;
    std::uint32_t phase = 0;
    std::uint32_t step = 0;
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / kRate;
        // True for n = 0 as well, so step is set before the phase first moves. Between updates the
        // last step is reused.
        if (n % kPitchEvery == 0) {
            const double progress = static_cast<double>(n) / static_cast<double>(frames);
            // No vibrato for the first 0.15 s, then it grows to its full depth at 0.35 s.
            const double vibratoDepth = vibratoCents * std::clamp((t - 0.15) / 0.2, 0.0, 1.0);
            const double cents = droopCents * progress + vibratoDepth * sineAt(5.0 * t);
            // 1200 cents make an octave, so a droop of -35 cents ends at about 0.98 of the
            // starting pitch.
            step = WaveTable::phaseStep(hz * std::exp2(cents / 1200.0), kRate);
        }
        float envelope = static_cast<float>(body + swell);
        swell *= swellDecay;
        body *= bodyDecay;
        if (n < attack) envelope *= static_cast<float>(n) / static_cast<float>(attack);
        // Written as a sum because frames - release would wrap for a hum shorter than its release.
        // The factor falls in a line to 1/release on the last frame.
        if (n + release > frames) envelope *= static_cast<float>(frames - n) / static_cast<float>(release);
        out[start + n] += amplitude * envelope * wave.at(phase);
        phase += step;
    }
}

}  // namespace

AudioClip puttClip() {
    Draft clip = blank("putt");
    Noise noise(0x5017u);
    // The last partial lies below the struck pitch, at about 421 Hz, and has the longest decay, so
    // it is what remains once the others are gone.
    const std::array<Partial, 4> wood{{{1.0, 1.0f, 0.040}, {2.5, 0.45f, 0.018}, {4.24, 0.18f, 0.010}, {0.49, 0.5f, 0.055}}};
    strike(clip.samples, 0.0, 860.0, 1.0f, wood);
    addNoiseBurst(clip.samples, 0, 0.004, 2500.0, 0.8, 0.5f, 0.0015, kRate, noise);
    return finish(std::move(clip), 0.04);
}

AudioClip holeClip() {
    Draft clip = blank("hole");
    Noise noise(0x401Eu);
    // Bounces round the rim come quicker and quieter, like a ball losing energy.
    constexpr std::array<double, 7> rattleTimes{0.0, 0.085, 0.155, 0.21, 0.255, 0.29, 0.318};
    // Paired by index with the times above, whose gaps shrink from 85 ms to 28 ms. The 0.6 below
    // keeps the knocks' amplitudes under that of the first thud.
    constexpr std::array<float, 7> rattleLevels{1.0f, 0.8f, 0.7f, 0.55f, 0.45f, 0.35f, 0.25f};
    for (std::size_t i = 0; i < rattleTimes.size(); ++i) knock(clip.samples, rattleTimes[i], 0.6f * rattleLevels[i], noise);
    thud(clip.samples, 0.40, 1.0f, noise);
    thud(clip.samples, 0.52, 0.35f, noise);
    thud(clip.samples, 0.58, 0.15f, noise);
    return finish(std::move(clip), 0.06);
}

AudioClip winClip1() {
    Draft clip = blank("win1");
    // Warm bell: near-harmonic partials.
    const std::array<Partial, 4> bell{{{1.0, 1.0f, 0.8}, {2.0, 0.35f, 0.35}, {3.0, 0.12f, 0.2}, {4.2, 0.05f, 0.1}}};
    constexpr std::array<int, 4> notes{72, 76, 79, 84};  // C5 E5 G5 C6
    // Notes start 0.13 s apart, so the last begins at 0.39 s. It is struck harder than the rest
    // and rings on while the earlier ones die away.
    for (std::size_t i = 0; i < notes.size(); ++i)
        softStrike(clip.samples, 0.13 * static_cast<double>(i), midiToHz(notes[i]),
                   i + 1 == notes.size() ? 1.0f : 0.8f, bell, 0.0015);
    return finish(std::move(clip), 0.3);
}

AudioClip winClip2() {
    Draft clip = blank("win2");
    // Glassy chime: the inharmonic partials of a small bar, a third above the first chime.
    const std::array<Partial, 4> glass{{{1.0, 1.0f, 0.7}, {2.76, 0.4f, 0.25}, {5.4, 0.18f, 0.1}, {8.93, 0.06f, 0.05}}};
    constexpr std::array<int, 5> notes{76, 79, 84, 88, 91};  // E5 G5 C6 E6 G6
    for (std::size_t i = 0; i < notes.size(); ++i)
        softStrike(clip.samples, 0.13 * static_cast<double>(i), midiToHz(notes[i]), 0.6f, glass, 0.0015);
    return finish(std::move(clip), 0.3);
}

AudioClip clickClip() {
    Draft clip = blank("click");
    Noise noise(0xC11Cu);
    const std::array<Partial, 3> tick{{{1.0, 1.0f, 0.006}, {1.73, 0.35f, 0.003}, {0.4, 0.3f, 0.01}}};
    strike(clip.samples, 0.0, 1500.0, 1.0f, tick);
    addNoiseBurst(clip.samples, 0, 0.0015, 3000.0, 1.0, 0.2f, 0.0005, kRate, noise);
    // Fades the strike and the noise together, since both start on the first frame. It runs before
    // finish, so the peak is measured after the attack has been softened.
    fadeIn(clip.samples, secondsToFrames(0.001, kRate));
    return finish(std::move(clip), 0.01);
}

AudioClip gameOverClip() {
    Draft clip = blank("gameover");
    const std::array<Partial, 2> body{{{1.0, 1.0f, 0.25}, {2.0, 0.3f, 0.1}}};
    // This note ends at 0.36 s, which leaves a gap of 40 ms before the second.
    hum(clip.samples, 0.0, 0.36, midiToHz(55), 0.5f, 0.0, 0.0);     // G3
    hum(clip.samples, 0.40, 1.0, midiToHz(51), 0.55f, -35.0, 14.0);  // Eb3, drooping
    // The soft strikes lie an octave (12 semitones) below the two hums and start together with
    // them, giving each note a low attack.
    softStrike(clip.samples, 0.0, midiToHz(43), 0.35f, body, 0.004);
    softStrike(clip.samples, 0.40, midiToHz(39), 0.4f, body, 0.004);
    return finish(std::move(clip), 0.05);
}

}  // namespace engine::audio::synth
