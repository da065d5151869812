#pragma once
// The game's clips, synthesized in the process: no sound files anywhere. Only a game with sound
// output needs them; every other game plays silent stand-ins of the same names and lengths.
#include "engine/audio/audio_library.h"

namespace engine::audio {

namespace clips {
inline constexpr const char* kPutt = "putt";
inline constexpr const char* kHole = "hole";
inline constexpr const char* kWin1 = "win1";
inline constexpr const char* kWin2 = "win2";
inline constexpr const char* kClick = "click";
inline constexpr const char* kGameOver = "gameover";
inline constexpr const char* kMusic[] = {"music1", "music2", "music3", "music4"};
}  // namespace clips

// Synthesizes every clip anew (about 40 ms of CPU).
AudioLibrary synthesizeGameClips();

// Synthesized on first use and shared by the whole process (clips are immutable).
const AudioLibrary& gameClips();

// Every game clip as a silent clip of its length: nothing synthesized, no samples kept.
const AudioLibrary& silentGameClips();

}  // namespace engine::audio
