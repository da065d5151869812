#pragma once
// Background loops from note lists: a few instruments (marimba, bell, plucked bass, soft
// pad, shaker) rendered into a buffer exactly one loop long. Whatever rings past the end
// carries on at the start, so the loop has no seam.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio::synth {

inline constexpr int kMusicRate = 32000;  // plenty for soft marimba and pad; a third less work
inline constexpr double kMusicPeakDb = -12.0;  // well under the effects (-3 dB)

enum class Instrument { Marimba, Bell, Pluck, Pad, Shaker };

struct Note {
    double beat = 0.0;   // from the start of the loop
    double beats = 1.0;  // held length; struck instruments ring on regardless
    int midi = 60;
    float velocity = 1.0f;
};

struct Part {
    Instrument instrument = Instrument::Marimba;
    float gain = 1.0f;
    std::vector<Note> notes;
};

struct Song {
    std::string name;
    double bpm = 100.0;
    int bars = 8;
    int beatsPerBar = 4;
    std::vector<Part> parts;

    double beatSeconds() const { return 60.0 / bpm; }
    double seconds() const { return bars * beatsPerBar * beatSeconds(); }
};

// The loop's length in frames, without rendering it.
std::size_t loopFrames(const Song& song, int rate = kMusicRate);
AudioClip renderLoop(const Song& song, int rate = kMusicRate);
// As renderLoop for each song, rendering each distinct note only once for all of them.
std::vector<AudioClip> renderLoops(const std::vector<Song>& songs, int rate = kMusicRate);

// The four gameplay loops, "music1" to "music4".
std::vector<Song> gameplaySongs();

}  // namespace engine::audio::synth
