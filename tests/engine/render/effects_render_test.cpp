#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/core/camera.h"
#include "tests/engine/render/render_fixture.h"

namespace render_testing {
namespace {

// Along an edge, how many pixels take a value between the two sides: none on a hard stair
// step, a ramp of them where the edge is smoothed.
int inBetweenPixels(const engine::graphics::Image& image, const std::vector<glm::ivec2>& crossings) {
    int count = 0;
    for (glm::ivec2 c : crossings) {
        float lo = 1e9f;
        float hi = -1e9f;
        float values[9];
        for (int dx = -4; dx <= 4; ++dx) {
            values[dx + 4] = luminance(image.at(c.x + dx, c.y));
            lo = std::min(lo, values[dx + 4]);
            hi = std::max(hi, values[dx + 4]);
        }
        if (hi - lo < 30.0f) continue;
        for (float v : values)
            if (v > lo + 0.2f * (hi - lo) && v < hi - 0.2f * (hi - lo)) ++count;
    }
    return count;
}

TEST_F(RenderTest, EdgeSmoothingRampsTheStepsOfSlantedEdgesAndLeavesFlatGroundAlone) {
    // The left wall's top runs into the distance, a slanted line of stair steps on screen.
    renderer().setSmoothEdges(false);
    engine::graphics::Image hard = render();
    renderer().setSmoothEdges(true);
    engine::graphics::Image smooth = render();
    auto* camera = course.camera->getComponent<engine::Camera>();
    std::vector<glm::ivec2> crossings;
    for (float z = -3.0f; z <= 3.0f; z += 0.05f) {
        glm::ivec2 p(glm::floor(renderer().layout().toDrawable(camera->worldToScreenPoint({-2.2f, 0.3f, z}))));
        if (p.x >= 4 && p.y >= 0 && p.x < hard.width - 4 && p.y < hard.height) crossings.push_back(p);
    }
    ASSERT_GT(crossings.size(), 40u) << "the wall's top edge is in view";

    const int before = inBetweenPixels(hard, crossings);
    const int after = inBetweenPixels(smooth, crossings);
    EXPECT_GT(after, before + 25) << "hard " << before << ", smoothed " << after;

    // Away from any fold of a mesh nothing changes, checker squares included.
    for (glm::vec3 world : {glm::vec3{0.5f, 0.0f, -0.5f}, glm::vec3{1.0f, 0.0f, 1.0f}, glm::vec3{-0.5f, 0.0f, 0.5f}})
        EXPECT_EQ(pixelAt(hard, world), pixelAt(smooth, world));
    int changed = 0;
    for (int y = 0; y < hard.height; ++y)
        for (int x = 0; x < hard.width; ++x) changed += hard.at(x, y) != smooth.at(x, y) ? 1 : 0;
    EXPECT_LT(changed, hard.width * hard.height / 10) << "only pixels along edges are touched";
}

TEST_F(RenderTest, ALowerRenderScaleStretchesTheSmoothedSceneOverTheViewUnderASharp2DPass) {
    const engine::graphics::Image full = render();
    renderer().setRenderScale(0.5f);
    renderer().setSmoothEdges(false);
    const engine::graphics::Image hard = render();
    renderer().setSmoothEdges(true);
    const engine::graphics::Image low = render([](engine::render::Renderer& r) {
        r.drawRect({{300, 1500}, {780, 1700}}, glm::vec4(1.0f));
    });
    ASSERT_EQ(renderer().renderScale(), 0.5f);

    // The scene covers the whole view in the same colours, corners included.
    const int w = full.width;
    const int h = full.height;
    for (glm::ivec2 p : {glm::ivec2(1, 1), glm::ivec2(w - 2, 1), glm::ivec2(1, h - 2), glm::ivec2(w - 2, h - 2)})
        EXPECT_LT(distance(low.at(p.x, p.y), full.at(p.x, p.y)), 12.0f) << "corner " << p.x << ", " << p.y;
    for (glm::vec3 ground : {glm::vec3{0.5f, 0.0f, -0.5f}, glm::vec3{-1.0f, 0.0f, 1.0f}, glm::vec3{1.0f, 0.0f, 0.2f}})
        EXPECT_LT(distance(pixelAt(low, ground), pixelAt(full, ground)), 40.0f) << "at " << ground.x << ", " << ground.z;

    // The edges are smoothed in the smaller picture before it is stretched.
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) changed += hard.at(x, y) != low.at(x, y) ? 1 : 0;
    EXPECT_GT(changed, 200) << "the smoothing ran on the smaller picture";

