#pragma once
// One remote-configuration value and the conversions readers use. Remote text is outside
// input: every conversion that can fail says so instead of guessing.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace sdk::cloud {

class RemoteValue {
public:
    RemoteValue() = default;
    explicit RemoteValue(nlohmann::json value) : value_(std::move(value)) {}

    // A number, or text that is exactly a decimal number; nullopt otherwise.
    std::optional<double> asDouble() const;
    // Text as it is; numbers and booleans as their JSON text.
    std::string asString() const;
    // A boolean, or the texts "true"/"false"/"1"/"0" (any letter case); nullopt otherwise.
    std::optional<bool> asBool() const;
    const nlohmann::json& json() const { return value_; }

private:
    nlohmann::json value_;
};

// Truncates toward zero; nullopt for NaN and for values outside the 32-bit range, which a
// plain cast would turn into anything.
std::optional<std::int32_t> truncateToInt32(double value);

}  // namespace sdk::cloud
