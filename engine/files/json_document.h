#pragma once
// Parsing a JSON document from outside the game with a limit on its nesting, checked before
// the parse: copying, printing or walking a value recurses once per level, so a document of
// many thousand levels would overflow the stack long after it was read.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// Deeper than any document of the game needs (the courses nest about 14 levels).
constexpr int kMaxJsonNesting = 64;

// Whether brackets nest deeper than `limit`, outside strings and (when allowed) comments.
bool nestsDeeperThan(std::string_view text, int limit, bool comments);

// The document, or nullopt with "<origin> is not valid JSON" or "<origin> is nested more than
// 64 levels deep" in `error`.
std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& origin, std::string& error,
                                        bool comments = false);

}  // namespace engine::files
