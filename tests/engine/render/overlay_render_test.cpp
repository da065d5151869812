/*
 * Draws rectangles, sprites, clipped shapes and text through the overlay callback of render(),
 * then checks the pixels read back. Positions are logical, on a screen 1080 wide and 1920 high,
 * and the renderer's layout turns them into pixels. Where the result depends on the scene
 * underneath, a second frame rendered without the overlay serves as the reference. Textures belong
 * to the shared renderer, so the tests destroy them once their frame has been read.
 */
#include "tests/engine/render/render_fixture.h"

namespace render_testing {
namespace {

using engine::graphics::Rect;
using engine::render::FontStyle;
using engine::render::HAlign;
using engine::render::VAlign;

// Counts pixels whose colours lie more than 30 apart, so slight rounding differences do not count.
// The range is half-open: lo is included, hi is not.
int countDiffering(const engine::graphics::Image& a, const engine::graphics::Image& b, glm::ivec2 lo, glm::ivec2 hi) {
    int n = 0;
    for (int y = lo.y; y < hi.y; ++y)
        for (int x = lo.x; x < hi.x; ++x) n += distance(a.at(x, y), b.at(x, y)) > 30.0f;
    return n;
}

TEST_F(RenderTest, RectanglesImagesAndClipsLandOnTheLogicalScreen) {
    engine::graphics::Image checker(2, 2);
    checker.set(0, 0, {255, 0, 0, 255});
    checker.set(1, 0, {0, 0, 255, 255});
    checker.set(0, 1, {0, 0, 255, 255});
    checker.set(1, 1, {255, 0, 0, 255});
    engine::render::TextureId texture = renderer().createTexture(checker, false);
    ASSERT_NE(texture, 0u);

    engine::graphics::Image image = render([&](engine::render::Renderer& r) {
        r.drawRect({{240, 1600}, {840, 1760}}, glm::vec4(1.0f, 0.69f, 0.125f, 1.0f));     // primary button face
        // Drawn over the button, so the button's colour check also shows that zero alpha leaves
        // what is beneath unchanged.
        r.drawRect({{0, 0}, {1080, 1920}}, glm::vec4(0.0f, 0.0f, 0.0f, 0.0f));            // invisible
        r.drawRect({{100, 100}, {300, 300}}, glm::vec4(1.0f), texture);                 // a 2x2 sprite
        // The point (150, 450) is a quarter of the way in, so u = 0.5 + 0.25 * 0.5 = 0.625 and v =
        // 0.125: texel (1, 0), which is blue. It is off the texel's centre, so blending between
        // neighbouring texels would tint it red.
        r.drawRect({{100, 400}, {300, 600}}, glm::vec4(1.0f), texture, {{0.5f, 0.0f}, {1.0f, 0.5f}});  // its corner
        r.pushClip({{600, 100}, {800, 300}});
        r.pushClip({{700, 0}, {1080, 1920}});  // nested: only 700..800 survives
        r.drawRect({{500, 150}, {1000, 250}}, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
        // Both clips must be gone before the strip at the bottom is drawn, since either the pair
        // or the outer one alone would cut it away.
        r.popClip();
        r.popClip();
        r.drawRect({{0, 1880}, {1080, 1920}}, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));      // half-transparent
    });
    engine::graphics::Image scene = render();
    renderer().destroyTexture(texture);

    EXPECT_LT(distance(pixelAtLogical(image, {540, 1680}), hex(0xFFB020)), 3.0f);
    EXPECT_LT(distance(pixelAtLogical(image, {150, 150}), hex(0xFF0000)), 3.0f);
    EXPECT_LT(distance(pixelAtLogical(image, {250, 150}), hex(0x0000FF)), 3.0f);
    EXPECT_LT(distance(pixelAtLogical(image, {250, 250}), hex(0xFF0000)), 3.0f);
    EXPECT_LT(distance(pixelAtLogical(image, {150, 450}), hex(0x0000FF)), 3.0f) << "uv picks the texel (1, 0)";
    EXPECT_LT(distance(pixelAtLogical(image, {250, 550}), hex(0x0000FF)), 3.0f);
    EXPECT_LT(distance(pixelAtLogical(image, {750, 200}), hex(0x00FF00)), 3.0f);
    // x = 650 lies only in the outer clip and x = 850 only in the inner one, so green at either
    // would mean the two were not intersected.
    for (glm::vec2 outside : {glm::vec2(650, 200), glm::vec2(850, 200), glm::vec2(750, 90)})
        EXPECT_EQ(pixelAtLogical(image, outside), pixelAtLogical(scene, outside)) << "clipped at " << outside.x;
    glm::u8vec4 veil = pixelAtLogical(image, {540, 1900});
    glm::u8vec4 under = pixelAtLogical(scene, {540, 1900});
    // Half white over the scene is the mean of the two: a green of 100 underneath becomes about
    // 177.
    EXPECT_NEAR(veil.g, (under.g + 255) / 2.0f, 3.0f);
}

// The discs can share one draw although icons are submitted between them, because badges are 100
// wide at a spacing of 120 and never touch. The mark is red too, but joining the discs' draw would
// put it under the last icon, so it needs a third.
TEST_F(RenderTest, RectanglesOfTwoTexturesTakeTwoDrawsYetOverlapsKeepTheirOrder) {
    auto solid = [&](glm::u8vec4 c) {
        engine::graphics::Image image(2, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) image.set(x, y, c);
        return renderer().createTexture(image, false);
    };
    const engine::render::TextureId red = solid({255, 0, 0, 255});
    const engine::render::TextureId blue = solid({0, 0, 255, 255});
    render();
    // The scene's own draw calls, subtracted below so that only the overlay's remain.
    const int emptyCalls = renderer().stats().drawCalls;

    // A row of badges: a red disc under a blue icon on each, then a red mark over the last icon.
    engine::graphics::Image image = render([&](engine::render::Renderer& r) {
        for (int i = 0; i < 8; ++i) {
            const float x = 60.0f + 120.0f * static_cast<float>(i);
            r.drawRect({{x, 200}, {x + 100, 300}}, glm::vec4(1.0f), red);
            r.drawRect({{x + 25, 225}, {x + 75, 275}}, glm::vec4(1.0f), blue);
        }
        r.drawRect({{930, 240}, {970, 260}}, glm::vec4(1.0f), red);
    });
    const int calls = renderer().stats().drawCalls - emptyCalls;
    renderer().destroyTexture(red);
    renderer().destroyTexture(blue);

    EXPECT_EQ(calls, 3) << "the discs, the icons, and the mark that must come after the last icon";
    for (int i = 0; i < 8; ++i) {
        const float x = 60.0f + 120.0f * static_cast<float>(i);
        EXPECT_LT(distance(pixelAtLogical(image, {x + 10, 210}), hex(0xFF0000)), 3.0f) << "disc " << i;
        // The eighth icon spans x 925 to 975 and its centre is under the mark, so it is checked at
        // (935, 230), above the mark's top at y = 240.
        if (i < 7) {
            EXPECT_LT(distance(pixelAtLogical(image, {x + 50, 250}), hex(0x0000FF)), 3.0f) << "icon " << i;
        }
    }
    EXPECT_LT(distance(pixelAtLogical(image, {950, 250}), hex(0xFF0000)), 3.0f) << "the mark over the last icon";
    EXPECT_LT(distance(pixelAtLogical(image, {935, 230}), hex(0x0000FF)), 3.0f) << "the icon around the mark";
}

TEST_F(RenderTest, TextDrawsInkWhereItIsAligned) {
    engine::graphics::Image plain = render();
    glm::vec2 size{0.0f};
    engine::graphics::Image texted = render([&](engine::render::Renderer& r) {
        size = r.drawText("Level 12", FontStyle::Bold, 120, glm::vec4(1.0f), {540, 300}, HAlign::Center,
                          VAlign::Middle, {.shadowColor = {0, 0, 0, 0.6f}, .shadowOffset = {0, 8}});
        r.drawText("Tap to putt", FontStyle::Regular, 48, glm::vec4(0.1f, 0.1f, 0.1f, 1.0f), {1032, 1824},
                   HAlign::Right, VAlign::Bottom, {.outlineColor = {1, 1, 1, 1}, .outlineWidth = 3});
    });
    EXPECT_TRUE(renderer().saveScreenshot(MINIGOLF_BINARY_DIR "/render_test_text.png"));
    EXPECT_NEAR(size.x, renderer().measureText("Level 12", FontStyle::Bold, 120).x, 0.5f);
    EXPECT_GT(size.x, 400.0f);

    auto toPixels = [&](glm::vec2 logical) { return glm::ivec2(renderer().layout().toDrawable(logical)); };
    // Centred both ways, the text's box reaches half its measured size to each side of the anchor.
    const glm::ivec2 titleLo = toPixels(glm::vec2(540, 300) - size * 0.5f);
    const glm::ivec2 titleHi = toPixels(glm::vec2(540, 300) + size * 0.5f);
    const int ink = countDiffering(texted, plain, titleLo, titleHi);
    const int area = (titleHi.x - titleLo.x) * (titleHi.y - titleLo.y);
    EXPECT_GT(ink, area / 10) << "the title leaves ink in its box";
    EXPECT_LT(ink, area * 3 / 4) << "letters, not a filled box";
    // The shadow is offset downwards only, so it cannot reach this region.
    EXPECT_EQ(countDiffering(texted, plain, {0, 0}, {540, titleLo.y - 2}), 0) << "nothing above the title";

    glm::vec2 small = renderer().measureText("Tap to putt", FontStyle::Regular, 48);
    EXPECT_GT(countDiffering(texted, plain, toPixels(glm::vec2(1032, 1824) - small), toPixels({1032, 1824})), 200)
        << "right/bottom aligned text ends at its anchor";
    // Starts 8 units right of the anchor at 1032, which leaves room for the outline of width 3.
    EXPECT_EQ(countDiffering(texted, plain, toPixels({1040, 1500}), toPixels({1080, 1920})), 0);
}

}  // namespace
}  // namespace render_testing
