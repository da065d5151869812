/*
 * Owns GL textures and hands out integer handles for them. Handle n stands for slot n - 1 of one
 * list, where a slot holding 0 is free. The white texel, the patterns and the water volume sit
 * outside that list and are made by init, while clear releases both groups. The GL context must be
 * current for creating, updating and deleting, including when the destructor still has textures to
 * delete.
 */
#include "engine/render/texture_store.h"

#include <algorithm>


namespace engine::render {

namespace {

GLuint makeTexture(int width, int height, GLenum format, const void* pixels, bool smooth, bool repeat, bool mipmaps) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // Rows are tightly packed; with GL's default alignment of 4, a one-channel row of 5 bytes
    // would be read as 8 and the picture would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum internal = format == GL_RED ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    GLint minFilter = !smooth ? GL_NEAREST : (mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    // Coverage samples as (1, 1, 1, coverage), so multiplying by a vertex colour tints the glyph
    // and keeps its soft edge in alpha.
    if (format == GL_RED) {
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
    }
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return tex;
}

}  // namespace

TextureStore::~TextureStore() { clear(); }

void TextureStore::init(const graphics::SurfaceTextures& surfaces) {
    // Frees what an earlier init made, and also drops the handles given out since, so those
    // textures must be created again.
    clear();
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    white_ = makeTexture(1, 1, GL_RGBA, whitePixel, false, false, false);
    for (std::size_t k = 0; k < patterns_.size(); ++k) {
        const graphics::Image& image = surfaces.patterns[k];
        patterns_[k] = makeTexture(image.width, image.height, GL_RGBA, image.pixels.data(), true, true, false);
        glm::dvec2 sum{0.0};
        // Sums red and green of each four-byte texel. Two texels with red 0 and 255 give 255 /
        // (255 * 2) = 0.5; counting at least one texel avoids dividing by zero for an empty image.
        for (std::size_t i = 0; i + 1 < image.pixels.size(); i += 4) sum += glm::dvec2(image.pixels[i], image.pixels[i + 1]);
        const double texels = static_cast<double>(std::max<std::size_t>(image.pixels.size() / 4, 1));
        patternMeans_[k] = glm::vec2(sum / (255.0 * texels));
    }
    const graphics::Volume& water = surfaces.water;
    double sum = 0.0;
    for (std::size_t i = 0; i < water.texels.size(); i += 4) sum += water.texels[i];
    waterMean_ = water.texels.empty() ? 0.0f : static_cast<float>(sum / (255.0 * static_cast<double>(water.texels.size() / 4)));
    glGenTextures(1, &waterVolume_);
    glBindTexture(GL_TEXTURE_3D, waterVolume_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, water.width, water.height, water.depth, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 water.texels.data());
    // The depth axis repeats as well, so a coordinate that grows with time loops through the
    // volume instead of sticking at its last slice.
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_3D, wrap, GL_REPEAT);
    // One texel per lookup, not eight: the lake fills most of the screen and filtering it
    // cost the software rasterizer a third of the frame; the ripples read the same.
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_3D, 0);
}

void TextureStore::clear() {
    if (white_) glDeleteTextures(1, &white_);
    white_ = 0;
    for (auto& p : patterns_)
        if (p) glDeleteTextures(1, &p);
    patterns_.fill(0);
    if (waterVolume_) glDeleteTextures(1, &waterVolume_);
    waterVolume_ = 0;
    for (auto& t : textures_)
        if (t) glDeleteTextures(1, &t);
    textures_.clear();
}

TextureId TextureStore::create(const graphics::Image& image, bool smooth, bool repeat) {
    if (image.empty()) return 0;
    return adopt(makeTexture(image.width, image.height, GL_RGBA, image.pixels.data(), smooth, repeat, false));
}

TextureId TextureStore::adopt(GLuint texture) {
    // Takes the lowest free slot: with handles 1 to 3 out and 2 destroyed, the next texture gets 2
    // again, so a destroyed handle must not be kept.
    for (std::size_t i = 0; i < textures_.size(); ++i)
        if (!textures_[i]) {
            textures_[i] = texture;
            return static_cast<TextureId>(i + 1);
        }
    textures_.push_back(texture);
    return static_cast<TextureId>(textures_.size());
}

TextureId TextureStore::createCoverage(int width, int height, const std::uint8_t* coverage) {
    if (width <= 0 || height <= 0 || !coverage) return 0;
    return adopt(makeTexture(width, height, GL_RED, coverage, true, false, false));
}

bool TextureStore::update(TextureId id, const graphics::Image& image) {
    if (id == 0 || id > textures_.size() || !textures_[id - 1] || image.empty()) return false;
    glBindTexture(GL_TEXTURE_2D, textures_[id - 1]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Respecifies the whole image, so its size may change, while the handle, GL name, filters and
    // wrap modes stay as they were.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return true;
}

void TextureStore::destroy(TextureId id) {
    if (id == 0 || id > textures_.size() || !textures_[id - 1]) return;
    glDeleteTextures(1, &textures_[id - 1]);
    // The slot is zeroed rather than erased, since erasing would shift later handles onto other
    // textures.
    textures_[id - 1] = 0;
}

GLuint TextureStore::gl(TextureId id) const {
    if (id == 0 || id > textures_.size() || !textures_[id - 1]) return white_;
    return textures_[id - 1];
}

}  // namespace engine::render
