/*
 * Turns text into a JSON document without throwing, scanning the nesting depth first so that text
 * beyond the limit never reaches the parser.
 */
#include "engine/files/json_document.h"

namespace engine::files {

// Counts brackets without matching them, leaving malformed text to the parser. With limit 2,
// "[[1]]" passes and "[[[" returns true at its third bracket.
bool nestsDeeperThan(std::string_view text, int limit, bool comments) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Brackets inside strings don't count; skipping the character after a backslash keeps
            // an escaped quote from ending the string.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string_view::npos) break;
        } else if (comments && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string_view::npos) break;
            ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& origin, std::string& error,
                                        bool comments) {
    if (nestsDeeperThan(text, kMaxJsonNesting, comments)) {
        error = origin + " is nested more than " + std::to_string(kMaxJsonNesting) + " levels deep";
        return std::nullopt;
    }
    // With exceptions off, bad input comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, comments);
    if (doc.is_discarded()) {
        error = origin + " is not valid JSON";
        return std::nullopt;
    }
    return doc;
}

}  // namespace engine::files
