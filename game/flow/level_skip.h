#pragma once
// A level skipped for a rewarded ad counts as a win: the level after the highest unlocked
// one opens, and the win cutscene or the level-complete screen follows.
namespace engine {
class World;
}

// Returns the level index it unlocked.
int SkipLevel(engine::World& world);
// Once the ball is captured (or the level skipped for an ad) the level is won: the HUD's
// skip, restart, pause and shop do nothing until its level-complete screen takes over.
bool LevelAlreadyWon(engine::World& world);
int HighestUnlockedLevel();
