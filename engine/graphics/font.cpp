/*
 * Turns UTF-8 text into measured widths and textured rectangles. FontFace maps a font file and
 * answers metrics in pixels, and GlyphAtlas packs the covered code points of a face and its
 * fallback into one bitmap, then places glyphs from it. Both choose the drawing face through
 * faceFor, which keeps measuring and drawing in step. The fallback has to be set before an atlas
 * is built, since the atlas picks its glyphs once, in its constructor. The atlas holds a reference
 * to its face, so the face must outlive it, and a fallback must outlive the face's use of it.
 */
#include "engine/graphics/font.h"

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
// Rect pack first, so the truetype packer uses it (as libstb was built).
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include "engine/core/log.h"

namespace engine::graphics {

// Needs i < text.size() and moves on by at least one byte, so loops over a text end. The lead byte
// gives the count of following bytes and the top bits; each following byte adds six. E2 82 AC runs
// 0x2, 0x82, 0x20AC, the euro sign.
char32_t nextCodepoint(std::string_view text, std::size_t& i) {
    constexpr char32_t kReplacement = 0xFFFD;
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed: it is decoded next as a start of its
        // own, so a cut-off character does not swallow the letter after it.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

// ---------------------------------------------------------------- FontFace

std::unique_ptr<FontFace> FontFace::load(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        log::error("font not loaded, cannot read " + file.string());
        return nullptr;
    }
    // Mapped, not read: the pages glyphs and metrics never touch stay on disk.
    struct stat st {};
    // An empty file cannot be mapped, so it takes the same way out as a failed mapping.
    const bool sized = ::fstat(fd, &st) == 0 && st.st_size > 0;
    void* mapped = sized ? ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    ::close(fd);
    // Created before the checks, so that the destructor unmaps the file on the failing returns
    // below.
    std::unique_ptr<FontFace> face(new FontFace());
    if (mapped != MAP_FAILED) {
        face->bytes_ = static_cast<const unsigned char*>(mapped);
        face->size_ = static_cast<std::size_t>(st.st_size);
    }
    face->info_ = std::make_unique<stbtt_fontinfo>();
    // Offset of the first font, as a file may be a collection of several. The font info keeps
    // pointing into the mapping, which therefore lives as long as the face.
    int offset = face->bytes_ ? stbtt_GetFontOffsetForIndex(face->bytes_, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(face->info_.get(), face->bytes_, offset)) {
        log::error("font not loaded, not a TrueType font: " + file.string());
        return nullptr;
    }
    stbtt_GetFontVMetrics(face->info_.get(), &face->ascent_, &face->descent_, &face->lineGap_);
    return face;
}

std::filesystem::path FontFace::systemFontPath(FontStyle style) {
    const std::filesystem::path dir = "/usr/share/fonts/truetype/dejavu";
    return dir / (style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

std::filesystem::path FontFace::systemEmojiFontPath() {
    return "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
}

FontFace::~FontFace() {
    if (bytes_) ::munmap(const_cast<unsigned char*>(bytes_), size_);
}

// Pixels per font unit, linear in the size: a font of 2048 units per em at size 16 gives 16 / 2048
// = 0.0078, so an ascent of 1900 units is about 14.8 pixels.
float FontFace::scale(float size) const { return stbtt_ScaleForMappingEmToPixels(info_.get(), size); }
float FontFace::ascent(float size) const { return static_cast<float>(ascent_) * scale(size); }
float FontFace::descent(float size) const { return static_cast<float>(descent_) * scale(size); }
float FontFace::lineHeight(float size) const {
    // The descent is negative, so subtracting it adds the part below the baseline.
    return static_cast<float>(ascent_ - descent_ + lineGap_) * scale(size);
}

bool FontFace::hasGlyph(char32_t codepoint) const {
    // Index 0 is the font's glyph for missing characters.
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint)) != 0;
}

// A code point outside the covered list gives null even if the font has it, because no atlas bakes
// it. The list must be sorted for the binary search. The fallback's own fallback is not asked.
const FontFace* FontFace::faceFor(char32_t codepoint) const {
    const auto& covered = GlyphAtlas::coveredCodepoints();
    if (!std::binary_search(covered.begin(), covered.end(), codepoint)) return nullptr;
    if (hasGlyph(codepoint)) return this;
    if (fallback_ && fallback_->hasGlyph(codepoint)) return fallback_;
    return nullptr;
}

float FontFace::advance(char32_t codepoint, float size) const {
    int advanceWidth = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(info_.get(), static_cast<int>(codepoint), &advanceWidth, &bearing);
    return static_cast<float>(advanceWidth) * scale(size);
}

float FontFace::kerning(char32_t left, char32_t right, float size) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(left),
                                                            static_cast<int>(right))) *
           scale(size);
}

