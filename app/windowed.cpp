/*
 * Runs the game in a window, either as a play loop that lasts until the world asks to quit, or as
 * a set number of frames that ends in one saved picture. Both paths start the game before opening
 * its screen, and a failure of either step returns 1. The play loop runs on real time and feeds
 * SDL's events to the world, while the screenshot path steps a virtual clock and polls no events.
 */
#include "app/windowed.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <memory>

#include "app/game_app.h"
#include "app/game_screen.h"
#include "app/window_events.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/graphics/material_library.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_painter.h"
#include "engine/render/window.h"
#include "sdk/ads/ad_network.h"

namespace app {
namespace {

int takeScreenshot(const Options& options) {
    auto started = std::chrono::steady_clock::now();
    engine::VirtualClock clock;
    GameApp game(options, clock);
    if (!game.start()) return 1;
    auto screen = GameScreen::open(game);
    if (!screen) return 1;
    // Each step adds a 60th of a second whatever the machine's speed, so 120 frames are two
    // seconds of game time. Nothing is drawn until the loop ends.
    for (int i = 0; i < options.frames && !game.world().quitRequested(); ++i) {
        clock.advance(1.0 / 60.0);
        game.frame();
    }
    screen->draw(game.world());
    // Taken before the file is written, so the figure covers start-up, the stepped frames and one
    // draw.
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
    if (!game.start()) {
        // A player who opened the game twice sees why the second one did not come up.
        if (!game.startError().empty())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Minigolf", game.startError().c_str(), nullptr);
        return 1;
    }
    // Declared after the game, so it is destroyed before it on every return below.
    auto screen = GameScreen::open(game);
    if (!screen) return 1;
    game.world().system<engine::audio::AudioSystem>().openDevice();
    auto& world = game.world();
    // In a window the player closes an ad with the card's button.
    world.system<sdk::ads::AdNetwork>().automaticUser = false;
    // Quitting is tested only between passes: the frame in which it is requested is still drawn
    // and swapped before the shutdown.
    for (bool first = true; !world.quitRequested(); first = false) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handleWindowEvent(e, *screen, world);
        game.frame();
        screen->draw(world);
        screen->window().swap();
        if (first) screen->renderer().warmUp();  // the start-up screen is up: now what play needs
    }
    game.shutdown();
    return 0;
}

}  // namespace app
