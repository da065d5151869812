#pragma once
// Playing fuzzed protocol lines on a headless session, for the targets that drive a game:
// every line gets an answer that is a JSON object; runs of frames too long to be worth their
// time are skipped.
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/headless.h"
#include "app/protocol_text.h"

namespace fuzz_support {

// Long runs of frames find nothing short ones do not, and would slow the fuzzer to a crawl.
constexpr long long kMaxFramesPerLine = 600;

inline bool tooLong(const std::string& line) {
    auto words = app::protocol::splitWords(line);
    if (words.size() != 2 || (words[0] != "frames" && words[0] != "seconds")) return false;
    auto count = app::protocol::parseFrameCount(words[0], words[1], words[0] == "seconds",
                                                app::HeadlessSession::kFrameSeconds, 1LL << 40);
    return count.error.empty() && count.frames > kMaxFramesPerLine;
}

inline void playLines(app::HeadlessSession& session, std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; !session.finished() && std::getline(lines, line);) {
        if (app::protocol::isBlank(line) || tooLong(line)) continue;
        nlohmann::json answer = session.execute(line);
        if (!answer.is_object() || answer.empty()) std::abort();
        (void)app::protocol::jsonLine(answer);
    }
}

}  // namespace fuzz_support