// Walks the text once, closing a line's width at each line break. An empty text has width 0 and
// the height of one line; a trailing line break adds an empty line to the height.
glm::vec2 FontFace::measure(std::string_view text, float size) const {
    float widest = 0.0f;
    float width = 0.0f;
    int lines = 1;
    char32_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = nextCodepoint(text, i);
        if (cp == U'\n') {
            widest = std::max(widest, width);
            width = 0.0f;
            // A new line starts without a left neighbour to kern against.
            previous = 0;
            ++lines;
            continue;
        }
        // The same substitution the atlas makes, so measured and drawn widths agree.
        const FontFace* drawing = faceFor(cp);
        if (!drawing) {
            cp = U'?';
            drawing = this;
        }
        if (drawing != this) {  // no kerning across faces
            width += drawing->advance(cp, size);
            previous = 0;
            continue;
        }
        if (previous) width += kerning(previous, cp, size);
        width += advance(cp, size);
        previous = cp;
    }
    widest = std::max(widest, width);
    // The first line counts from ascent to descent, each further one a full line height. With
    // ascent 15, descent -4 and line height 20, two lines are 39 high.
    float height = ascent(size) - descent(size) + lineHeight(size) * static_cast<float>(lines - 1);
    return {widest, height};
}

// ---------------------------------------------------------------- GlyphAtlas

const std::vector<char32_t>& GlyphAtlas::coveredCodepoints() {
    // Built on the first call and shared by every face and atlas afterwards.
    static const std::vector<char32_t> points = [] {
        std::vector<char32_t> p;
        for (char32_t c = 0x20; c <= 0x7E; ++c) p.push_back(c);
        for (char32_t c = 0xA0; c <= 0xFF; ++c) p.push_back(c);
        for (char32_t c = 0x2010; c <= 0x2027; ++c) p.push_back(c);  // dashes, quotes, bullet, ellipsis
        for (char32_t c = 0x2190; c <= 0x2193; ++c) p.push_back(c);  // arrows
        for (char32_t c : {U'\u00D7', U'\u20AC', U'\u2605', U'\u25B6', U'\u2713', U'\u2715', U'\uFFFD'}) p.push_back(c);
        // The smileys the notifications and toasts carry (DejaVu has the older ones, the
        // fallback face the rest); every code point is baked into every atlas, so few.
        for (char32_t c : {U'\U0001F602', U'\U0001F607', U'\U0001F609', U'\U0001F60D', U'\U0001F60E',
                           U'\U0001F617', U'\U0001F618', U'\U0001F61C', U'\U0001F61D', U'\U0001F624',
                           U'\U0001F625', U'\U0001F62D', U'\U0001F633', U'\U0001F642', U'\U0001F643',
                           U'\U0001F913', U'\U0001F922', U'\U0001F923', U'\U0001F92A', U'\U0001F92E',
                           U'\U0001F92F', U'\U0001F970'})
            p.push_back(c);
        std::sort(p.begin(), p.end());
        // U+00D7 comes twice, from the Latin-1 range and from the symbol list; a duplicate would
        // be packed twice. unique needs the sort before it.
        p.erase(std::unique(p.begin(), p.end()), p.end());
        return p;
    }();
    return points;
}

