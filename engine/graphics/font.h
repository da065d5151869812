#pragma once
// TrueType fonts: metrics and measuring without a GPU (the headless UI lays text out with
// them), and glyph atlases baked at one pixel size for the renderer.
// Sizes are em sizes in pixels, as in CSS and the usual editors.
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace engine::graphics {

enum class FontStyle { Regular, Bold };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Baseline, Bottom };

// Decodes the next code point and advances `i`; malformed bytes read as U+FFFD.
char32_t nextCodepoint(std::string_view text, std::size_t& i);

class FontFace {
public:
    // Null (and a log line) when the file is missing or is not a font.
    static std::unique_ptr<FontFace> load(const std::filesystem::path& file);
    // DejaVu Sans or DejaVu Sans Bold from the system fonts.
    static std::filesystem::path systemFontPath(FontStyle style);
    // Symbola from the system fonts: the smileys DejaVu lacks (drawn in the text's colour).
    static std::filesystem::path systemEmojiFontPath();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float scale(float size) const;  // font units to pixels at an em size
    float ascent(float size) const;
    float descent(float size) const;  // negative: below the baseline
    float lineHeight(float size) const;
    bool hasGlyph(char32_t codepoint) const;
    // A face asked for the covered code points this one lacks (not owned; may be null).
    void setFallback(const FontFace* fallback) { fallback_ = fallback; }
    const FontFace* fallback() const { return fallback_; }
    // The face that draws a code point: this one, its fallback, or null (drawn as '?').
    const FontFace* faceFor(char32_t codepoint) const;
    float advance(char32_t codepoint, float size) const;
    float kerning(char32_t left, char32_t right, float size) const;

    // Widest line and total height of the lines ('\n' breaks a line).
    glm::vec2 measure(std::string_view text, float size) const;

    const unsigned char* bytes() const { return bytes_; }  // the font file, mapped read-only
    const stbtt_fontinfo& info() const { return *info_; }

private:
    FontFace() = default;
    const unsigned char* bytes_ = nullptr;
    std::size_t size_ = 0;
    std::unique_ptr<stbtt_fontinfo> info_;
    int ascent_ = 0;
    int descent_ = 0;
    int lineGap_ = 0;
    const FontFace* fallback_ = nullptr;
};

struct PlacedGlyph {
    glm::vec2 min{0.0f};  // screen rect of the glyph, y down
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

// One face baked at one pixel size: a coverage bitmap (one byte per texel) and the glyph boxes.
// Covers Latin-1, common punctuation, a few symbols and the game's smileys (from the face's
// fallback when it lacks them); anything else draws as '?'.
class GlyphAtlas {
public:
    GlyphAtlas(const FontFace& face, float pixelSize);

    bool valid() const { return width_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Empty once released: the renderer keeps its own copy on the GPU.
    const std::vector<std::uint8_t>& coverage() const { return coverage_; }
    void releaseCoverage() { std::vector<std::uint8_t>().swap(coverage_); }
    float pixelSize() const { return pixelSize_; }
    const FontFace& face() const { return face_; }

    // Places the glyphs of `text` drawn at `size` (the bitmap is scaled by size / pixelSize)
    // around `anchor` by the alignment. Appends to `out`; returns the text's bounding size.
    glm::vec2 layout(std::string_view text, float size, glm::vec2 anchor, HAlign h, VAlign v,
                     std::vector<PlacedGlyph>& out) const;

    static const std::vector<char32_t>& coveredCodepoints();

private:
    struct Glyph {
        std::uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float xoff = 0, yoff = 0, xoff2 = 0, yoff2 = 0;
        float advance = 0;
    };
    const Glyph* glyph(char32_t codepoint) const;
    // Walks one line's glyphs drawn at `size`, kerned pair by pair: calls visit(glyph, penX)
    // for each and returns the line's width.
    template <class Visit>
    float walkLine(std::string_view line, float size, Visit&& visit) const;

    const FontFace& face_;
    float pixelSize_ = 0.0f;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> coverage_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine::graphics
