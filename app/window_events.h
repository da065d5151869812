#pragma once
// SDL's events as the game's input: the pointer, the back key, focus and low memory.
#include <SDL.h>

namespace engine {
class World;
}

namespace app {

class GameScreen;

// Mouse and the first finger drive the primary pointer; Escape and the Android back key are
// the back key.
void handleWindowEvent(const SDL_Event& e, GameScreen& screen, engine::World& world);

}  // namespace app
