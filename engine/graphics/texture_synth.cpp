/*
 * Synthesises the surface patterns, which hold no colours of their own: red is the blend from a
 * material's first colour to its second, and green is brightness, with 0.5 neutral. makePattern
 * runs one texel function per kind over a square tile, and makeWaterVolume adds a third, looping
 * axis to the water ripples. patternAlbedo shows how a texel and a material combine. Noise and
 * hashes use fixed seeds and periods that fit the tile, so results repeat exactly and opposite
 * edges meet.
 */
#include "engine/graphics/texture_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stb/stb_perlin.h>

namespace engine::graphics {

namespace {

// Periodic fractal noise in about [-1, 1] over one tile, with periodX by periodY lattice cells
// (powers of two; unequal periods stretch the grain).
float tiledNoise(float u, float v, int periodX, int periodY, int octaves, int seed) {
    float sum = 0.0f;
    float amplitude = 1.0f;
    float norm = 0.0f;
    int px = periodX;
    int py = periodY;
    for (int o = 0; o < octaves; ++o) {
        // The wrap period doubles along with the frequency, so each octave still closes at the
        // tile's edge. stb_perlin needs power-of-two wraps, hence the rule on the periods.
        sum += amplitude * stb_perlin_noise3_seed(u * static_cast<float>(px), v * static_cast<float>(py), 0.0f, px,
                                                  py, 0, seed + o);
        norm += amplitude;
        amplitude *= 0.5f;
        px *= 2;
        py *= 2;
    }
    // Dividing by the summed amplitudes (1.75 for three octaves) keeps the range independent of
    // the octave count, which must be at least 1.
    return sum / norm;
}

// As tiledNoise, but also periodic in w, so the last slice leads back into the first.
float tiledNoise3(float u, float v, float w, int periodX, int periodY, int periodZ, int octaves, int seed) {
    float sum = 0.0f;
    float amplitude = 1.0f;
    float norm = 0.0f;
    for (int o = 0, px = periodX, py = periodY, pz = periodZ; o < octaves; ++o, px *= 2, py *= 2, pz *= 2) {
        sum += amplitude * stb_perlin_noise3_seed(u * static_cast<float>(px), v * static_cast<float>(py),
                                                  w * static_cast<float>(pz), px, py, pz, seed + o);
        norm += amplitude;
        amplitude *= 0.5f;
    }
    return sum / norm;
}

// Each step is reversible in 32-bit arithmetic, so different inputs never give the same output; 0
// stays 0.
std::uint32_t hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// A repeatable value in 0..1, both ends included. The salt gives one cell several unrelated
// values. Only 24 bits are kept because a float holds those exactly.
float hash01(int a, int b, int salt) {
    std::uint32_t h = hash(static_cast<std::uint32_t>(a) * 73856093U ^ static_cast<std::uint32_t>(b) * 19349663U ^
                           static_cast<std::uint32_t>(salt) * 83492791U);
    return static_cast<float>(h & 0xffffffU) / static_cast<float>(0xffffff);
}

// Clamps, then rounds to the nearest byte: 0.5 becomes 128, the neutral brightness written as a
// literal elsewhere.
std::uint8_t unit(float x) { return static_cast<std::uint8_t>(std::clamp(x, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Eases from 0 at edge0 to 1 at edge1, flat at both ends; the two edges must differ.
float smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

using Texel = std::pair<float, float>;  // blend, brightness

Texel grass(float u, float v) {
    // Patches of the second green, fine streaks along v read as blades.
    float patches = tiledNoise(u, v, 4, 4, 3, 11);
    // With 32 cells across u but 8 along v, the grain is four times longer along v.
    float blades = tiledNoise(u, v, 32, 8, 1, 23);
    // The 0.8 cap keeps some of the first colour even in the middle of a patch.
    float blend = smooth(-0.05f, 0.35f, patches) * 0.8f;
    return {blend, 0.5f + 0.16f * blades + 0.05f * patches};
}

Texel checker(float u, float v) {
    // Two squares per side, an even number, so the alternation carries on across the tile's edge.
    int cx = static_cast<int>(std::floor(u * 2.0f));
    int cy = static_cast<int>(std::floor(v * 2.0f));
    float fibre = tiledNoise(u, v, 32, 32, 1, 5);
    return {((cx + cy) & 1) ? 1.0f : 0.0f, 0.5f + 0.035f * fibre};
}

Texel wood(float u, float v) {
    constexpr int kPlanks = 4;
    float across = v * kPlanks;
    int plank = static_cast<int>(std::floor(across));
    float inPlank = across - static_cast<float>(plank);
    // Each plank starts its boards at its own offset, so the end joints are staggered.
    float along = u + hash01(plank, 0, 7);
    // Wraps back into 0..1, so each plank has one end joint per tile.
    along -= std::floor(along);
    // Each plank has its own seed, so the grain breaks at the seams instead of flowing across
    // them.
    float warp = tiledNoise(u, v, 4, 4, 2, 31 + plank);
    // Nine grain lines per plank, bent by the warp and shifted by a per-plank phase.
    float grainWave = std::sin((inPlank * 9.0f + warp * 2.5f + hash01(plank, 1, 9) * 6.0f) * 6.2831853f);
    float grain = 0.5f + 0.5f * grainWave;
    float fine = tiledNoise(u, v, 4, 16, 2, 41);
    // 0 on the plank's long edges, rising to 1 within 4% of its width; joint does the same for the
    // board ends.
    float seam = std::min(smooth(0.0f, 0.04f, inPlank), smooth(0.0f, 0.04f, 1.0f - inPlank));
    float joint = std::min(smooth(0.0f, 0.01f, along), smooth(0.0f, 0.01f, 1.0f - along));
    float tone = hash01(plank, 2, 3);
    float blend = std::clamp(grain * grain * 0.55f + tone * 0.25f + fine * 0.1f, 0.0f, 1.0f);
    // A seam drops the base brightness from 0.5 to 0.275, which patternAlbedo turns into a factor
    // of 0.91 instead of 1.
    float brightness = 0.5f * (0.55f + 0.45f * std::min(seam, joint)) + 0.04f * fine + 0.04f * (tone - 0.5f);
    return {blend, brightness};
}

Texel stone(float u, float v) {
    // Cobbles: a periodic Voronoi pattern, joints where two cells are nearly equally close.
    constexpr int kCells = 5;
    float x = u * kCells;
    float y = v * kCells;
    int ix = static_cast<int>(std::floor(x));
    int iy = static_cast<int>(std::floor(y));
    float best = 1e9f;
    float second = 1e9f;
    int bestX = 0;
    int bestY = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int cx = ix + dx;
            int cy = iy + dy;
            // The second modulo handles negative cells, since % keeps the sign: -1 becomes 4.
            // Hashing the wrapped cell while placing the point at the unwrapped one makes cobbles
            // continue across the tile's edge.
            int wx = ((cx % kCells) + kCells) % kCells;
            int wy = ((cy % kCells) + kCells) % kCells;
            // Points stay 0.15 away from their cell's borders, so two neighbours are never closer
            // than 0.3.
            float px = static_cast<float>(cx) + 0.15f + 0.7f * hash01(wx, wy, 1);
            float py = static_cast<float>(cy) + 0.15f + 0.7f * hash01(wx, wy, 2);
            float d = std::hypot(px - x, py - y);
            if (d < best) {
                // The old nearest becomes the runner-up; without this, second would be too large
                // and joints would go missing.
                second = best;
                best = d;
                bestX = wx;
                bestY = wy;
            } else if (d < second) {
                second = d;
            }
        }
    float joint = smooth(0.02f, 0.09f, second - best);
    float grit = tiledNoise(u, v, 16, 16, 2, 17);
    // Hashed from the nearest point's wrapped cell, so a whole cobble shares one tone.
    float tone = hash01(bestX, bestY, 3);
    return {std::clamp(0.15f + tone * 0.5f + grit * 0.15f, 0.0f, 1.0f), 0.5f * (0.6f + 0.4f * joint) + 0.05f * grit};
}

// Bright lines where the noise crosses zero, like light caught on small waves; wide and soft
// enough to stay smooth a texel per pixel away.
float ripple(float n) {
    // The line fades out at |n| = 0.22. At n = 0 the result is 0.6, at n = 0.1 about 0.18.
    float ridge = 1.0f - std::min(std::abs(n) * 4.5f, 1.0f);
    return ridge * ridge * 0.6f;
}

Texel water(float u, float v) { return {ripple(tiledNoise(u, v, 4, 4, 2, 53)), 0.5f}; }

}  // namespace

Image makePattern(TextureKind kind, int size) {
    // These cases need no pattern: one texel with blend 0 and neutral brightness leaves the first
    // colour as it is.
    if (kind == TextureKind::None || kind == TextureKind::Sky || size <= 0) return Image(1, 1, {0, 128, 0, 255});
    Image image(size, size, {0, 128, 0, 255});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampling at texel centres keeps the step across the wrapped edge equal to the
            // others.
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            Texel t{0.0f, 0.5f};
            switch (kind) {
                case TextureKind::Grass: t = grass(u, v); break;
                case TextureKind::Checker: t = checker(u, v); break;
                case TextureKind::Wood: t = wood(u, v); break;
                case TextureKind::Stone: t = stone(u, v); break;
                case TextureKind::Water: t = water(u, v); break;
                case TextureKind::None:
                case TextureKind::Sky: break;
            }
            image.set(x, y, {unit(t.first), unit(t.second), 0, 255});
        }
    return image;
}

glm::u8vec4 Volume::at(int x, int y, int z) const {
    if (x < 0 || y < 0 || z < 0 || x >= width || y >= height || z >= depth) return {0, 0, 0, 0};
    // x runs fastest, then y, then z, four bytes per texel; makeWaterVolume fills the array in
    // this same order.
    const std::uint8_t* p = &texels[((static_cast<std::size_t>(z) * height + y) * width + x) * 4u];
    return {p[0], p[1], p[2], p[3]};
}

Volume makeWaterVolume(int size, int depth) {
    Volume volume;
    volume.width = std::max(size, 1);
    volume.height = std::max(size, 1);
    volume.depth = std::max(depth, 1);
    volume.texels.resize(static_cast<std::size_t>(volume.width) * volume.height * volume.depth * 4u);
    std::size_t i = 0;
    for (int z = 0; z < volume.depth; ++z)
        for (int y = 0; y < volume.height; ++y)
            for (int x = 0; x < volume.width; ++x, i += 4) {
                float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(volume.width);
                float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(volume.height);
                float w = (static_cast<float>(z) + 0.5f) / static_cast<float>(volume.depth);
                volume.texels[i] = unit(ripple(tiledNoise3(u, v, w, 4, 4, 2, 2, 53)));
                volume.texels[i + 1] = 128;
                volume.texels[i + 2] = 0;
                volume.texels[i + 3] = 255;
            }
    return volume;
}

glm::vec3 patternAlbedo(const Material& material, glm::u8vec4 texel) {
    glm::vec4 t = toFloat(texel);
    glm::vec3 mixed = glm::mix(glm::vec3(material.color), glm::vec3(material.secondaryColor), t.r);
    // Green 0..1 becomes a factor of 0.8 to 1.2, so a bright texel can push a colour above 1.
    return mixed * (0.8f + 0.4f * t.g);
}

SurfaceTextures makeSurfaceTextures() {
    SurfaceTextures made;
    // The slot index is the TextureKind value, so lookups by kind depend on the enum's numbering
    // matching the array.
    for (std::size_t k = 0; k < made.patterns.size(); ++k) made.patterns[k] = makePattern(static_cast<TextureKind>(k));
    made.water = makeWaterVolume();
    return made;
}

}  // namespace engine::graphics
