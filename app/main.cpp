/*
 * Picks one of three ways to run from the parsed flags: the bot, a window, or the line protocol on
 * standard input. A bad command line ends with status 2 before a game exists.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/autoplay_entry.h"
#include "app/game_app.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/windowed.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "minigolf: " << parsed.error << "\n";
        return 2;
    }
    const app::Options& options = parsed.options;
    engine::log::setMinimumLevel(options.verbose ? engine::log::Level::Debug : engine::log::Level::Info);
    if (options.help) {
        std::cout << app::helpText();
        return 0;
    }
    if (options.autoplay) return app::runAutoplay(options, std::cout);
    if (!options.headless) return app::runWindowed(options);
    // Declared before the game and the session so it is destroyed after them; the session keeps
    // references to both.
    engine::VirtualClock clock;
    app::GameApp game(options, clock);
    if (!game.start()) return 1;
    app::HeadlessSession session(game, clock);
    int status = session.run(std::cin, std::cout);
    game.shutdown();
    return status;
}
