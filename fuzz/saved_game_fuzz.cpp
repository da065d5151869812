// A save of any bytes, then lines of the headless protocol played on it: the first four bytes
// (little-endian) give the save's length, the save's bytes follow, then one byte picks the
// scene and level and the rest are protocol lines, as in the protocol target. The game reads
// whatever the save holds (hostile indices, kinds, schemas) and every line gets an answer
// that is a JSON object, without a crash or undefined behaviour.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_app.h"
#include "app/headless.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/protocol_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz_support::quietLog(), true);
    (void)quiet;
    if (size < 5) return 0;
    std::uint32_t saveBytes = 0;
    std::memcpy(&saveBytes, data, 4);
    saveBytes = static_cast<std::uint32_t>(std::min<std::size_t>(saveBytes, size - 5));
    const std::uint8_t* save = data + 4;
    const std::uint8_t pick = save[saveBytes];
    const std::uint8_t* lines = save + saveBytes + 1;
    const std::size_t lineBytes = size - 5 - saveBytes;

    const std::filesystem::path dir = fuzz_support::scratchDir() / "saved_game";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(save), static_cast<std::streamsize>(saveBytes));

    static const char* const kScenes[] = {"Startup", "MenuScene", "Gameplay"};
    app::Options options = app::gameplayOptions(MINIGOLF_CONTENT_DIR, pick % 100);
    options.startScene = kScenes[(pick / 100) % 3];
    options.ephemeralSave = false;
    options.dataDir = dir;
    engine::VirtualClock clock;
    {
        app::GameApp game(options, clock);
        if (!game.start()) std::abort();
        app::HeadlessSession session(game, clock);
        fuzz_support::playLines(session, std::string_view(reinterpret_cast<const char*>(lines), lineBytes));
    }
    return 0;
}
