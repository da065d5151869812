/*
 * Turns one SDL event into calls on the world's input, on the world itself or on the window. Mouse
 * and touch positions both go through the renderer's layout, so the input receives logical
 * coordinates whichever device sent them. The frame loops drain SDL's queue through here before
 * they run the game's frame, so a press counts in the frame that follows it.
 */
#include "app/window_events.h"

#include "app/game_screen.h"
#include "engine/core/world.h"
#include "engine/render/window.h"

namespace app {

void handleWindowEvent(const SDL_Event& e, GameScreen& screen, engine::World& world) {
    auto& input = world.input();
    const auto& layout = screen.renderer().layout();
    auto fromWindow = [&](int x, int y) {
        return layout.windowToLogical({static_cast<float>(x), static_cast<float>(y)}, screen.window().size());
    };
    // SDL reports a finger as a fraction of the window, so it is scaled up first: 0.5 across a
    // 400-wide window becomes 200, which then converts like a mouse position.
    auto fromTouch = [&](float nx, float ny) {
        glm::ivec2 size = screen.window().size();
        return layout.windowToLogical({nx * static_cast<float>(size.x), ny * static_cast<float>(size.y)}, size);
    };
    switch (e.type) {
        case SDL_QUIT: world.requestQuit(); break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can repeat a touch as a mouse event under SDL_TOUCH_MOUSEID; without this test
            // one tap would press the pointer twice.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input.pressPointer(fromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) input.releasePointer();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.movePointer(fromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports its values negated, so a flipped -1 is passed on as 1.
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                input.turnWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN: input.pressPointer(fromTouch(e.tfinger.x, e.tfinger.y), e.tfinger.fingerId); break;
        case SDL_FINGERMOTION: input.movePointer(fromTouch(e.tfinger.x, e.tfinger.y), e.tfinger.fingerId); break;
        case SDL_FINGERUP: input.releasePointer(e.tfinger.fingerId); break;
        case SDL_KEYDOWN:
            // A held key sends repeats, which would otherwise toggle fullscreen over and over.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.pressBack();
            if (e.key.keysym.sym == SDLK_F11 ||
                (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
                screen.window().toggleFullscreen();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.setApplicationPaused(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.setApplicationPaused(false);
            break;
        case SDL_APP_LOWMEMORY: world.lowMemory.raise(); break;
        default: break;
    }
}

}  // namespace app
