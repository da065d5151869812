#pragma once
// The game's sound effects, synthesized: short, soft and toy-like. Each is peak-normalized
// to kEffectPeakDb and ends on silence.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio::synth {

inline constexpr int kEffectRate = 48000;
inline constexpr double kEffectPeakDb = -3.0;

// The effects' names and lengths in frames (0 for a name that is no effect), without
// synthesizing anything.
std::vector<std::string> effectNames();
std::size_t effectFrames(std::string_view name);

AudioClip puttClip();      // "putt": a wooden tock
AudioClip holeClip();      // "hole": a hollow rattle round the cup, then the drop
AudioClip winClip1();      // "win1": a warm rising bell arpeggio
AudioClip winClip2();      // "win2": a glassy chime answering it a third higher
AudioClip clickClip();     // "click": a soft button click
AudioClip gameOverClip();  // "gameover": a low falling two-note sting

}  // namespace engine::audio::synth
