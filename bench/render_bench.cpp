// Frame cost of the renderer on a course of about 100 objects, 540x960 off-screen, with a
// small HUD on top. Target: 120 frames per second or more on Mesa's software rasterizer with
// two cores (LP_NUM_THREADS=2 taskset -c 0,1 ./minigolf_bench --benchmark_filter=Render).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/process_cpu.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/graphics/material_library.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/place_mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace {

// Builds a fixed course out of primitive meshes and measures how long the renderer takes to draw
// it with a small HUD. Objects go in through one helper that names them after mesh and material
// and returns the renderer component, so a caller can set extras such as innerRadius on the
// result. The benchmark opens a window, loads materials, initialises the renderer, fills the
// world, warms up and then times whole frames. The window has to come first, because the renderer
// needs its GL context.
engine::MeshRenderer& place(engine::World& world, const char* mesh, const char* material, glm::vec3 position,
                            glm::vec3 scale, glm::vec3 euler = glm::vec3(0.0f)) {
    return engine::placeMesh(world, std::string(mesh) + " " + material, mesh, material, position, scale, euler);
}

// A winding course: green pieces with kerbs, ramps, bumpers, rings, a pond, trees, the hole.
int buildCourse(engine::World& world) {
    engine::GameObject& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<engine::Camera>();
    cam.transform().setPosition({0.0f, 7.0f, -9.0f});
    cam.transform().lookAt({0.0f, 0.0f, 2.0f});

    const char* greens[] = {"carpet_green", "carpet_blue", "grass_green"};
    // Pieces are 1.6 long and 1.6 apart, so they meet end to end from z -4 to 10.4 while x
    // alternates by 0.3 to make the bends. On a unit box the green's top lies at y 0, and each
    // kerb starts at the green's edge, 1.5 from its centre.
    for (int i = 0; i < 10; ++i) {
        float z = -4.0f + static_cast<float>(i) * 1.6f;
        float x = (i % 2 == 0 ? -0.3f : 0.3f);
        place(world, "box", greens[i % 3], {x, -0.1f, z}, {3.0f, 0.2f, 1.6f});
        place(world, "box", "kerb_white", {x - 1.6f, 0.05f, z}, {0.2f, 0.35f, 1.6f});
        place(world, "box", "kerb_white", {x + 1.6f, 0.05f, z}, {0.2f, 0.35f, 1.6f});
        place(world, "box", "wall_stone", {x, -0.45f, z}, {3.4f, 0.5f, 1.6f});
    }
    for (int i = 0; i < 5; ++i)
        place(world, "ramp", "wood", {-0.8f + 0.4f * static_cast<float>(i), 0.1f, -1.0f + 2.5f * static_cast<float>(i)},
              {0.6f, 0.2f, 0.8f});
    for (int i = 0; i < 12; ++i) {
        float x = (i % 2 == 0 ? -0.7f : 0.7f);
        float z = -3.0f + static_cast<float>(i) * 1.1f;
        // Every third post is red, i = 0, 3, 6 and 9; the other eight are yellow.
        place(world, "cylinder", i % 3 == 0 ? "prop_red" : "prop_yellow", {x, 0.15f, z}, {0.3f, 0.3f, 0.3f});
        place(world, "cone", "prop_blue", {x, 0.45f, z}, {0.3f, 0.3f, 0.3f});
    }
    for (int i = 0; i < 6; ++i)
        place(world, "ring", "ring_gold", {0.0f, 0.5f, -2.0f + 2.0f * static_cast<float>(i)}, {0.8f, 0.8f, 0.8f},
              {90.0f, 0.0f, 0.0f})
            .innerRadius = 0.08f;
    for (int i = 0; i < 14; ++i) {
        float side = i % 2 == 0 ? -3.2f : 3.2f;
        // Integer division pairs the trees: i = 4 and 5 both give z 0.8, one on each side.
        float z = -4.0f + static_cast<float>(i / 2) * 2.4f;
        place(world, "cylinder", "wood_dark", {side, 0.0f, z}, {0.25f, 1.2f, 0.25f});
        place(world, "sphere", "grass_green", {side, 1.0f, z}, {1.0f, 1.0f, 1.0f});
    }
    place(world, "box", "water_blue", {0.0f, -0.35f, 13.0f}, {8.0f, 0.3f, 4.0f});
    place(world, "box", "sand", {0.0f, -0.6f, 13.0f}, {8.0f, 0.2f, 4.0f});
    place(world, "arc", "wall_white", {0.0f, 0.1f, 10.0f}, {3.0f, 0.4f, 3.0f}).arcDegrees = 180.0f;
    place(world, "sphere", "ball_white", {0.0f, 0.15f, -3.5f}, glm::vec3(0.3f)).blobShadow = true;
    // The disc is 0.004 thick and centred at 0.002, which lifts its top just above the green at y
    // 0 so the two surfaces don't share a depth.
    place(world, "cylinder", "hole_dark", {0.3f, 0.002f, 9.0f}, {0.42f, 0.004f, 0.42f});
    place(world, "ring", "hole_rim", {0.3f, 0.004f, 9.0f}, {0.5f, 0.02f, 0.5f}).innerRadius = 0.04f;
    place(world, "cylinder", "pole_white", {0.3f, 0.75f, 9.0f}, {0.04f, 1.5f, 0.04f});
    place(world, "box", "flag_red", {0.6f, 1.3f, 9.0f}, {0.6f, 0.36f, 0.02f});
    place(world, "sphere", "sky_blue", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f));
    // The camera is the one object left out of the count.
    return static_cast<int>(world.objectCount()) - 1;
}

