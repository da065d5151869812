#pragma once
// Revenue kept as whole micros of the currency and written as plain decimal text ("0.004"),
// whatever the device's number format, so sums never drift and always read back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string RevenueMicrosToText(std::int64_t micros);
// Digits with an optional '.' and up to six decimals; nullopt for anything else.
std::optional<std::int64_t> RevenueTextToMicros(std::string_view text);
