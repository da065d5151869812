#pragma once
// The end of a won (or skipped) level while cutscenes are on: the win cutscene of the level
// counter's parity plays over the gameplay scene and the course is hidden.
namespace engine {
class World;
}

// True when the cutscene was instantiated (only with a menu controller, which its end needs).
bool PlayWinCutscene(engine::World& world);
void HideRunningCourse();
