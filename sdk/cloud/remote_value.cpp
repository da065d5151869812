/*
 * Converts one JSON value to a number, text or flag on request, and a double to a 32-bit integer;
 * each conversion tests the value's kind first, so a mismatch gives nullopt rather than a JSON
 * exception.
 */
#include "sdk/cloud/remote_value.h"
#include "engine/core/number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace sdk::cloud {

std::optional<double> RemoteValue::asDouble() const {
    if (value_.is_number()) return value_.get<double>();
    if (!value_.is_string()) return std::nullopt;
    const auto& text = value_.get_ref<const std::string&>();
    double out = 0.0;
    auto [end, ec] = engine::parseDouble(text.data(), text.data() + text.size(), out);
    // The parse must reach the end of the text: "12px" stops at the p and is refused.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return out;
}

std::string RemoteValue::asString() const {
    if (value_.is_string()) return value_.get<std::string>();
    if (value_.is_null()) return {};
    // Invalid UTF-8 inside an array or object is replaced; by default dump would throw.
    return value_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<bool> RemoteValue::asBool() const {
    if (value_.is_boolean()) return value_.get<bool>();
    if (!value_.is_string()) return std::nullopt;
    std::string text = value_.get<std::string>();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<std::int32_t> truncateToInt32(double value) {
    if (std::isnan(value)) return std::nullopt;
    double whole = std::trunc(value);
    // Truncated first, so 2147483647.9 still fits as 2147483647; infinities fail here.
    if (whole < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        whole > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

}  // namespace sdk::cloud
