#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/graphics/mesh_renderer.h"
#include "tests/engine/render/render_fixture.h"

namespace render_testing {
namespace {

using engine::MeshRenderer;

// A frame drawn with a cheaper way of shading on, then off (left on after): both pictures and
// the draw calls each took.
struct OnAndOff {
    engine::graphics::Image on;
    engine::graphics::Image off;
    int onCalls = 0;
    int offCalls = 0;
};
template <class Render>
OnAndOff renderOnAndOff(Render render, engine::render::Renderer& renderer, void (engine::render::Renderer::*set)(bool)) {
    OnAndOff frames;
    (renderer.*set)(true);
    frames.on = render();
    frames.onCalls = renderer.stats().drawCalls;
    (renderer.*set)(false);
    frames.off = render();
    frames.offCalls = renderer.stats().drawCalls;
    (renderer.*set)(true);
    return frames;
}

// How many colour channels of two pictures of one size differ by more than one level.
int channelsOffByMoreThanOne(const engine::graphics::Image& a, const engine::graphics::Image& b) {
    int differ = 0;
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
        differ += std::abs(int(a.pixels[i]) - int(b.pixels[i])) > 1 ? 1 : 0;
    return differ;
}

TEST_F(RenderTest, CourseShowsItsPaletteColours) {
    // The capture opens before the first render so that the check for GL errors at the end covers
    // the drawing, the screenshot and the read-back alike.
    engine::log::Capture capture;
    engine::graphics::Image image = render();
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    // The path is formed by joining adjacent string literals, so MINIGOLF_BINARY_DIR has to expand
    // to a quoted string.
    EXPECT_TRUE(renderer().saveScreenshot(MINIGOLF_BINARY_DIR "/render_test_course.png"));

    struct Probe {
        const char* what;
        glm::vec3 world;
        glm::u8vec4 expected;
        float tolerance;
    };
    // The two green probes differ by 0.5 in x alone, which is enough to land on neighbouring
    // squares. The small offsets move a probe off an object's centre: 0.05 up on the ball, 0.004
    // above the cup and 0.01 towards -z on the flag. The ball and flag get wider tolerances than
    // the flat tops.
    const Probe probes[] = {
        // Lit tops read close to their palette colours.
        {"green, light square", {0.75f, 0.0f, -0.25f}, hex(0x3FA34D), 40.0f},
        {"green, dark square", {0.25f, 0.0f, -0.25f}, hex(0x358A41), 40.0f},
        {"wall top", {2.1f, 0.3f, -1.0f}, hex(0xF2EEE6), 40.0f},
        {"ball", course.ballCentre + glm::vec3(0, 0.05f, 0), hex(0xFAFAF7), 55.0f},
        {"hole", course.cupCentre + glm::vec3(0.0f, 0.004f, -0.1f), hex(0x1B1F23), 40.0f},
        {"flag", course.flagCentre + glm::vec3(0, 0, -0.01f), hex(0xE53935), 60.0f},
    };
    for (const Probe& p : probes) {
        // A pixel holds whatever ended up in front at that spot, so a probe works only while its
        // point is in clear view of the camera.
        glm::u8vec4 got = pixelAt(image, p.world);
        EXPECT_LT(distance(got, p.expected), p.tolerance)
            << p.what << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }

    // Sky: deep blue at the top of the screen, lighter towards the horizon below it.
    glm::u8vec4 top = pixelAtLogical(image, {540.0f, 8.0f});
    // Logical coordinates are not image pixels: the probe at x = 540 would lie just outside a
    // 540-wide image, whose columns end at 539. This one sits near the left edge.
    glm::u8vec4 lower = pixelAtLogical(image, {30.0f, 360.0f});
    EXPECT_LT(distance(top, hex(0x2B4C9A)), 40.0f) << int(top.r) << "," << int(top.g) << "," << int(top.b);
    EXPECT_GT(luminance(lower), luminance(top) + 40.0f);
    EXPECT_GT(lower.b, lower.r + 60);

    // Faces turned from the sun stay soft, never black: the inner side of the right wall.
    glm::u8vec4 shaded = pixelAt(image, {1.99f, 0.15f, 0.0f});
    EXPECT_GT(luminance(shaded), 110.0f);
    EXPECT_LT(luminance(shaded), luminance(pixelAt(image, {2.1f, 0.3f, -1.0f})) - 20.0f) << "but shaded";
    // The streamed message is evaluated only when the expectation fails, and then the capture
    // holds at least the matching line, so front() is not called on an empty list.
    EXPECT_FALSE(capture.contains("GL error")) << "first line: " << capture.lines().front().text;
}

// The floor is sampled 1.15 radii to the side of the ball: 0.15 * 1.15 = 0.1725, just outside its
// outline, and lowered by one radius to y = 0. Comparing the same points with the shadow on and
// off cancels out the floor's own colour and lighting.
TEST_F(RenderTest, BallCastsASoftBlobShadow) {
    const glm::vec3 beside = course.ballCentre + glm::vec3(course.ballRadius * 1.15f, -course.ballRadius, 0.0f);
    const glm::vec3 far = beside + glm::vec3(0.0f, 0.0f, -0.5f);
    engine::graphics::Image with = render();
    course.ball->getComponent<MeshRenderer>()->blobShadow = false;
    engine::graphics::Image without = render();

    EXPECT_LT(luminance(pixelAt(with, beside)), luminance(pixelAt(without, beside)) * 0.85f)
        << "the floor beside the ball is darker with the shadow";
    EXPECT_NEAR(luminance(pixelAt(with, far)), luminance(pixelAt(without, far)), 2.0f)
        << "and untouched a square away";
    EXPECT_GT(luminance(pixelAt(with, beside)), 25.0f) << "soft, never black";

    // Lifted, the shadow stays on the floor below but pales.
    course.ball->getComponent<MeshRenderer>()->blobShadow = true;
    // The ball moves only after both reference images are taken, since they have to show it
    // resting on the floor.
    course.ball->transform().setPosition(course.ballCentre + glm::vec3(0, 1.0f, 0));
    engine::graphics::Image lifted = render();
    // With the extra -0.12 used below, the sample lies 0.17 behind the contact point, at z =
    // -1.92. That is outside the 0.15 radius of the resting ball, so the unshadowed image shows
    // floor there and can serve as the plain value.
    const glm::vec3 under = course.ballCentre + glm::vec3(0, -course.ballRadius, -0.05f);
    float plain = luminance(pixelAt(without, under + glm::vec3(0, 0, -0.12f)));
    float shaded = luminance(pixelAt(lifted, under + glm::vec3(0, 0, -0.12f)));
    EXPECT_LT(shaded, plain - 3.0f);
    EXPECT_GT(shaded, luminance(pixelAt(with, beside)));
}

TEST_F(RenderTest, BlobShadowsShadedOnlyWhereTheyCanFallLookTheSame) {
    // The floor and walls under the ball's shadow are drawn without it, then again with it over
    // the pixels it can reach: the same picture as with the shadow shaded all over them, the
    // ball rolled to the floor's edge (its shadow over the wall) and lifted (wider, paler) too.
    // Seen from as far as the game's camera sees a course: the shadow reaches a small part of it.
    course.camera->transform().setPosition({0.0f, 9.0f, -9.0f});
    course.camera->transform().lookAt({0.0f, 0.0f, 0.0f});
    renderer().setRenderScale(0.75f);  // as the game draws a course
    for (glm::vec3 at : {course.ballCentre, glm::vec3{1.8f, 0.15f, 0.5f}, course.ballCentre + glm::vec3(0, 1.0f, 0)}) {
        course.ball->transform().setPosition(at);
        const OnAndOff frames =
            renderOnAndOff([&] { return render(); }, renderer(), &engine::render::Renderer::setBlobsWhereTheyFall);
        EXPECT_GT(frames.onCalls, frames.offCalls) << "the shadowed pixels drawn again";
        ASSERT_EQ(frames.on.pixels.size(), frames.off.pixels.size());
        EXPECT_EQ(channelsOffByMoreThanOne(frames.on, frames.off), 0)
            << "ball at " << at.x << "," << at.y << "," << at.z;
    }
}

// The same point on the water surface is read with the pond drawn and with it hidden. The second
// reading gives the colour of the bed along that line of sight, which bounds how much of it may
// show through.
TEST_F(RenderTest, WaterIsSeeThroughAndDrawnOverWhatLiesBelow) {
    const glm::vec3 surface{0.5f, -0.2f, 7.2f};
    engine::graphics::Image with = render();
    course.pond->getComponent<MeshRenderer>()->visible = false;
    engine::graphics::Image without = render();

    glm::u8vec4 water = pixelAt(with, surface);
    glm::u8vec4 bed = pixelAt(without, surface);
    EXPECT_GT(water.b, water.r + 30) << "blue water";
    EXPECT_GT(distance(water, bed), 40.0f);
    // Some of the sandy bed shows through: the red channel sits between water and sand.
    EXPECT_GT(water.r, 0x3D * 0.8f + 10.0f);
    // Together with the line above this brackets the red channel: 0x3D is 61, so it has to exceed
    // 61 * 0.8 + 10 = 58.8 and stay below the red of the bare bed. Opaque water would fail the
    // first check, invisible water the second.
    EXPECT_LT(water.r, bed.r);
}

TEST_F(RenderTest, WaterOverBareSkyLooksAsIfBlendedOverIt) {
    // A lake beyond the course with nothing under it is drawn as backdrop; a pebble inside its
    // bounds forces the ordinary blend. The two must look the same away from the pebble.
    engine::GameObject& lake = addMesh(t.world, "Lake", "quad", "water_blue", {0.0f, -2.0f, 30.0f}, {60, 1, 30});
    // The pebble is small and 6 units to the side of the probe, so it changes how the lake is
    // drawn without covering the pixel that is compared.
    engine::GameObject& pebble = addMesh(t.world, "Pebble", "sphere", "wall_stone", {3.0f, -2.0f, 26.0f},
                                         glm::vec3(0.1f));
    const glm::vec3 probe{-3.0f, -2.0f, 24.0f};
    engine::graphics::Image blended = render();
    // The steps build on each other: the pebble goes first, leaving the lake over bare sky, and
    // then the lake goes too, leaving the sky alone. Another order would give the images the wrong
    // meaning.
    pebble.setActive(false);
    engine::graphics::Image backdrop = render();
    lake.setActive(false);
    engine::graphics::Image bare = render();

    glm::u8vec4 a = pixelAt(blended, probe);
    glm::u8vec4 b = pixelAt(backdrop, probe);
    EXPECT_LT(distance(a, b), 3.0f) << int(a.r) << "," << int(a.g) << "," << int(a.b) << " vs " << int(b.r) << ","
                                    << int(b.g) << "," << int(b.b);
    // Without this check the comparison above would also pass if the lake were missing from both
    // images.
    EXPECT_GT(distance(b, pixelAt(bare, probe)), 20.0f) << "the lake shows";
}

TEST_F(RenderTest, FarWaterDrawnPlainLooksAsItsFadedRipples) {
    // A lake reaching far behind the course, the camera low enough that its near part ripples:
    // the rows where the ripples have faded to their mean are drawn plain in that colour. The
    // picture must be the one the ripple shader draws there, as a backdrop over the bare sky
    // and blended over a pebble inside its bounds alike.
    addMesh(t.world, "Lake", "quad", "water_blue", {0.0f, -2.0f, 60.0f}, {200, 1, 140});
    engine::GameObject& pebble = addMesh(t.world, "Pebble", "sphere", "wall_stone", {3.0f, -2.2f, 30.0f},
                                         glm::vec3(0.5f));
    course.camera->transform().setPosition({0.0f, 4.0f, 8.0f});
    course.camera->transform().lookAt({0.0f, -2.0f, 24.0f});
    renderer().setRenderScale(0.75f);  // as the game draws a course
    for (bool blended : {false, true}) {
        pebble.setActive(blended);
        const OnAndOff frames =
            renderOnAndOff([&] { return render(); }, renderer(), &engine::render::Renderer::setCalmWater);
        EXPECT_EQ(frames.onCalls, frames.offCalls + 1) << "the lake in a calm and a rippled part";
        ASSERT_EQ(frames.on.pixels.size(), frames.off.pixels.size());
        EXPECT_EQ(channelsOffByMoreThanOne(frames.on, frames.off), 0) << "blended " << blended;
    }
}

TEST_F(RenderTest, GlassInFrontOfAWallShowsTheWall) {
    // Upright glass between the camera and the right wall: the wall must show through it,
    // not the sky a backdrop surface would mix in.
    const glm::vec3 wallFace{1.99f, 0.15f, 0.5f};
    engine::graphics::Image plain = render();
    // A unit box scaled like this reaches from x = 1.58 to 1.62 and from y = 0.05 to 1.65, so it
    // clears the floor and stays short of the wall face at x = 1.99. The plain image has to be
    // rendered before it is added.
    addMesh(t.world, "Pane", "box", "glass", {1.6f, 0.85f, -0.8f}, {0.04f, 1.6f, 1.2f});  // touching nothing
    engine::graphics::Image glazed = render();
    glm::u8vec4 through = pixelAt(glazed, wallFace);
    glm::u8vec4 wall = pixelAt(plain, wallFace);
    EXPECT_LT(distance(through, wall), 45.0f) << int(through.r) << "," << int(through.g) << "," << int(through.b);
    // The lower bound shows that the pane is really in the line of sight; without it, a pane that
    // was not drawn would pass the test.
    EXPECT_GT(distance(through, wall), 2.0f) << "the glass tints a little";
}

TEST_F(RenderTest, MaterialsSwapAtRunTime) {
    const glm::vec3 onGreen{0.75f, 0.0f, -0.25f};
    engine::graphics::Image before = render();
    glm::u8vec4 green = pixelAt(before, onGreen);
    glm::u8vec4 skyBefore = pixelAtLogical(before, {540.0f, 8.0f});

    course.floor->getComponent<MeshRenderer>()->setMaterial("carpet_red");
    course.sky->getComponent<MeshRenderer>()->setMaterial("sky_dusk");
    engine::graphics::Image after = render();
    glm::u8vec4 red = pixelAt(after, onGreen);
    glm::u8vec4 skyAfter = pixelAtLogical(after, {540.0f, 8.0f});
    EXPECT_GT(green.g, green.r + 40);
    EXPECT_GT(red.r, red.g + 60);
    EXPECT_LT(distance(red, hex(0xC9665A)), 45.0f);
    EXPECT_GT(distance(skyAfter, skyBefore), 20.0f);
    glm::u8vec4 lowerSky = pixelAtLogical(after, {30.0f, 360.0f});
    EXPECT_GT(lowerSky.r, lowerSky.b) << "dusk sky runs to orange towards the horizon";

    // Hiding a renderer or its object removes it.
    course.floor->setActive(false);
    engine::graphics::Image hidden = render();
    EXPECT_GT(distance(pixelAt(hidden, onGreen), red), 60.0f);
}

TEST_F(RenderTest, UnknownMeshIsLoggedOnceAndTheRestStillDraws) {
    engine::log::Capture capture;
    addMesh(t.world, "Odd", "teapot", "wood", {0, 0.5f, 0}, glm::vec3(1.0f));
    // Two frames are drawn with the unknown mesh still in the scene. A message per frame would
    // give a count of 2, and the floor probe on the second image shows that the failure does not
    // stop later drawing.
    render();
    engine::graphics::Image image = render();
    EXPECT_EQ(capture.count("MeshRenderer: unknown mesh \"teapot\", nothing drawn"), 1);
    EXPECT_LT(distance(pixelAt(image, {0.75f, 0.0f, -0.25f}), hex(0x3FA34D)), 40.0f);
}

TEST_F(RenderTest, NoCameraDrawsJustTheSky) {
    engine::log::Capture capture;
    t.world.destroy(*course.camera);
    // A frame runs between destroying the camera and drawing. The pointer in course still holds
    // the old address, so nothing after this may follow it.
    t.frames(1);
    engine::graphics::Image image = render();
    render();
    EXPECT_EQ(capture.count("nothing to render: the scene has no camera"), 1);
    // The sky is read by screen position, since a world point cannot be projected without a
    // camera.
    EXPECT_LT(distance(pixelAtLogical(image, {540, 8}), hex(0x2B4C9A)), 40.0f);
}

}  // namespace
}  // namespace render_testing
