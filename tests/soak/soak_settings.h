#pragma once
// How long the soak and crash tests run: a short form by default (CI), the long form with
// MINIGOLF_SOAK=long, single figures overridden by their own variables.
#include <cstdint>
#include <cstdlib>
#include <string>

namespace soak {

inline bool longForm() {
    const char* form = std::getenv("MINIGOLF_SOAK");
    return form && std::string(form) == "long";
}

inline long long fromEnvironment(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    long long value = std::strtoll(text, &end, 10);
    return end && *end == '\0' && value > 0 ? value : fallback;
}

inline int levelsPerPass() { return static_cast<int>(fromEnvironment("MINIGOLF_SOAK_LEVELS", longForm() ? 100 : 6)); }
inline int passes() { return static_cast<int>(fromEnvironment("MINIGOLF_SOAK_PASSES", longForm() ? 3 : 1)); }
inline int kills() { return static_cast<int>(fromEnvironment("MINIGOLF_SOAK_KILLS", longForm() ? 300 : 20)); }
inline std::uint32_t seed() { return static_cast<std::uint32_t>(fromEnvironment("MINIGOLF_SOAK_SEED", 16)); }

}  // namespace soak
