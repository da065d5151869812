/*
 * Converts stored values and decimal text to int or float, and gives nullopt where a check fails.
 * The two readers return a value of the wanted kind as it is and pass the other kinds on to the
 * number and text checks. Text becomes a double first, except that int text is tried as a plain
 * integer before that.
 */
#include "engine/prefs/value_conversion.h"
#include "engine/core/number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace engine::prefs {

namespace {

std::optional<double> doubleFromText(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, error] = engine::parseDouble(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> intFromDouble(double value) {
    // The range is tested before the cast, since casting a double outside int32 is undefined
    // behaviour: 5.0 gives 5, while 5.5 and 2147483648.0 give nullopt.
    if (!std::isfinite(value) || value != std::trunc(value) || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> intFromText(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The integer parse stops at the point of "5.0" and so misses the end; the double parse then
    // reads 5.0, which becomes 5.
    if (error == std::errc() && stop == end && !text.empty()) return value;
    auto number = doubleFromText(text);
    return number ? intFromDouble(*number) : std::nullopt;
}

std::optional<float> floatFromText(std::string_view text) {
    auto number = doubleFromText(text);
    if (!number || std::fabs(*number) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*number);
}

std::optional<std::int32_t> readAsInt(const Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (const auto* f = std::get_if<float>(&value)) return intFromDouble(*f);
    return intFromText(std::get<std::string>(value));
}

std::optional<float> readAsFloat(const Value& value) {
    if (const auto* f = std::get_if<float>(&value)) return *f;
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        const auto asFloat = static_cast<float>(*i);
        // Above 2^24 not every int has a float of its own.
        if (static_cast<double>(asFloat) != static_cast<double>(*i)) return std::nullopt;
        return asFloat;
    }
    return floatFromText(std::get<std::string>(value));
}

}  // namespace engine::prefs
