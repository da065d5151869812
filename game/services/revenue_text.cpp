/*
 * Converts between whole micros and decimal text in integer arithmetic, so a non-negative amount
 * written by one function is read back by the other as the same number.
 */
#include "game/services/revenue_text.h"

#include <limits>

namespace {
constexpr std::int64_t kMicrosPerUnit = 1000000;
}

std::string RevenueMicrosToText(std::int64_t micros) {
    bool negative = micros < 0;
    // Magnitude in unsigned arithmetic: the most negative value has no positive twin.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(micros) : static_cast<std::uint64_t>(micros);
    std::string text = std::to_string(magnitude / kMicrosPerUnit);
    std::string fraction = std::to_string(magnitude % kMicrosPerUnit);
    // Leading zeros must be restored before the trailing ones are cut: 4000 micros leave "4000",
    // padded to "004000" and cut to "004", which gives "0.004". For 2000000 nothing remains and
    // the text is "2" without a point.
    fraction.insert(0, 6 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return negative ? "-" + text : text;
}

std::optional<std::int64_t> RevenueTextToMicros(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int decimals = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    for (char c : text) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        seenDigit = true;
        int digit = c - '0';
        if (seenPoint) {
            if (++decimals > 6) return std::nullopt;
            fraction = fraction * 10 + digit;
        } else {
            // Tested before the multiplication, so that the whole part times kMicrosPerUnit still
            // fits.
            if (whole > (std::numeric_limits<std::int64_t>::max() / kMicrosPerUnit - digit) / 10) return std::nullopt;
            whole = whole * 10 + digit;
        }
    }
    // Catches a lone ".", which passes the loop.
    if (!seenDigit) return std::nullopt;
    // Scales the fraction to six places: "0.004" has 4 after three decimals, and three more steps
    // make it 4000.
    for (; decimals < 6; ++decimals) fraction *= 10;
    return whole * kMicrosPerUnit + fraction;
}
