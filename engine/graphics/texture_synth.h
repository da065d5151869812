#pragma once
// Procedural surface patterns, generated once at start-up. They carry no colour of their own:
// red is how far a texel leans from the material's colour to its secondary colour, green a
// brightness factor (0.5 leaves the colour as is), so one pattern serves every material of
// its kind. Every pattern tiles seamlessly.
#include "engine/graphics/image.h"
#include "engine/graphics/material.h"

namespace engine::graphics {

constexpr int kPatternSize = 256;

// A 1x1 neutral texel for TextureKind::None and Sky (the sky is a gradient, not a pattern).
Image makePattern(TextureKind kind, int size = kPatternSize);

// What the shaders compute from a pattern texel: the albedo before lighting.
glm::vec3 patternAlbedo(const Material& material, glm::u8vec4 texel);

}  // namespace engine::graphics