void BM_RenderCourse540x960(benchmark::State& state) {
    // The last argument 0 keeps a driver already set in the environment; it must run before the
    // window is created, when SDL picks its video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::render::WindowOptions options;
    // With vsync on, the swap would wait for the display and cap the measured rate.
    options.vsync = false;
    options.msaaSamples = static_cast<int>(state.range(0));
    std::string error;
    auto window = engine::render::Window::create(options, &error);
    if (!window) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    engine::graphics::MaterialLibrary materials;
    materials.loadFile(MINIGOLF_CONTENT_DIR "/Materials.json");
    engine::render::Renderer renderer(materials);
    if (!renderer.init(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::VirtualClock clock;
    engine::World world(clock);
    const int objects = buildCourse(world);
    const glm::vec4 white{1.0f};

    auto frame = [&] {
        renderer.beginFrame(window->drawableSize());
        renderer.drawWorld(world);
        // The panel's centre is (540, 166), the very point where the "3" is anchored by its centre
        // and middle.
        renderer.drawRect({{440, 96}, {640, 236}}, {1.0f, 1.0f, 1.0f, 0.9f});
        renderer.drawText("3", engine::render::FontStyle::Bold, 120, white, {540, 166},
                          engine::render::HAlign::Center, engine::render::VAlign::Middle,
                          {.shadowColor = {0, 0, 0, 0.5f}});
        renderer.drawText("Level 12", engine::render::FontStyle::Bold, 64, white, {540, 300},
                          engine::render::HAlign::Center);
        renderer.endFrame();
        glFinish();  // count the rasterizer threads' work in this frame
        window->swap();
    };
    for (int i = 0; i < 10; ++i) frame();  // caches, atlases, first-use shader variants

    // Read after the warm-up frames so that their one-time work stays out of the CPU figure.
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) {
        // Only the clock moves between frames; no physics or game step runs here, so the figure is
        // drawing cost.
        clock.advance(1.0 / 60.0);
        frame();
    }
    // This sums the time of all threads, so it can exceed the frame's wall time: two cores busy
    // for 5 ms count as 10 ms.
    const double cpuPerFrame = (processCpuSeconds() - cpuStart) / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpu_ms_per_frame"] = cpuPerFrame * 1e3;
    state.counters["objects"] = objects;
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = renderer.stats().triangles;
    state.SetLabel("target: 120 fps or more on 2 cores; " + window->glRenderer());
}
// Real time makes the fps rate divide by wall time; the main thread's CPU time would leave out
// work done on the rasterizer threads.
BENCHMARK(BM_RenderCourse540x960)->Arg(0)->Arg(4)->ArgName("msaa")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
