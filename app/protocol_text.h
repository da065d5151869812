#pragma once
// The headless protocol's text: splitting a line into words, reading its numbers, and writing
// answers. Lines come from anywhere (random bytes included), so nothing here throws or trusts
// a byte: numbers out of range are refused, and answers replace invalid UTF-8.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::protocol {

// What separates words; a line of nothing else is blank and gets no answer.
inline constexpr std::string_view kWhitespace = " \t\n\v\f\r";

bool isBlank(std::string_view line);
std::vector<std::string> splitWords(std::string_view line);

// The JSON on one line, with every invalid UTF-8 byte replaced by U+FFFD.
std::string jsonLine(const nlohmann::json& value);

// The answer to a line that cannot be carried out.
inline nlohmann::json errorAnswer(const std::string& message) { return nlohmann::json{{"error", message}}; }

// A word of the line echoed in an error, cut short when long.
std::string quoted(std::string_view word);

enum class NumberStatus { Ok, NotANumber, OutOfRange };
// A decimal number, all of `word`. NaN is NotANumber; infinities and values beyond a double
// are OutOfRange.
NumberStatus parseNumber(std::string_view word, double& out);

// A pointer coordinate in pixels. Farther than this from the origin is OutOfRange: the
// 1080x1920 screen fits many times over, and the game's float maths stays far from overflow.
inline constexpr double kMaxPointerCoordinate = 100000.0;
inline constexpr const char* kPointerRangeText = "-100000..100000 pixels";
NumberStatus parseCoordinate(std::string_view word, double& out);

struct FrameCount {
    long long frames = 0;
    std::string error;  // empty when frames is usable
};
// `frames N` (a whole number of frames) or `seconds S` (`inSeconds`), at most maxFrames.
FrameCount parseFrameCount(std::string_view command, std::string_view word, bool inSeconds, double frameSeconds,
                           long long maxFrames);

}  // namespace app::protocol
