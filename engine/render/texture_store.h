#pragma once
// GL textures by handle: the procedural patterns, sprites the UI generates, font atlases.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture_synth.h"
#include "engine/render/gl.h"

namespace engine::render {

// 0 is "no texture" (draws as plain white).
using TextureId = std::uint32_t;

class TextureStore {
public:
    TextureStore() = default;
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Makes the white texel and one texture per pattern kind. Needs a current context.
    void init(const graphics::SurfaceTextures& surfaces);
    void init() { init(graphics::makeSurfaceTextures()); }
    void clear();

    TextureId create(const graphics::Image& image, bool smooth = true, bool repeat = false);
    // A one-channel coverage bitmap that samples as white with the coverage as alpha.
    TextureId createCoverage(int width, int height, const std::uint8_t* coverage);
    bool update(TextureId id, const graphics::Image& image);
    void destroy(TextureId id);

    // The GL name for a handle; the white texel for 0 or a stale handle.
    GLuint gl(TextureId id) const;
    GLuint pattern(graphics::TextureKind kind) const { return patterns_[static_cast<std::size_t>(kind)]; }
    // A pattern's average texel (red, green), 0..1: what it fades to far away.
    glm::vec2 patternMean(graphics::TextureKind kind) const { return patternMeans_[static_cast<std::size_t>(kind)]; }
    GLuint waterVolume() const { return waterVolume_; }  // a GL_TEXTURE_3D
    float waterMean() const { return waterMean_; }       // its ripples' average, 0..1
    GLuint white() const { return white_; }

private:
    TextureId adopt(GLuint texture);  // freed handles are reused

    GLuint white_ = 0;
    std::array<GLuint, graphics::kTextureKindCount> patterns_{};
    std::array<glm::vec2, graphics::kTextureKindCount> patternMeans_{};
    GLuint waterVolume_ = 0;
    float waterMean_ = 0.0f;
    std::vector<GLuint> textures_;  // index = handle - 1; 0 marks a freed slot
};

}  // namespace engine::render
