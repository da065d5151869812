/*
 * Tests text from bytes to placed glyphs, and the mapping from window pixels to the logical
 * portrait screen. Strings are decoded to code points, measured by a FontFace and laid out by a
 * GlyphAtlas baked from that face, and the tests compare the measured size with the laid-out one.
 * The font tests share two faces loaded once for the suite and are skipped when the system fonts
 * are absent, so a change made to a face must be undone before the next test. The layout tests are
 * pure arithmetic and need no font.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/graphics/font.h"
#include "engine/graphics/screen_layout.h"

namespace {

using namespace engine::graphics;

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x98\x85!", U"\u2605!"},
        {"\xF0\x9F\x8F\x8C", U"\U0001F3CC"},
        {"\xC3", U"\uFFFD"},          // cut short
        {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},  // bad continuation, then a stray one
        {"\xFF" "a", U"\uFFFDa"},
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        // nextCodepoint moves i forward itself, so it must consume at least one byte even for
        // malformed input or this loop would not end. For E2 28 A1 only the E2 is replaced: 28 is
        // no continuation byte, so it is read again as '(' and A1 then stands alone.
        for (std::size_t i = 0; i < c.text.size();) decoded.push_back(nextCodepoint(c.text, i));
        EXPECT_EQ(decoded, c.expected) << c.text;
    }
}

struct Fonts : ::testing::Test {
    static void SetUpTestSuite() {
        // The suite owns these as raw pointers until the teardown deletes them; a failed load
        // leaves null, which SetUp checks and delete accepts.
        regular = FontFace::load(FontFace::systemFontPath(FontStyle::Regular)).release();
        bold = FontFace::load(FontFace::systemFontPath(FontStyle::Bold)).release();
    }
    static void TearDownTestSuite() {
        delete regular;
        delete bold;
    }
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so the tests can dereference both
        // faces without checking them.
        if (!regular || !bold) GTEST_SKIP() << "DejaVu fonts are not installed";
    }
    static inline FontFace* regular = nullptr;
    static inline FontFace* bold = nullptr;
};

TEST_F(Fonts, MeasureScalesWithSizeAndCountsLines) {
    glm::vec2 small = regular->measure("Level 12", 48);
    glm::vec2 big = regular->measure("Level 12", 96);
    EXPECT_GT(small.x, 100.0f);
    EXPECT_NEAR(big.x, small.x * 2.0f, 0.5f);
    EXPECT_NEAR(big.y, small.y * 2.0f, 0.5f);
    EXPECT_GT(bold->measure("Level 12", 48).x, small.x) << "bold runs wider";

    glm::vec2 two = regular->measure("Level\nLevel 12", 48);
    EXPECT_NEAR(two.x, small.x, 0.01f) << "the widest line";
    // A second line adds exactly one line height to the height of a single line.
    EXPECT_NEAR(two.y, small.y + regular->lineHeight(48), 0.01f);
    EXPECT_EQ(regular->measure("", 48).x, 0.0f);
    EXPECT_NEAR(regular->measure("\xE4\xB8\xAD", 48).x, regular->measure("?", 48).x, 0.01f)
        << "glyphs the atlas lacks measure as the '?' they draw as";
}

TEST_F(Fonts, SmileysComeFromTheFallbackFaceMeasuredAsDrawn) {
    auto emoji = FontFace::load(FontFace::systemEmojiFontPath());
    if (!emoji) GTEST_SKIP() << "the emoji font (fonts-symbola) is not installed";
    // This is the suite's shared bold face, not a copy, so the fallback set below would be seen by
    // later tests.
    FontFace& face = *bold;
    const std::string welcome = "New ball unlocked \U0001F92F";  // a smiley DejaVu lacks
    const float question = face.measure("New ball unlocked ?", 48).x;
    EXPECT_EQ(face.faceFor(U'\U0001F92F'), nullptr) << "without a fallback the smiley is a '?'";
    EXPECT_NEAR(face.measure(welcome, 48).x, question, 0.01f);
    EXPECT_EQ(face.faceFor(U'\U0001F60D'), &face) << "the older smileys are DejaVu's own";

    // The face gets only a raw pointer and emoji keeps the ownership, so emoji has to outlive
    // every use of the fallback.
    face.setFallback(emoji.get());
    EXPECT_EQ(face.faceFor(U'W'), &face);
    EXPECT_EQ(face.faceFor(U'\U0001F60D'), &face);
    // The main face is asked first and the fallback only for what it lacks, which is why U+1F60D
    // still comes from the face itself.
    EXPECT_EQ(face.faceFor(U'\U0001F92F'), emoji.get());
    EXPECT_EQ(face.faceFor(U'\u4E2D'), nullptr) << "only the covered code points are borrowed";
    // Created after the fallback is set, so that the atlas can include the borrowed smiley.
    GlyphAtlas atlas(face, 48);
    ASSERT_TRUE(atlas.valid());
    std::vector<PlacedGlyph> withSmiley;
    std::vector<PlacedGlyph> withQuestion;
    const glm::vec2 extent = atlas.layout(welcome, 48, {0, 0}, HAlign::Left, VAlign::Top, withSmiley);
    atlas.layout("New ball unlocked ?", 48, {0, 0}, HAlign::Left, VAlign::Top, withQuestion);
    EXPECT_NEAR(extent.x, face.measure(welcome, 48).x, 0.5f);
    ASSERT_EQ(withSmiley.size(), withQuestion.size());
    // Both strings differ only in their last character, so the last placed glyphs are the smiley
    // and the '?' to compare.
    const PlacedGlyph& smiley = withSmiley.back();
    const PlacedGlyph& mark = withQuestion.back();
    EXPECT_NE(smiley.uvMin, mark.uvMin) << "the smiley's own glyph, not the '?'";
    EXPECT_GT(smiley.max.x - smiley.min.x, mark.max.x - mark.min.x) << "a smiley is wider than a '?'";
    // The shared face outlives emoji, which is freed when this test returns, so the pointer must
    // not stay behind.
    face.setFallback(nullptr);
}

TEST_F(Fonts, AtlasLayoutMatchesMeasureAndHonoursAlignment) {
    // Baked at 32 but laid out at 64, so the layout has to scale its glyphs to agree with measure.
    GlyphAtlas atlas(*bold, 32);
    ASSERT_TRUE(atlas.valid());
    const std::string text = "Shots: 3";
    const float size = 64.0f;  // drawn at twice the baked size
    const glm::vec2 measured = bold->measure(text, size);

    std::vector<PlacedGlyph> left;
    glm::vec2 extent = atlas.layout(text, size, {100, 200}, HAlign::Left, VAlign::Top, left);
    EXPECT_NEAR(extent.x, measured.x, 0.5f);
    EXPECT_NEAR(extent.y, measured.y, 0.5f);
    // The text has 8 characters, one of them the space.
    ASSERT_EQ(left.size(), 7u) << "no quad for the space";
    // These start beyond any real coordinate so that the first glyph replaces them all.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& g : left) {
        minX = std::min(minX, g.min.x);
        maxX = std::max(maxX, g.max.x);
        minY = std::min(minY, g.min.y);
        maxY = std::max(maxY, g.max.y);
        EXPECT_GE(g.uvMin.x, 0.0f);
        EXPECT_LE(g.uvMax.y, 1.0f);
    }
    // The first glyph's ink need not begin exactly at the anchor, hence the margin of a few
    // pixels.
    EXPECT_NEAR(minX, 100.0f, 6.0f);
    EXPECT_GE(minY, 200.0f - 1.0f) << "top alignment keeps the glyphs below the anchor";
    EXPECT_LE(maxY, 200.0f + measured.y);

    struct Case {
        HAlign h;
        VAlign v;
        glm::vec2 expectedShift;  // of the glyphs relative to left/top
    };
    // Baseline alignment puts the baseline on the anchor where top alignment puts the top of the
    // line, so the glyphs move up by the ascent.
    const float ascent = bold->ascent(size);
    const Case cases[] = {
        {HAlign::Center, VAlign::Top, {-measured.x / 2, 0}},
        {HAlign::Right, VAlign::Top, {-measured.x, 0}},
        {HAlign::Left, VAlign::Middle, {0, -measured.y / 2}},
        {HAlign::Left, VAlign::Bottom, {0, -measured.y}},
        {HAlign::Left, VAlign::Baseline, {0, -ascent}},
    };
    for (const Case& c : cases) {
        std::vector<PlacedGlyph> placed;
        atlas.layout(text, size, {100, 200}, c.h, c.v, placed);
        ASSERT_EQ(placed.size(), left.size());
        // The same text and anchor are used throughout, so the difference between the first glyphs
        // is the shift caused by the alignment alone.
        EXPECT_NEAR(placed[0].min.x - left[0].min.x, c.expectedShift.x, 0.01f);
        EXPECT_NEAR(placed[0].min.y - left[0].min.y, c.expectedShift.y, 0.01f);
    }
}

TEST_F(Fonts, AtlasHoldsCoverageForItsGlyphs) {
    GlyphAtlas atlas(*regular, 20);
    ASSERT_TRUE(atlas.valid());
    std::size_t inked = 0;
    // The comparison adds 1 for each texel more than about half covered.
    for (auto c : atlas.coverage()) inked += c > 128;
    EXPECT_GT(inked, 2000u) << "some 200 glyphs at 20 px leave ink";
    EXPECT_LE(atlas.width() * atlas.height(), 512 * 512);
}

TEST(FontFiles, MissingOrBadFileIsLoggedNotFatal) {
    engine::log::Capture capture;
    EXPECT_EQ(FontFace::load("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(capture.contains("font not loaded, cannot read /nonexistent/font.ttf"));
    // This file can be read but holds JSON, so it gets past the reading step and fails as a font.
    EXPECT_EQ(FontFace::load(MINIGOLF_CONTENT_DIR "/Materials.json"), nullptr);
    EXPECT_TRUE(capture.contains("not a TrueType font"));
}

TEST(ScreenLayout, FitsThePortraitScreenIntoAnyWindow) {
    struct Case {
        glm::ivec2 drawable;
        float scale;
        glm::ivec2 origin;
        glm::ivec2 viewport;
    };
    // The scale is the smaller of width/1080 and height/1920, and the rest is split evenly. For
    // 1000x960 that is min(0.926, 0.5) = 0.5, a 540 pixel wide viewport and (1000 - 540) / 2 = 230
    // on the left. For 1920x1080, 1080 * 0.5625 = 607.5 is rounded to 608.
    const Case cases[] = {
        {{540, 960}, 0.5f, {0, 0}, {540, 960}},
        {{1080, 1920}, 1.0f, {0, 0}, {1080, 1920}},
        {{1000, 960}, 0.5f, {230, 0}, {540, 960}},   // bars left and right
        {{540, 1200}, 0.5f, {0, 120}, {540, 960}},   // bars above and below
        {{1920, 1080}, 0.5625f, {656, 0}, {608, 1080}},
    };
    for (const Case& c : cases) {
        ScreenLayout layout(c.drawable);
        EXPECT_FLOAT_EQ(layout.scale(), c.scale);
        EXPECT_EQ(layout.viewportOrigin(), c.origin);
        EXPECT_EQ(layout.viewportSize(), c.viewport);
        // The middle of the drawable must land on the middle of the 1080x1920 screen whichever
        // side the bars are on.
        glm::vec2 centre = layout.toLogical(glm::vec2(c.drawable) * 0.5f);
        EXPECT_NEAR(centre.x, 540.0f, 1.0f);
        EXPECT_NEAR(centre.y, 960.0f, 1.0f);
    }
    // A high-DPI window reports pointers in window units, half the drawable here.
    ScreenLayout hiDpi({1080, 1920});
    // The drawable is twice the window in each direction and the scale is 1, so 270 becomes 540
    // and 480 becomes 960.
    glm::vec2 p = hiDpi.windowToLogical({270, 480}, {540, 960});
    EXPECT_FLOAT_EQ(p.x, 540.0f);
    EXPECT_FLOAT_EQ(p.y, 960.0f);
}

TEST(ScreenLayout, ATallWindowGetsATallerScreenInsteadOfBars) {
    struct Case {
        glm::ivec2 drawable;
        glm::vec2 logical;
        glm::ivec2 viewport;
    };
    // The logical width stays 1080 and the height follows the window's shape between 1920 and
    // 2640. For 412x915 it is 1080 * 915 / 412 = 2398.5, rounded to 2399. For 100x1000 it stops at
    // 2640, which is drawn 2640 * 100 / 1080 = 244 pixels high. An empty drawable falls back to
    // 1080x1920 with an empty viewport.
    const Case cases[] = {
        {{540, 960}, {1080, 1920}, {540, 960}},
        {{412, 915}, {1080, 2399}, {412, 915}},     // a phone: no bars
        {{1080, 2340}, {1080, 2340}, {1080, 2340}},
        {{1000, 960}, {1080, 1920}, {540, 960}},    // wider than 9:16: bars left and right
        {{100, 1000}, {1080, 2640}, {100, 244}},    // past 9:22: bars above and below
        {{0, 0}, {1080, 1920}, {0, 0}},
    };
    for (const Case& c : cases) {
        glm::vec2 logical = ScreenLayout::logicalSizeFor(c.drawable);
        EXPECT_EQ(logical, c.logical) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(ScreenLayout(c.drawable, logical).viewportSize(), c.viewport);
    }
}

TEST(ScreenLayout, RectIntersection) {
    Rect a{{0, 0}, {100, 50}};
    Rect b{{80, 20}, {200, 200}};
    // The overlap takes the larger of the two minimums and the smaller of the two maximums on each
    // axis.
    Rect both = a.intersect(b);
    EXPECT_EQ(both.min, glm::vec2(80, 20));
    EXPECT_EQ(both.max, glm::vec2(100, 50));
    // Here the minimum (300, 300) lies beyond the maximum (100, 50), and such a rectangle counts
    // as empty.
    EXPECT_TRUE(a.intersect(Rect{{300, 300}, {400, 400}}).empty());
    EXPECT_TRUE(a.contains({99, 49}));
    // The maximum edge is outside: x = 99 is in and x = 100 is not, so rectangles that share an
    // edge never both claim a point.
    EXPECT_FALSE(a.contains({100, 10}));
}

}  // namespace
