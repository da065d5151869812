#include "app/windowed.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <memory>

#include "app/game_app.h"
#include "app/game_screen.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/graphics/material_library.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_painter.h"
#include "engine/render/window.h"
#include "sdk/ads/ad_network.h"

namespace app {
namespace {

// Mouse and the first finger drive the primary pointer; Escape and the Android back key are
// the back key.
void handleEvent(const SDL_Event& e, GameScreen& screen, engine::World& world) {
    auto& input = world.input();
    const auto& layout = screen.renderer().layout();
    auto fromWindow = [&](int x, int y) {
        return layout.windowToLogical({static_cast<float>(x), static_cast<float>(y)}, screen.window().size());
    };
    auto fromTouch = [&](float nx, float ny) {
        glm::ivec2 size = screen.window().size();
        return layout.windowToLogical({nx * static_cast<float>(size.x), ny * static_cast<float>(size.y)}, size);
    };
    switch (e.type) {
        case SDL_QUIT: world.requestQuit(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input.pressPointer(fromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) input.releasePointer();
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.movePointer(fromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN: input.pressPointer(fromTouch(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERMOTION: input.movePointer(fromTouch(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERUP: input.releasePointer(); break;
        case SDL_KEYDOWN:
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

int takeScreenshot(const Options& options) {
    auto started = std::chrono::steady_clock::now();
    engine::VirtualClock clock;
    GameApp game(options, clock);
    if (!game.start()) return 1;
    auto screen = GameScreen::open(game);
    if (!screen) return 1;
    for (int i = 0; i < options.frames && !game.world().quitRequested(); ++i) {
        clock.advance(1.0 / 60.0);
        game.frame();
    }
    screen->draw(game.world());
    double firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (!screen->renderer().saveScreenshot(options.screenshot)) {
        engine::log::error("Cannot write the screenshot " + options.screenshot);
        return 1;
    }
    std::cout << "wrote " << options.screenshot << " after " << options.frames << " frames ("
              << screen->window().videoDriver() << ", " << screen->window().glRenderer() << "); drawn "
              << static_cast<int>(firstFrameMs) << " ms after start\n";
    return 0;
}

}  // namespace

int runWindowed(const Options& options) {
    if (!options.screenshot.empty()) return takeScreenshot(options);
    engine::RealClock clock;
    GameApp game(options, clock);
    if (!game.start()) return 1;
    auto screen = GameScreen::open(game);
    if (!screen) return 1;
    game.world().system<engine::audio::AudioSystem>().openDevice();
    auto& world = game.world();
    // In a window the player closes an ad with the card's button.
    world.system<sdk::ads::AdNetwork>().automaticUser = false;
    for (bool first = true; !world.quitRequested(); first = false) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handleEvent(e, *screen, world);
        game.frame();
        screen->draw(world);
        screen->window().swap();
        if (first) screen->renderer().warmUp();  // the start-up screen is up: now what play needs
    }
    game.shutdown();
    return 0;
}

}  // namespace app
