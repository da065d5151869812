/*
 * Gives the render tests one window and renderer to share, a small golf course to draw, and
 * helpers to read and compare pixels. SetUp skips the test if the shared renderer could not be
 * made, otherwise it resets the renderer's settings and builds the course in the test's own world.
 * render() then returns a frame as an image, in which pixelAt finds a world point by way of the
 * camera and the logical screen.
 */
#include "tests/engine/render/render_fixture.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/graphics/place_mesh.h"

namespace render_testing {

// The lambda runs once, on the first call, and later calls get the same object. A failure leaves
// renderer null and its reason in whyNot, which SetUp reports. The window comes first because the
// renderer needs its GL context.
Shared& shared() {
    static Shared* instance = [] {
        auto* s = new Shared();
        s->materials.loadFile(MINIGOLF_CONTENT_DIR "/Materials.json");
        engine::render::WindowOptions options;
        options.vsync = false;
        std::string error;
        s->window = engine::render::Window::create(options, &error);
        if (!s->window) {
            s->whyNot = "no GL ES 3.0 context: " + error;
            return s;
        }
        s->renderer = std::make_unique<engine::render::Renderer>(s->materials);
        if (!s->renderer->init(&error)) {
            s->whyNot = "renderer set-up failed: " + error;
            // A renderer that failed to initialise is dropped, as SetUp tests only for null.
            s->renderer.reset();
        }
        return s;
    }();
    return *instance;
}

engine::GameObject& addMesh(engine::World& world, const std::string& name, const std::string& mesh,
                            const std::string& material, glm::vec3 position, glm::vec3 scale) {
    return engine::placeMesh(world, name, mesh, material, position, scale).gameObject();
}

// The returned pointers refer to objects of the given world and own nothing.
Course buildCourse(engine::World& world) {
    Course c;
    c.camera = &world.createObject("Main Camera");
    c.camera->setTag("MainCamera");
    c.camera->addComponent<engine::Camera>().fieldOfView = 60.0f;
    c.camera->transform().setPosition({0.0f, 5.0f, -6.5f});
    c.camera->transform().lookAt({0.0f, 0.0f, 0.5f});

    // The floor's top is y = 0; checker squares are half a metre, the ball sits mid-square.
    c.floor = &addMesh(world, "Green", "box", "carpet_green", {0.0f, -0.1f, 0.0f}, {4.0f, 0.2f, 10.0f});
    // Spans x -2.2 to -2.0, flush with the floor's edge, and its top is at 0.05 + 0.25 = 0.3. The
    // edge smoothing test samples along that outer top edge, so the two must change together.
    addMesh(world, "Left Wall", "box", "wall_white", {-2.1f, 0.05f, 0.0f}, {0.2f, 0.5f, 10.0f});
    addMesh(world, "Right Wall", "box", "wall_white", {2.1f, 0.05f, 0.0f}, {0.2f, 0.5f, 10.0f});
    addMesh(world, "Back Wall", "box", "wall_white", {0.0f, 0.05f, -5.1f}, {4.4f, 0.5f, 0.2f});
    addMesh(world, "Base", "box", "wall_stone", {0.0f, -0.45f, 0.0f}, {4.6f, 0.5f, 10.4f});

    c.ball = &addMesh(world, "Ball", "sphere", "ball_white", c.ballCentre, glm::vec3(c.ballRadius * 2.0f));
    c.ball->getComponent<engine::MeshRenderer>()->blobShadow = true;

    // Raised by half its thickness, so the disc rests on cupCentre's height and its top is 0.004
    // above it, clear of the surface there.
    c.cup = &addMesh(world, "Cup", "cylinder", "hole_dark", c.cupCentre + glm::vec3(0, 0.002f, 0),
                     {0.42f, 0.004f, 0.42f});
    addMesh(world, "Rim", "ring", "hole_rim", c.cupCentre + glm::vec3(0, 0.004f, 0), {0.5f, 0.02f, 0.5f})
        .getComponent<engine::MeshRenderer>()
        ->innerRadius = 0.04f;
    addMesh(world, "Pole", "cylinder", "pole_white", c.cupCentre + glm::vec3(0, 0.75f, 0), {0.04f, 1.5f, 0.04f});
    c.flag = &addMesh(world, "Flag", "box", "flag_red", c.flagCentre, {0.6f, 0.36f, 0.02f});

    // A pond past the far wall, over a sandy bed.
    addMesh(world, "Pond Bed", "box", "sand", {0.0f, -0.6f, 7.5f}, {6.0f, 0.2f, 4.0f});
    // The water spans y -0.5 to -0.2, so its underside meets the top of the bed.
    c.pond = &addMesh(world, "Pond", "box", "water_blue", {0.0f, -0.35f, 7.5f}, {6.0f, 0.3f, 4.0f});

    c.sky = &world.createObject("Sky");
    auto& sky = c.sky->addComponent<engine::MeshRenderer>();
    sky.mesh = "sphere";
    sky.setMaterial("sky_blue");
    return c;
}

void RenderTest::SetUp() {
    // A skip in SetUp keeps the test body from running, so course is not used unbuilt.
    if (!shared().renderer) GTEST_SKIP() << "render tests skipped, " << shared().whyNot;
    renderer().setSmoothEdges(true);  // as the game draws; a test may turn it off
    renderer().setRenderScale(1.0f);  // pixels checked where they are drawn; a test may lower it
    course = buildCourse(t.world);
}

// The overlay runs after the world so that it lands on top. Pixels are read before the swap, after
// which the back buffer's contents are no longer guaranteed.
engine::graphics::Image RenderTest::render(const std::function<void(engine::render::Renderer&)>& overlay) {
    engine::render::Renderer& r = renderer();
    r.beginFrame(shared().window->drawableSize());
    r.drawWorld(t.world);
    if (overlay) overlay(r);
    r.endFrame();
    engine::graphics::Image image = r.readPixels();
    shared().window->swap();
    return image;
}

glm::u8vec4 RenderTest::pixelAtLogical(const engine::graphics::Image& image, glm::vec2 logical) const {
    glm::vec2 p = shared().renderer->layout().toDrawable(logical);
    return image.at(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

// Returns whatever is drawn at that spot, which is a nearer surface if one hides the point.
glm::u8vec4 RenderTest::pixelAt(const engine::graphics::Image& image, glm::vec3 world) const {
    auto* camera = course.camera->getComponent<engine::Camera>();
    return pixelAtLogical(image, camera->worldToScreenPoint(world));
}

// Distance in RGB on the 0 to 255 scale, with alpha ignored. Converting to floats first keeps the
// byte subtraction from wrapping.
float distance(glm::u8vec4 a, glm::u8vec4 b) { return glm::distance(glm::vec3(a), glm::vec3(b)); }

// Each cast keeps the low 8 bits: 0xFFB020 >> 8 is 0xFFB0, which gives a green of 0xB0.
glm::u8vec4 hex(unsigned rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            255};
}

// The weights add up to 1, so the result stays within 0 to 255.
float luminance(glm::u8vec4 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace render_testing