GlyphAtlas::GlyphAtlas(const FontFace& face, float pixelSize) : face_(face), pixelSize_(std::max(pixelSize, 1.0f)) {
    // The face's own glyphs, then those its fallback adds: one range packed from each font.
    std::vector<int> own;
    std::vector<int> borrowed;
    for (char32_t c : coveredCodepoints()) {
        const FontFace* drawing = face.faceFor(c);
        if (drawing == &face) own.push_back(static_cast<int>(c));
        else if (drawing) borrowed.push_back(static_cast<int>(c));
    }
    std::vector<int> codepoints = own;
    codepoints.insert(codepoints.end(), borrowed.begin(), borrowed.end());
    // Parallel to codepoints: entry i describes code point i. With 300 own glyphs and 12 borrowed,
    // the second range writes entries 300 to 311. Both ranges point into these vectors, so none
    // may be resized before packing is done.
    std::vector<stbtt_packedchar> packed(codepoints.size());
    auto rangeOf = [&](std::vector<int>& points, std::size_t first) {
        stbtt_pack_range range{};
        // The macro makes the size mean the em, as scale() does; a plain number would mean the
        // height from ascent to descent, and the baked glyphs would not match the metrics.
        range.font_size = STBTT_POINT_SIZE(pixelSize_);
        range.array_of_unicode_codepoints = points.data();
        range.num_chars = static_cast<int>(points.size());
        range.chardata_for_range = packed.data() + first;
        return range;
    };
    stbtt_pack_range range = rangeOf(own, 0);
    stbtt_pack_range borrowedRange = rangeOf(borrowed, own.size());
    // Small sizes gain from oversampling; large ones are sharp enough and would waste memory.
    const unsigned oversample = pixelSize_ < 28.0f ? 2u : 1u;

    // An average glyph box is about half an em wide and most of one tall; packing retries
    // with a larger bitmap when the guess is short.
    const float scaled = pixelSize_ * static_cast<float>(oversample);
    // At 20 pixels with oversampling 2, a box is 26 by 40 = 1040 texels. For 280 glyphs that is
    // 291200, so the sides grow from 64 by 64 to 1024 by 512, the first step large enough.
    const float area = (0.6f * scaled + 2.0f) * (0.95f * scaled + 2.0f) * static_cast<float>(codepoints.size());
    int w = 64;
    int h = 64;
    while (static_cast<float>(w) * static_cast<float>(h) < area) (w == h ? w : h) *= 2;
    // Doubles one side per retry, the width when square and otherwise the height, so the fourth
    // try has eight times the area of the first.
    for (int attempt = 0; attempt < 4; ++attempt, (w == h ? w : h) *= 2) {
        std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        stbtt_pack_context context{};
        // One texel of padding keeps neighbouring glyphs from bleeding into each other when
        // sampled. A failure here is not about the bitmap's size, so a larger one is not tried.
        if (!stbtt_PackBegin(&context, bitmap.data(), w, h, 0, 1, nullptr)) break;
        stbtt_PackSetOversampling(&context, oversample, oversample);
        int ok = stbtt_PackFontRanges(&context, face.bytes(), 0, &range, 1);
        // A borrowed glyph exists only if faceFor returned the fallback, so the pointer is not
        // null here. The same context packs both fonts into one bitmap.
        if (ok && !borrowed.empty()) ok = stbtt_PackFontRanges(&context, face.fallback()->bytes(), 0, &borrowedRange, 1);
        stbtt_PackEnd(&context);
        if (!ok) continue;
        // The width is what valid() looks at, so it is set only once both fonts fit.
        width_ = w;
        height_ = h;
        coverage_ = std::move(bitmap);
        break;
    }
    if (!valid()) {
        log::error("font atlas could not be packed at size " + std::to_string(pixelSize_));
        return;
    }
    glyphs_.reserve(codepoints.size());
    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        glyphs_[static_cast<char32_t>(codepoints[i])] =
            Glyph{p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance};
    }
}

