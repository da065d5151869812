// Lines of the headless protocol, one command each, on a game started headless with its save
// in memory. The first byte picks the scene the game starts in. Every line gets an answer
// that is a JSON object, and nothing crashes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/game_app.h"
#include "app/headless.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/protocol_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz_support::quietLog(), true);
    (void)quiet;
    if (size == 0) return 0;
    static const char* const kScenes[] = {"Startup", "MenuScene", "Gameplay"};
    app::Options options = app::gameplayOptions(MINIGOLF_CONTENT_DIR, data[0] % 100);
    options.startScene = kScenes[(data[0] / 100) % 3];
    engine::VirtualClock clock;
    app::GameApp game(options, clock);
    if (!game.start()) std::abort();
    app::HeadlessSession session(game, clock);

    fuzz_support::playLines(session, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
