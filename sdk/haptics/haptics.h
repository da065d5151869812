#pragma once
// Preset vibration patterns. Desktop machines have no vibration motor: a pattern is logged
// (at debug level, so headless runs can see it) and otherwise does nothing. A phone build or
// a test installs a player of its own.
#include <functional>

namespace sdk::haptics {

enum class Pattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

const char* patternName(Pattern pattern);

using Player = std::function<void(Pattern)>;

// Replaces the current world's player; an empty player restores the default.
void setPlayer(Player player);
void play(Pattern pattern);

}  // namespace sdk::haptics
