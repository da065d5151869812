/*
 * Turns an argument kind into its lowercase name.
 */
#include "engine/content/method_arg.h"

namespace engine::content {

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Bool: return "bool";
    }
    // Only a value cast from outside the enumerators gets here.
    return "none";
}

}  // namespace engine::content
