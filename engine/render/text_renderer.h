#pragma once
// Text for the 2D pass: DejaVu Sans / Sans Bold baked on demand into glyph atlases at a few
// fixed pixel sizes near what the screen needs, so animated text sizes reuse atlases.
#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/render/canvas_2d.h"
#include "engine/render/texture_store.h"

namespace engine::render {

struct TextEffects {
    glm::vec4 shadowColor{0.0f};  // alpha 0: no shadow
    glm::vec2 shadowOffset{0.0f, 6.0f};
    glm::vec4 outlineColor{0.0f};  // alpha 0: no outline
    float outlineWidth = 0.0f;     // logical pixels
};

class TextRenderer {
public:
    explicit TextRenderer(TextureStore& textures) : textures_(textures) {}

    // Returns the text's size in logical pixels; nothing is drawn if the font is missing.
    glm::vec2 draw(Canvas2D& canvas, const graphics::ScreenLayout& layout, std::string_view text,
                   graphics::FontStyle style, float size, const glm::vec4& colour, glm::vec2 position,
                   graphics::HAlign h, graphics::VAlign v, const TextEffects& effects);
    glm::vec2 measure(std::string_view text, graphics::FontStyle style, float size);
    const graphics::FontFace* face(graphics::FontStyle style);
    std::size_t atlasCount() const { return atlases_.size(); }

    // The baked size used for a needed on-screen pixel size.
    static float bakeSize(float pixels);

private:
    const graphics::FontFace* emojiFace();
    struct Atlas {
        std::unique_ptr<graphics::GlyphAtlas> glyphs;
        TextureId texture = 0;
    };
    const Atlas* atlas(graphics::FontStyle style, float pixels);

    TextureStore& textures_;
    // The faces' fallback: declared first, so it outlives them.
    std::unique_ptr<graphics::FontFace> emoji_;
    bool emojiTried_ = false;
    std::array<std::unique_ptr<graphics::FontFace>, 2> faces_;
    std::array<bool, 2> faceTried_{false, false};
    std::map<std::pair<int, int>, Atlas> atlases_;  // (style, baked size)
    std::vector<graphics::PlacedGlyph> glyphs_;
};

}  // namespace engine::render
