/*
 * Gives each texture kind its lowercase name. The material library parses kinds by comparing
 * against these strings, so changing one changes the accepted document format.
 */
#include "engine/graphics/material.h"

namespace engine::graphics {

const char* textureKindName(TextureKind kind) {
    switch (kind) {
        case TextureKind::None: return "none";
        case TextureKind::Grass: return "grass";
        case TextureKind::Checker: return "checker";
        case TextureKind::Wood: return "wood";
        case TextureKind::Stone: return "stone";
        case TextureKind::Water: return "water";
        case TextureKind::Sky: return "sky";
    }
    return "none";
}

}  // namespace engine::graphics
