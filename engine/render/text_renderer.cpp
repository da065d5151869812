/*
 * Turns strings into textured quads on a 2D canvas. A draw picks an atlas by style and on-screen
 * pixel size, baking it and uploading its texture the first time, then lays the glyphs out in
 * logical units and emits a rectangle per glyph for the outline, shadow and text passes. Faces,
 * the emoji fallback and atlases are created on first use and kept, and a failed attempt is
 * remembered too, so a missing font is not looked for again on each draw. Measuring needs only the
 * face and bakes nothing.
 */
#include "engine/render/text_renderer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace engine::render {

// Takes the first listed size not smaller than the need, so the list must stay ascending and
// glyphs are shrunk rather than enlarged: 41 gives 48. Above 192 the last size is returned and its
// glyphs are stretched.
float TextRenderer::bakeSize(float pixels) {
    static constexpr float kSizes[] = {8,  10, 12, 14, 16, 18, 20, 22,  24,  28,  32,  36,  40,
                                       48, 56, 64, 72, 80, 96, 112, 128, 144, 160, 192};
    for (float s : kSizes)
        if (s >= pixels) return s;
    return kSizes[std::size(kSizes) - 1];
}

const graphics::FontFace* TextRenderer::face(graphics::FontStyle style) {
    const auto index = static_cast<std::size_t>(style);
    if (!faceTried_[index]) {
        faceTried_[index] = true;
        faces_[index] = graphics::FontFace::load(graphics::FontFace::systemFontPath(style));
        if (faces_[index]) faces_[index]->setFallback(emojiFace());
    }
    return faces_[index].get();
}

const graphics::FontFace* TextRenderer::emojiFace() {
    if (!emojiTried_) {
        emojiTried_ = true;
        const std::filesystem::path path = graphics::FontFace::systemEmojiFontPath();
        std::error_code missing;
        if (std::filesystem::exists(path, missing)) emoji_ = graphics::FontFace::load(path);
        else log::warning("No emoji font at " + path.string() + ": smileys draw as '?'");
    }
    return emoji_.get();
}

const TextRenderer::Atlas* TextRenderer::atlas(graphics::FontStyle style, float pixels) {
    const float baked = bakeSize(pixels);
    const std::pair<int, int> key{static_cast<int>(style), static_cast<int>(baked)};
    if (auto it = atlases_.find(key); it != atlases_.end()) return it->second.glyphs ? &it->second : nullptr;
    // The entry goes in before anything can fail; left without glyphs, it makes later calls for
    // this key return null at the lookup above.
    Atlas& entry = atlases_[key];
    const graphics::FontFace* f = face(style);
    if (!f) return nullptr;
    entry.glyphs = std::make_unique<graphics::GlyphAtlas>(*f, baked);
    if (!entry.glyphs->valid()) {
        entry.glyphs.reset();
        return nullptr;
    }
    entry.texture = textures_.createCoverage(entry.glyphs->width(), entry.glyphs->height(),
                                             entry.glyphs->coverage().data());
    entry.glyphs->releaseCoverage();  // the texture has it; placing glyphs needs only the boxes
    return &entry;
}

glm::vec2 TextRenderer::measure(std::string_view text, graphics::FontStyle style, float size) {
    const graphics::FontFace* f = face(style);
    return f ? f->measure(text, size) : glm::vec2(0.0f);
}

glm::vec2 TextRenderer::draw(Canvas2D& canvas, const graphics::ScreenLayout& layout, std::string_view text,
                             graphics::FontStyle style, float size, const glm::vec4& colour, glm::vec2 position,
                             graphics::HAlign h, graphics::VAlign v, const TextEffects& effects) {
    if (size <= 0.0f) return {0.0f, 0.0f};
    // The atlas is chosen in screen pixels while the layout below stays logical: size 30 at scale
    // 1.5 needs 45 pixels and uses the 48 atlas.
    const Atlas* a = atlas(style, size * layout.scale());
    if (!a) return {0.0f, 0.0f};
    glyphs_.clear();
    const glm::vec2 extent = a->glyphs->layout(text, size, position, h, v, glyphs_);
    const GLuint texture = textures_.gl(a->texture);

    auto emit = [&](glm::vec2 offset, const glm::vec4& c) {
        for (const auto& g : glyphs_)
            canvas.drawRect({g.min + offset, g.max + offset}, c, texture, {g.uvMin, g.uvMax});
    };
    if (effects.outlineColor.a > 0.0f && effects.outlineWidth > 0.0f) {
        const float w = effects.outlineWidth;
        // The cosine of 45 degrees, so diagonal copies lie as far out as the straight ones: a
        // width of 4 gives steps of about 2.83.
        const float d = w * 0.7071f;
        for (glm::vec2 o : {glm::vec2(-w, 0), glm::vec2(w, 0), glm::vec2(0, -w), glm::vec2(0, w), glm::vec2(-d, -d),
                            glm::vec2(d, -d), glm::vec2(-d, d), glm::vec2(d, d)})
            emit(o, effects.outlineColor);
    }
    if (effects.shadowColor.a > 0.0f) emit(effects.shadowOffset, effects.shadowColor);
    emit({0.0f, 0.0f}, colour);
    return extent;
}

}  // namespace engine::render
