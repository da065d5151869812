#pragma once
// A level skipped for a rewarded ad counts as a win: the level after the highest unlocked
// one opens, and the win cutscene or the level-complete screen follows.
namespace engine {
class World;
}

// Returns the level index it unlocked.
int SkipLevel(engine::World& world);
int HighestUnlockedLevel();
