/*
 * Renders songs into loops that repeat without a seam. For each note, render fetches the
 * instrument's sound from a NoteCache, which synthesizes it on first request, and addWrapped mixes
 * it in at the note's beat; a tail that runs past the end carries on at the loop's start. The peak
 * is set once all notes are in. A cache is bound to one sample rate, so the songs that share it
 * are rendered at that rate.
 */
#include "engine/audio/synth_music.h"

#include <algorithm>
#include <cstdint>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <tuple>

#include "engine/audio/synth_dsp.h"

namespace engine::audio::synth {

namespace {

// The pad's waveform: a soft, rounded tone.
const WaveTable& padWave() {
    static const WaveTable wave(std::array<double, 4>{1.0, 0.32, 0.12, 0.04});
    return wave;
}

std::vector<float> marimba(int midi, int rate) {
    const double hz = midiToHz(midi);
    // Low bars ring longer than high ones.
    const double lowness = std::clamp((84.0 - midi) / 24.0, 0.0, 1.0);
    // Note 84 and above decay in 0.14 s, note 60 and below in 0.36 s, and note 72, halfway, in
    // 0.25 s.
    const double decay = 0.14 + 0.22 * lowness;
    const std::array<Mode, 3> modes{{{hz, 1.0f, decay}, {hz * 3.93, 0.22f, decay * 0.22}, {hz * 9.2, 0.05f, decay * 0.08}}};
    // Sized for the first mode, which has the longest decay; the others die out well inside the
    // buffer.
    std::vector<float> out(modeFrames(decay, rate), 0.0f);
    addModes(out, 0, modes, rate);
    fadeIn(out, secondsToFrames(0.0015, rate));  // a yarn mallet, not a hard one
    return out;
}

std::vector<float> bell(int midi, int rate) {
    const double hz = midiToHz(midi);
    const double decay = 0.5;
    const std::array<Mode, 3> modes{{{hz, 1.0f, decay}, {hz * 4.0, 0.12f, 0.15}, {hz * 10.0, 0.03f, 0.05}}};
    std::vector<float> out(modeFrames(decay, rate), 0.0f);
    addModes(out, 0, modes, rate);
    fadeIn(out, secondsToFrames(0.002, rate));
    return out;
}

std::vector<float> pluck(int midi, std::size_t heldFrames, int rate) {
    const double hz = midiToHz(midi);
    const std::size_t release = secondsToFrames(0.08, rate);
    // The release is added after the held time, so the fade-out covers just the frames beyond the
    // hold.
    std::vector<float> out(heldFrames + release, 0.0f);
    std::array<Mode, 6> modes{};
    for (std::size_t k = 0; k < modes.size(); ++k) {
        const auto harmonic = static_cast<double>(k + 1);
        // Higher harmonics are weaker and shorter, so the tone grows duller as it rings: the
        // second starts at about 0.38 and decays in about 0.29 s, against 1.0 and 0.55 s for the
        // first.
        modes[k] = {hz * harmonic, static_cast<float>(1.0 / std::pow(harmonic, 1.4)), 0.55 / std::pow(harmonic, 0.9)};
    }
    addModes(out, 0, modes, rate);
    fadeIn(out, secondsToFrames(0.003, rate));
    fadeOut(out, release);
    return out;
}

std::vector<float> pad(int midi, std::size_t heldFrames, int rate) {
    const double hz = midiToHz(midi);
    const std::size_t attack = secondsToFrames(0.35, rate);
    const std::size_t release = secondsToFrames(0.9, rate);
    std::vector<float> out(heldFrames + release, 0.0f);
    const auto& wave = padWave();
    // Two voices a few cents apart beat slowly against each other.
    const std::uint32_t stepA = WaveTable::phaseStep(hz * std::exp2(6.0 / 1200.0), rate);
    // The voices are 12 cents apart, which at 220 Hz gives about 1.5 beats a second.
    const std::uint32_t stepB = WaveTable::phaseStep(hz * std::exp2(-6.0 / 1200.0), rate);
    std::uint32_t phaseA = 0;
    std::uint32_t phaseB = 0x5E000000u;
    for (float& sample : out) {
        sample = 0.5f * (wave.at(phaseA) + wave.at(phaseB));
        phaseA += stepA;
        phaseB += stepB;
    }
    // Limited to the held part, so on a note shorter than the attack the fade-in does not reach
    // into the release.
    fadeIn(std::span(out).first(std::min(out.size(), heldFrames)), attack);
    fadeOut(out, release);
    return out;
}

std::vector<float> shaker(int rate) {
    std::vector<float> out(secondsToFrames(0.05, rate), 0.0f);
    // Seeded afresh on each call, so every shaker sound is identical and one cached copy can stand
    // for all of them.
    Noise noise(0x5A4Bu);
    addNoiseBurst(out, 0, 0.05, 7000.0, 0.8, 1.0f, 0.012, rate, noise);
    fadeIn(out, secondsToFrames(0.002, rate));
    fadeOut(out, secondsToFrames(0.01, rate));
    return out;
}

// Renders each distinct sound once; loops repeat their notes a lot.
class NoteCache {
public:
    explicit NoteCache(int rate) : rate_(rate) {}

