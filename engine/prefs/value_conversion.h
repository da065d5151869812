#pragma once
// Exact conversions between the stored kinds, for saves whose rows were written by hand or by
// another version: a number reads under another kind only when nothing is lost.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/prefs/preference_store.h"

namespace engine::prefs {

std::optional<std::int32_t> intFromDouble(double value);
// Decimal text, all of it: "5", "-12", "5.0"; not "5x", " 5" or "".
std::optional<std::int32_t> intFromText(std::string_view text);
std::optional<float> floatFromText(std::string_view text);

std::optional<std::int32_t> readAsInt(const Value& value);
std::optional<float> readAsFloat(const Value& value);

}  // namespace engine::prefs
