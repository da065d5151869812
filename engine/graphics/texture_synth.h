#pragma once
// Procedural surface patterns, generated once at start-up. They carry no colour of their own:
// red is how far a texel leans from the material's colour to its secondary colour, green a
// brightness factor (0.5 leaves the colour as is), so one pattern serves every material of
// its kind. Every pattern tiles seamlessly.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/material.h"

namespace engine::graphics {

// Sampled without mipmaps (the software rasterizer pays dearly for mip selection), so the
// patterns are kept small and free of detail finer than a few texels.
constexpr int kPatternSize = 128;

// A 1x1 neutral texel for TextureKind::None and Sky (the sky is a gradient, not a pattern).
Image makePattern(TextureKind kind, int size = kPatternSize);

// Water ripples as a volume: x and y tile like a pattern, z is time and loops, so one
// filtered lookup animates the water. RGBA8 texels (red: the ripple), x fastest, then y, z.
struct Volume {
    int width = 0;
    int height = 0;
    int depth = 0;
    std::vector<std::uint8_t> texels;
    glm::u8vec4 at(int x, int y, int z) const;
};
constexpr int kWaterVolumeSize = 64;  // texels across a tile
Volume makeWaterVolume(int size = kWaterVolumeSize, int depth = 32);

// Every surface texture the renderer uploads: pure CPU work, so a windowed game makes them on
// a worker thread while its window comes up.
inline constexpr std::size_t kTextureKindCount = static_cast<std::size_t>(TextureKind::Sky) + 1;
struct SurfaceTextures {
    std::array<Image, kTextureKindCount> patterns;  // by TextureKind
    Volume water;
};
SurfaceTextures makeSurfaceTextures();

// What the shaders compute from a pattern texel: the albedo before lighting.
glm::vec3 patternAlbedo(const Material& material, glm::u8vec4 texel);

}  // namespace engine::graphics
