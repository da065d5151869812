/*
 * Reads and writes the text of the line protocol without throwing on malformed words. Lines are
 * split at whitespace, numbers go through parseNumber, and the coordinate and frame-count readers
 * add their own limits on top of it. The number readers write their output only on Ok.
 */
#include "app/protocol_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app::protocol {

bool isBlank(std::string_view line) { return line.find_first_not_of(kWhitespace) == std::string_view::npos; }

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t start = line.find_first_not_of(kWhitespace); start != std::string_view::npos;) {
        std::size_t end = line.find_first_of(kWhitespace, start);
        // For the last word end is npos, and substr cuts the oversized length down to what is
        // left.
        words.emplace_back(line.substr(start, end - start));
        start = end == std::string_view::npos ? end : line.find_first_not_of(kWhitespace, end);
    }
    return words;
}

std::string jsonLine(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string quoted(std::string_view word) {
    constexpr std::size_t kLongest = 64;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "\"" + a temporary string.
    std::string out = "\"";
    // A word of 65 bytes comes out as its first 64, then "..." and "(65 bytes)". The cut may split
    // a UTF-8 character; jsonLine replaces the broken bytes.
    if (word.size() <= kLongest) return out.append(word) += '"';
    out.append(word.substr(0, kLongest));
    out += "...\" (";
    out += std::to_string(word.size());
    return out += " bytes)";
}

NumberStatus parseNumber(std::string_view word, double& out) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (end != word.data() + word.size()) return NumberStatus::NotANumber;
    // An empty word gets past the end test above, because there the end is also the start; this
    // line refuses it.
    if (ec == std::errc::invalid_argument) return NumberStatus::NotANumber;
    if (ec == std::errc::result_out_of_range) {
        // Too large, or too close to zero to tell from it.
        std::string copy(word);
        // from_chars reports both extremes with the same code, and strtod tells them apart: 1e999
        // becomes infinity and is refused, 1e-999 becomes about zero and is accepted as 0.
        double rounded = std::strtod(copy.c_str(), nullptr);
        if (std::fabs(rounded) > 1.0) return NumberStatus::OutOfRange;
        value = 0.0;
    } else if (ec != std::errc()) {
        return NumberStatus::NotANumber;
    }
    if (std::isnan(value)) return NumberStatus::NotANumber;
    if (std::isinf(value)) return NumberStatus::OutOfRange;
    out = value;
    return NumberStatus::Ok;
}

NumberStatus parseCoordinate(std::string_view word, double& out) {
    double value = 0.0;
    NumberStatus status = parseNumber(word, value);
    if (status != NumberStatus::Ok) return status;
    if (std::fabs(value) > kMaxPointerCoordinate) return NumberStatus::OutOfRange;
    out = value;
    return NumberStatus::Ok;
}

FrameCount parseFrameCount(std::string_view command, std::string_view word, bool inSeconds, double frameSeconds,
                           long long maxFrames) {
    FrameCount result;
    const std::string name(command);
    double amount = 0.0;
    NumberStatus status = parseNumber(word, amount);
    if (status == NumberStatus::NotANumber || (status == NumberStatus::Ok && amount < 0) ||
        (status == NumberStatus::OutOfRange && word.starts_with('-'))) {
        result.error = name + " needs one non-negative number";
        return result;
    }
    // Compared as a double first: a cast of a count past long long's range is undefined.
    double frames = inSeconds ? std::round(amount / frameSeconds) : amount;
    // The status needs its own test, since amount is still 0 after OutOfRange. With frames of 1/60
    // s, 0.5 seconds is 30 frames.
    if (status == NumberStatus::OutOfRange || frames > static_cast<double>(maxFrames)) {
        // The text is fixed, so maxFrames must be an hour's worth: 216000 at 1/60 s.
        result.error = "at most one hour of game time per command";
        return result;
    }
    if (!inSeconds && amount != std::floor(amount)) {
        result.error = "frames needs a whole number";
        return result;
    }
    result.frames = static_cast<long long>(frames);
    return result;
}

}  // namespace app::protocol