// Null only when not even '?' was baked, as in an atlas that failed to pack.
const GlyphAtlas::Glyph* GlyphAtlas::glyph(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return &it->second;
    it = glyphs_.find(U'?');
    return it == glyphs_.end() ? nullptr : &it->second;
}

// The one place where pen positions are worked out: layout runs it once to measure and once to
// place, so the two cannot differ. The line must hold no line break. Glyph boxes are in baked
// pixels and scaled by k: an atlas baked at 16 and drawn at 24 has k = 1.5.
template <class Visit>
float GlyphAtlas::walkLine(std::string_view line, float size, Visit&& visit) const {
    const float k = size / pixelSize_;
    float x = 0.0f;
    char32_t previous = 0;
    for (std::size_t i = 0; i < line.size();) {
        char32_t cp = nextCodepoint(line, i);
        const Glyph* g = glyph(cp);
        if (!g) continue;
        // Kerning must see the character that is drawn, not the one it replaces.
        if (!glyphs_.count(cp)) cp = U'?';
        if (!face_.hasGlyph(cp)) {  // the fallback's: no kerning across faces
            previous = 0;
        } else {
            if (previous) x += face_.kerning(previous, cp, size);
            previous = cp;
        }
        // Visited after kerning and before the advance, so x is this glyph's own origin.
        visit(*g, x);
        x += g->advance * k;
    }
    return x;
}

glm::vec2 GlyphAtlas::layout(std::string_view text, float size, glm::vec2 anchor, HAlign h, VAlign v,
                             std::vector<PlacedGlyph>& out) const {
    if (!valid() || size <= 0.0f) return {0.0f, 0.0f};
    const float k = size / pixelSize_;
    const float ascent = face_.ascent(size);
    const float descent = face_.descent(size);
    const float lineHeight = face_.lineHeight(size);
    int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const float blockHeight = ascent - descent + lineHeight * static_cast<float>(lines - 1);

    float baseline = anchor.y + ascent;  // Top
    if (v == VAlign::Middle) baseline = anchor.y - blockHeight * 0.5f + ascent;
    else if (v == VAlign::Baseline) baseline = anchor.y;
    else if (v == VAlign::Bottom) baseline = anchor.y - blockHeight + ascent;

    const glm::vec2 invSize{1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_)};
    float widest = 0.0f;
    std::size_t lineStart = 0;
    // Less or equal, so an empty text or one ending in a line break still gets its last, empty
    // line, matching the count above.
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        // Centred and right-aligned lines need their width before the first glyph can be placed.
        float width = walkLine(line, size, [](const Glyph&, float) {});
        widest = std::max(widest, width);
        float left = anchor.x;
        if (h == HAlign::Center) left -= width * 0.5f;
        else if (h == HAlign::Right) left -= width;

        walkLine(line, size, [&](const Glyph& g, float pen) {
            if (g.x1 <= g.x0 || g.y1 <= g.y0) return;  // a space: nothing to draw
            const float x = left + pen;
            PlacedGlyph placed;
            // The offsets are relative to the pen on the baseline, with y down, so the part above
            // the baseline has a negative yoff.
            placed.min = {x + g.xoff * k, baseline + g.yoff * k};
            placed.max = {x + g.xoff2 * k, baseline + g.yoff2 * k};
            // Texel corners as fractions of the bitmap, independent of the drawn size.
            placed.uvMin = glm::vec2(g.x0, g.y0) * invSize;
            placed.uvMax = glm::vec2(g.x1, g.y1) * invSize;
            out.push_back(placed);
        });
        baseline += lineHeight;
        lineStart = lineEnd + 1;
    }
    return {widest, blockHeight};
}

}  // namespace engine::graphics