    const std::vector<float>& get(Instrument instrument, int midi, std::size_t heldFrames) {
        const bool struck = instrument != Instrument::Pluck && instrument != Instrument::Pad;
        // The key keeps only what changes the sound. Struck instruments ignore the held time, so a
        // marimba note of half a beat and one of two beats share an entry; the shaker ignores
        // pitch too.
        if (struck) heldFrames = 0;
        if (instrument == Instrument::Shaker) midi = 0;
        auto key = std::make_tuple(instrument, midi, heldFrames);
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        // Map entries stay where they are when others are added, so a returned reference lasts as
        // long as the cache.
        return cache_.emplace(key, render(instrument, midi, heldFrames)).first->second;
    }

private:
    std::vector<float> render(Instrument instrument, int midi, std::size_t heldFrames) const {
        switch (instrument) {
            case Instrument::Marimba: return marimba(midi, rate_);
            case Instrument::Bell: return bell(midi, rate_);
            case Instrument::Pluck: return pluck(midi, heldFrames, rate_);
            case Instrument::Pad: return pad(midi, heldFrames, rate_);
            case Instrument::Shaker: return shaker(rate_);
        }
        // Reached only by a value outside the enum; addWrapped adds nothing for an empty sound.
        return {};
    }

    int rate_;
    std::map<std::tuple<Instrument, int, std::size_t>, std::vector<float>> cache_;
};

// Adds a sound into the loop, wrapping past the end to the start.
void addWrapped(std::vector<float>& loop, std::size_t start, const std::vector<float>& sound, float gain) {
    const std::size_t length = loop.size();
    // A note may start past the end and is folded back. The length is never 0, since loopFrames
    // returns at least 1.
    std::size_t position = start % length;
    std::size_t done = 0;
    while (done < sound.size()) {
        // A sound can go round more than once: 130 frames starting at 90 in a loop of 100 are
        // added as 10, then 100, then 20.
        const std::size_t span = std::min(sound.size() - done, length - position);
        addScaled(loop.data() + position, sound.data() + done, span, gain);
        done += span;
        position = 0;
    }
}

}  // namespace

namespace {

AudioClip render(const Song& song, int rate, NoteCache& cache) {
    std::vector<float> loop(loopFrames(song, rate), 0.0f);
    // Restarted for each song, so a loop comes out the same whichever songs are rendered before
    // it.
    Noise humanize(0x4D75u);
    const double framesPerBeat = song.beatSeconds() * rate;
    for (const auto& part : song.parts) {
        for (const auto& note : part.notes) {
            // Rounded from the song's start rather than from the note before, so rounding errors
            // don't build up. With beats of 0.5 s at 48000 Hz, beat 1.5 falls on frame 36000.
            const auto start = static_cast<std::size_t>(std::llround(note.beat * framesPerBeat));
            const auto held = static_cast<std::size_t>(std::llround(note.beats * framesPerBeat));
            // A touch of unevenness keeps repeated notes from sounding mechanical.
            const auto gain = static_cast<float>(part.gain * note.velocity * humanize.range(0.92, 1.0));
            // The gain is applied while mixing, not in the cache, so notes of different loudness
            // share one sound.
            addWrapped(loop, start, cache.get(part.instrument, note.midi, held), gain);
        }
    }
    normalizePeak(loop, decibelsToGain(kMusicPeakDb));
    return AudioClip::fromFloat(song.name, rate, loop);
}

}  // namespace

std::size_t loopFrames(const Song& song, int rate) {
    return std::max<std::size_t>(1, secondsToFrames(song.seconds(), rate));
}

AudioClip renderLoop(const Song& song, int rate) {
    NoteCache cache(rate);
    return render(song, rate, cache);
}

std::vector<AudioClip> renderLoops(const std::vector<Song>& songs, int rate) {
    NoteCache cache(rate);  // shared: the loops have many notes in common
    std::vector<AudioClip> clips;
    clips.reserve(songs.size());
    for (const auto& song : songs) clips.push_back(render(song, rate, cache));
    return clips;
}

}  // namespace engine::audio::synth
