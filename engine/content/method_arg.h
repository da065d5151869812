#pragma once
#include <string>
#include <variant>

namespace engine::content {

// The optional argument of a method bound in content.
using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;
enum class ArgKind { None, Int, Float, String, Bool };

const char* argKindName(ArgKind kind);

}  // namespace engine::content
