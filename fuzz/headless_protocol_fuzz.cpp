// Lines of the headless protocol, one command each, on a game started headless with its save
// in memory. The first byte picks the scene the game starts in. Every line gets an answer
// that is a JSON object, and nothing crashes.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/game_app.h"
#include "app/headless.h"
#include "app/protocol_text.h"
#include "fuzz/fuzz_support.h"

namespace {

// Long runs of frames find nothing short ones do not, and would slow the fuzzer to a crawl.
constexpr long long kMaxFramesPerLine = 600;

bool tooLong(const std::string& line) {
    auto words = app::protocol::splitWords(line);
    if (words.size() != 2 || (words[0] != "frames" && words[0] != "seconds")) return false;
    auto count = app::protocol::parseFrameCount(words[0], words[1], words[0] == "seconds",
                                                app::HeadlessSession::kFrameSeconds, 1LL << 40);
    return count.error.empty() && count.frames > kMaxFramesPerLine;
}

}  // namespace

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

    std::istringstream lines(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    for (std::string line; !session.finished() && std::getline(lines, line);) {
        if (app::protocol::isBlank(line) || tooLong(line)) continue;
        nlohmann::json answer = session.execute(line);
        if (!answer.is_object() || answer.empty()) std::abort();
        (void)app::protocol::jsonLine(answer);
    }
    return 0;
}