    // The 2D pass keeps the window's resolution: one pixel inside the rectangle is white, one
    // pixel outside is the scene.
    glm::ivec2 lo(glm::round(renderer().layout().toDrawable({300, 1500})));
    EXPECT_EQ(low.at(lo.x, lo.y + 10), glm::u8vec4(255, 255, 255, 255));
    EXPECT_LT(luminance(low.at(lo.x - 1, lo.y + 10)), 250.0f);
    renderer().setRenderScale(1.0f);
}

TEST_F(RenderTest, AWindowWithoutDepthGetsTheScenePictureAWindowWithDepthGets) {
    // Unsmoothed at the full scale the scene would be drawn straight into the window, where,
    // without a depth buffer, far surfaces drawn later would cover near ones (the ball).
    renderer().setSmoothEdges(false);
    const engine::graphics::Image withDepth = render();
    engine::render::WindowOptions options;
    options.vsync = false;
    options.depthBuffer = false;
    auto window = engine::render::Window::create(options);
    ASSERT_TRUE(window);
    engine::graphics::Image withoutDepth;
    {
        engine::render::Renderer r(shared().materials);
        ASSERT_TRUE(r.init());
        r.setSmoothEdges(false);
        r.setRenderScale(1.0f);
        r.beginFrame(window->drawableSize());
        r.drawWorld(t.world);
        r.endFrame();
        withoutDepth = r.readPixels();
    }
    window.reset();
    shared().window->makeCurrent();
    ASSERT_EQ(withoutDepth.width, withDepth.width);
    EXPECT_LT(distance(pixelAt(withoutDepth, course.ballCentre + glm::vec3(0, 0.1f, 0)), hex(0xFFFFFF)), 60.0f);
    // The two windows' formats may round a blend differently by a level.
    int differing = 0;
    for (int y = 0; y < withDepth.height; ++y)
        for (int x = 0; x < withDepth.width; ++x)
            differing += distance(withDepth.at(x, y), withoutDepth.at(x, y)) > 3.0f ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

TEST_F(RenderTest, ParticlesDrawAsCameraFacingSpritesOneDrawCallPerEmitter) {
    auto emitter = [&](const char* name, glm::vec3 at, glm::vec4 colour, bool round) -> engine::ParticleSystem& {
        auto& object = t.world.createObject(name);
        object.transform().setPosition(at);
        auto& system = object.addComponent<engine::ParticleSystem>();
        system.burstCount = 6;
        system.speed = 0.0f;
        system.gravity = 0.0f;
        system.lifetime = 2.0f;
        system.size = 0.3f;
        system.color = colour;
        system.round = round;
        return system;
    };
    const glm::vec3 dotAt{-0.8f, 0.6f, -1.0f};
    const glm::vec3 squareAt{0.9f, 0.6f, -1.0f};
    auto& dots = emitter("Dots", dotAt, {1.0f, 0.1f, 0.1f, 1.0f}, true);
    auto& squares = emitter("Squares", squareAt, {1.0f, 0.9f, 0.1f, 1.0f}, false);
    engine::graphics::Image before = render();
    const int callsBefore = renderer().stats().drawCalls;

    dots.Play();
    squares.Play();
    engine::graphics::Image during = render();
    EXPECT_EQ(renderer().stats().drawCalls, callsBefore + 2) << "six particles each, one call per emitter";
    EXPECT_LT(distance(pixelAt(during, dotAt), hex(0xFF1A1A)), 40.0f);
    EXPECT_LT(distance(pixelAt(during, squareAt), hex(0xFFE61A)), 40.0f);
    // A sprite is about its size across whichever way the camera looks: 0.3 units wide here.
    EXPECT_LT(distance(pixelAt(during, squareAt + glm::vec3(0.12f, 0.0f, 0.0f)), hex(0xFFE61A)), 60.0f);
    EXPECT_GT(distance(pixelAt(during, squareAt + glm::vec3(0.3f, 0.0f, 0.0f)), hex(0xFFE61A)), 60.0f);

    // Hidden behind what stands in front of it: a wall between the camera and the dots.
    const glm::vec3 eye = course.camera->transform().position();
    addMesh(t.world, "Screen", "box", "wall_white", dotAt + 0.15f * (eye - dotAt), {0.8f, 0.8f, 0.05f});
    engine::graphics::Image behind = render();
    EXPECT_GT(distance(pixelAt(behind, dotAt), hex(0xFF1A1A)), 80.0f);

    t.seconds(2.1);
    engine::graphics::Image after = render();
    EXPECT_EQ(renderer().stats().drawCalls, callsBefore + 1) << "spent emitters draw nothing (the screen wall)";
    EXPECT_LT(distance(pixelAt(after, squareAt), pixelAt(before, squareAt)), 3.0f);
}

}  // namespace
}  // namespace render_testing
