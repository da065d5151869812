// The four gameplay loops. Each has its own key, metre and groove so levels feel apart,
// but all stay calm: marimba or bell on top, plucked bass, a soft pad underneath.
#include <array>
#include <vector>

#include "engine/audio/synth_music.h"

namespace engine::audio::synth {

namespace {

struct Chord {
    int root = 48;           // bass note
    std::vector<int> tones;  // pad voicing, low to high
};

// Chord tone by index, climbing an octave each time the tones run out.
int toneAt(const Chord& chord, int index) {
    const int count = static_cast<int>(chord.tones.size());
    return chord.tones[static_cast<std::size_t>(index % count)] + 12 * (index / count);
}

Part padPart(const std::vector<Chord>& bars, int beatsPerBar, float gain) {
    Part part{Instrument::Pad, gain, {}};
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        for (int tone : bars[bar].tones)
            part.notes.push_back({static_cast<double>(bar) * beatsPerBar, static_cast<double>(beatsPerBar), tone, 1.0f});
    return part;
}

struct Step {
    double beat = 0.0;
    double beats = 0.5;
    int value = 0;  // a chord-tone index or a semitone offset, depending on the pattern
    float velocity = 1.0f;
};

// The same rhythm over every bar, picking chord tones (shifted by octaves).
Part tonePattern(Instrument instrument, const std::vector<Chord>& bars, int beatsPerBar, const std::vector<Step>& steps,
                 int octaves, float gain) {
    Part part{instrument, gain, {}};
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        for (const auto& s : steps)
            part.notes.push_back({static_cast<double>(bar) * beatsPerBar + s.beat, s.beats,
                                  toneAt(bars[bar], s.value) + 12 * octaves, s.velocity});
    return part;
}

// The same rhythm over every bar, in semitones above the bar's root.
Part bassPattern(const std::vector<Chord>& bars, int beatsPerBar, const std::vector<Step>& steps, float gain) {
    Part part{Instrument::Pluck, gain, {}};
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        for (const auto& s : steps)
            part.notes.push_back(
                {static_cast<double>(bar) * beatsPerBar + s.beat, s.beats, bars[bar].root + s.value, s.velocity});
    return part;
}

Part shakerPattern(int bars, int beatsPerBar, const std::vector<Step>& steps, float gain) {
    Part part{Instrument::Shaker, gain, {}};
    for (int bar = 0; bar < bars; ++bar)
        for (const auto& s : steps) part.notes.push_back({bar * beatsPerBar + s.beat, s.beats, 0, s.velocity});
    return part;
}

// A written line: {beat, beats, midi} with one velocity.
Part melody(Instrument instrument, const std::vector<std::array<double, 3>>& notes, float gain) {
    Part part{instrument, gain, {}};
    for (const auto& n : notes) part.notes.push_back({n[0], n[1], static_cast<int>(n[2]), 1.0f});
    return part;
}

// Flowing C major arpeggios, 4/4.
Song sunnyGreen() {
    const Chord c{36, {60, 64, 67}}, am{45, {57, 60, 64}}, f{41, {57, 60, 65}}, g{43, {55, 59, 62}},
        dm{38, {57, 62, 65}};
    const std::vector<Chord> bars{c, am, f, g, c, am, dm, g};
    Song song{"music1", 100.0, 8, 4, {}};
    song.parts.push_back(padPart(bars, 4, 0.16f));
    song.parts.push_back(tonePattern(Instrument::Marimba, bars, 4,
                                     {{0.0, 0.5, 0, 1.0f}, {0.5, 0.5, 1, 0.6f}, {1.0, 0.5, 2, 0.8f}, {1.5, 0.5, 3, 0.6f},
                                      {2.0, 0.5, 4, 0.9f}, {2.5, 0.5, 3, 0.6f}, {3.0, 0.5, 2, 0.8f}, {3.5, 0.5, 1, 0.6f}},
                                     1, 0.55f));
    song.parts.push_back(bassPattern(bars, 4, {{0.0, 1.4, 0, 1.0f}, {1.5, 0.45, 7, 0.6f}, {2.0, 1.4, 12, 0.85f},
                                               {3.5, 0.45, 7, 0.6f}},
                                     0.7f));
    song.parts.push_back(shakerPattern(8, 4, {{0.5, 0.1, 0, 0.5f}, {1.5, 0.1, 0, 0.4f}, {2.5, 0.1, 0, 0.5f},
                                              {3.5, 0.1, 0, 0.4f}},
                                       0.12f));
    return song;
}

// A gentle minor waltz, 3/4: bass on one, marimba on two and three, a bell tune on top.
Song lakeWaltz() {
    const Chord am{45, {57, 60, 64}}, f{41, {57, 60, 65}}, c{36, {55, 60, 64}}, g{43, {55, 59, 62}},
        dm{38, {57, 62, 65}}, e{40, {56, 59, 64}};
    const std::vector<Chord> bars{am, f, c, g, am, f, dm, e, am, f, g, am};
    Song song{"music2", 84.0, 12, 3, {}};
    song.parts.push_back(padPart(bars, 3, 0.12f));
    song.parts.push_back(bassPattern(bars, 3, {{0.0, 0.9, 0, 1.0f}}, 0.75f));
    song.parts.push_back(tonePattern(Instrument::Marimba, bars, 3,
                                     {{1.0, 0.5, 1, 0.55f}, {1.0, 0.5, 2, 0.45f}, {2.0, 0.5, 1, 0.5f}, {2.0, 0.5, 2, 0.4f}},
                                     0, 0.5f));
    song.parts.push_back(melody(Instrument::Bell,
                                {{0, 2, 76}, {2, 1, 72}, {3, 2, 77}, {5, 1, 76}, {6, 2, 72}, {8, 1, 67},
                                 {9, 3, 71}, {12, 1, 69}, {13, 1, 72}, {14, 1, 76}, {15, 2, 77}, {17, 1, 81},
                                 {18, 2, 77}, {20, 1, 74}, {21, 2, 71}, {23, 1, 68}, {24, 2, 69}, {26, 1, 72},
                                 {27, 1, 77}, {28, 1, 76}, {29, 1, 74}, {30, 2, 74}, {32, 1, 71}, {33, 3, 69}},
                                0.42f));
    return song;
}

// Bouncy seventh chords over a walking bass, with a syncopated marimba.
Song jazzyBounce() {
    const Chord fmaj7{41, {57, 60, 64, 65}}, dm7{38, {57, 60, 62, 65}}, gm7{43, {58, 62, 65, 67}},
        c7{36, {58, 60, 64, 67}};
    const std::vector<Chord> bars{fmaj7, dm7, gm7, c7, fmaj7, dm7, gm7, c7};
    Song song{"music3", 112.0, 8, 4, {}};
    song.parts.push_back(padPart(bars, 4, 0.11f));
    song.parts.push_back(tonePattern(Instrument::Marimba, bars, 4,
                                     {{0.0, 0.5, 0, 0.9f}, {0.75, 0.5, 2, 0.6f}, {1.5, 0.5, 1, 0.8f},
                                      {2.5, 0.5, 3, 0.7f}, {3.0, 0.5, 2, 0.8f}, {3.5, 0.5, 4, 0.6f}},
                                     1, 0.5f));
    // Walking quarters, the last one a semitone under the next bar's root.
    Part bass{Instrument::Pluck, 0.7f, {}};
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const int root = bars[bar].root;
        const int next = bars[(bar + 1) % bars.size()].root;
        const double at = static_cast<double>(bar) * 4.0;
        bass.notes.push_back({at, 0.9, root, 1.0f});
        bass.notes.push_back({at + 1.0, 0.9, root + 4, 0.75f});
        bass.notes.push_back({at + 2.0, 0.9, root + 7, 0.85f});
        bass.notes.push_back({at + 3.0, 0.9, next - 1, 0.7f});
    }
    song.parts.push_back(std::move(bass));
    song.parts.push_back(shakerPattern(8, 4, {{0.0, 0.1, 0, 0.3f}, {0.5, 0.1, 0, 0.6f}, {1.0, 0.1, 0, 0.3f},
                                              {1.5, 0.1, 0, 0.6f}, {2.0, 0.1, 0, 0.3f}, {2.5, 0.1, 0, 0.6f},
                                              {3.0, 0.1, 0, 0.3f}, {3.5, 0.1, 0, 0.6f}},
                                       0.1f));
    return song;
}

// A slow, airy pentatonic tune with wide space between the notes.
Song cloudDrift() {
    const Chord d{38, {54, 57, 62}}, c{36, {55, 60, 64}}, g{43, {55, 59, 62}}, a{45, {57, 61, 64}};
    const std::vector<Chord> bars{d, c, g, d, d, c, g, a};
    Song song{"music4", 88.0, 8, 4, {}};
    song.parts.push_back(padPart(bars, 4, 0.17f));
    song.parts.push_back(bassPattern(bars, 4, {{0.0, 2.4, 0, 1.0f}, {2.5, 1.4, 7, 0.7f}}, 0.65f));
    song.parts.push_back(melody(Instrument::Marimba,
                                {{0, 1, 74},    {1, 0.5, 76},  {1.5, 1, 78},  {3, 1, 81},   {4, 1, 79},
                                 {5, 1, 76},    {6, 2, 72},    {8, 1, 74},    {9, 1, 71},   {10, 1.5, 74},
                                 {11.5, 1, 79}, {12, 2, 78},   {14, 2, 74},   {16, 0.5, 81}, {16.5, 0.5, 83},
                                 {17, 1.5, 86}, {18.5, 0.5, 83}, {19, 1, 81}, {20, 1, 79},  {21, 1, 76},
                                 {22, 1, 79},   {23, 1, 84},   {24, 1, 83},   {25, 1, 79},  {26, 1, 74},
                                 {27, 1, 71},   {28, 1, 73},   {29, 1, 76},   {30, 1, 81},  {31, 1, 73}},
                                0.5f));
    // A high bell on every other downbeat, for air.
    song.parts.push_back(melody(Instrument::Bell, {{0, 4, 86}, {8, 4, 86}, {16, 4, 93}, {24, 4, 88}}, 0.18f));
    return song;
}

}  // namespace

std::vector<Song> gameplaySongs() { return {sunnyGreen(), lakeWaltz(), jazzyBounce(), cloudDrift()}; }

}  // namespace engine::audio::synth
