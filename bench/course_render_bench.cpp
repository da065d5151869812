// The real game drawn off-screen at 540x960: the heaviest course (most drawn objects), the
// frame rate and the CPU time per frame, the ball rolling; with and without edge smoothing.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <chrono>
#include <functional>
#include <memory>

#include "bench/pass_times.h"
#include "bench/process_cpu.h"
#include "app/game_app.h"
#include "app/game_screen.h"
#include "app/headless.h"
#include "engine/graphics/mesh_renderer.h"
#include "tools/autoplay/shot_driver.h"

namespace {

// Boots a whole game for each of the 100 slots and keeps the one whose world holds the most
// MeshRenderers. The strict comparison leaves a tie with the lower slot; if no game starts, the
// result is slot 0 with a count of 0.
int heaviestSlot(int& renderers) {
    int best = 0;
    renderers = 0;
    for (int slot = 0; slot < 100; ++slot) {
        engine::VirtualClock clock;
        app::GameApp game(app::gameplayOptions(MINIGOLF_CONTENT_DIR, slot), clock);
        if (!game.start()) continue;
        int count = static_cast<int>(game.world().findObjectsOfType<engine::MeshRenderer>().size());
        if (count > renderers) {
            renderers = count;
            best = slot;
        }
    }
    return best;
}

// The heaviest course on screen with the ball rolling from a firm putt.
struct RollingCourse {
    int renderers = 0;
    int slot = heaviestSlot(renderers);
    engine::VirtualClock clock;
    app::GameApp game{app::gameplayOptions(MINIGOLF_CONTENT_DIR, slot), clock};
    std::unique_ptr<app::GameScreen> screen;
    std::unique_ptr<app::HeadlessSession> session;

    // False (and the benchmark skipped) when the course or the GL context is missing.
    bool open(benchmark::State& state) {
        if (!game.start()) {
            state.SkipWithError("the course did not load");
            return false;
        }
        screen = app::GameScreen::open(game);
        if (!screen) {
            state.SkipWithError("no GL context");
            return false;
        }
        session = std::make_unique<app::HeadlessSession>(game, clock);
        autoplay::ShotDriver driver(*session);
        driver.settle();
        std::string error;
        driver.play({0.0, 0.8}, &error);
        return true;
    }

    // Untimed frames at the case's settings: the shader variants this course needs are built on
    // first use, which would otherwise land in the first case of a process and make it read slower.
    void warmUp() {
        screen->renderer().warmUp();
        for (int i = 0; i < 30; ++i) {
            screen->draw(game.world());
            glFinish();
            screen->window().swap();
        }
    }
};

void BM_RenderHeaviestCourse(benchmark::State& state) {
    RollingCourse course;
    if (!course.open(state)) return;
    auto& screen = course.screen;
    auto& game = course.game;
    const bool smoothEdges = state.range(0) != 0;
    screen->renderer().setSmoothEdges(smoothEdges);
    screen->setRenderScales(static_cast<float>(state.range(1)) / 100.0f, app::GameScreen::kMenuRenderScale);
    course.warmUp();
    long long frames = 0;
    double cpuStart = processCpuSeconds();
    auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        course.session->advanceFrames(1);
        screen->draw(game.world());
        glFinish();  // count the rasterizer threads' work in this frame
        screen->window().swap();
        ++frames;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    state.counters["level"] = course.slot + 1;
    state.counters["renderers"] = course.renderers;
    state.counters["fps"] = static_cast<double>(frames) / wall;
    state.counters["smooth_edges"] = smoothEdges ? 1 : 0;
    state.counters["render_scale"] = screen->renderer().renderScale();
    state.counters["edge_lines"] = screen->renderer().stats().smoothedEdges;
    state.counters["cpu_ms_per_frame"] = (processCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(frames);
    state.SetLabel("target: 120 fps or more on 2 cores (LP_NUM_THREADS=2 taskset -c 0,1)");
}
// Args: the edge smoothing (anti-aliasing) on or off, so its cost shows beside the frame rate, and
// the render scale in percent (the game's default first, then the full resolution).
BENCHMARK(BM_RenderHeaviestCourse)
    ->Args({1, static_cast<int>(engine::render::Renderer::kDefaultRenderScale * 100.0f + 0.5f)})
    ->Args({1, 100})
    ->Args({0, 100})
    ->ArgNames({"smooth", "scale"})
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond);

// The heaviest course as the game draws it, each pass timed on its own: the scene, the picture
// smoothed and stretched into the window, the 2D pass (the HUD).
void BM_RenderPassesHeaviestCourse(benchmark::State& state) {
    RollingCourse course;
    if (!course.open(state)) return;
    course.warmUp();
    course.screen->renderer().setPassTiming(true);
    PassTimes times;
    for (auto _ : state) {
        course.session->advanceFrames(1);
        course.screen->draw(course.game.world());
        times.add(course.screen->renderer().stats());
        course.screen->window().swap();
    }
    times.report(state);
    state.counters["level"] = course.slot + 1;
}
BENCHMARK(BM_RenderPassesHeaviestCourse)->Iterations(240)->Unit(benchmark::kMillisecond);

// Two renderer settings drawn frame by frame on the same frames, so both see the same machine
// load (a shared machine's load swings more than the difference itself). The second draw of a
// pair runs about 0.3 ms faster (warm caches), so the settings take turns going first.
// `apply(screen, 0 or 1)` picks the setting; counters: a_ms, b_ms and b_minus_a_ms.
void alternate(benchmark::State& state, const std::function<void(app::GameScreen&, int)>& apply) {
    RollingCourse course;
    if (!course.open(state)) return;
    course.warmUp();
    auto& screen = course.screen;
    double milliseconds[2] = {0.0, 0.0};
    long long frames = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (turn + static_cast<int>(frames % 2)) % 2;
            apply(*screen, which);
            auto start = std::chrono::steady_clock::now();
            screen->draw(course.game.world());
            glFinish();
            screen->window().swap();
            milliseconds[which] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        course.session->advanceFrames(1);
        ++frames;
    }
    const auto n = static_cast<double>(frames);
    state.counters["level"] = course.slot + 1;
    state.counters["a_ms"] = milliseconds[0] / n;
    state.counters["b_ms"] = milliseconds[1] / n;
    state.counters["b_minus_a_ms"] = (milliseconds[1] - milliseconds[0]) / n;
}

// What the edge smoothing costs at the game's render scale: a without it, b with it.
void BM_EdgeSmoothingCost(benchmark::State& state) {
    alternate(state, [](app::GameScreen& s, int which) { s.renderer().setSmoothEdges(which == 1); });
}
BENCHMARK(BM_EdgeSmoothingCost)->Iterations(240)->Unit(benchmark::kMillisecond);

// What the render scale saves, edges smoothed: a at the game's scale, b at the full resolution.
void BM_RenderScaleSaving(benchmark::State& state) {
    alternate(state, [](app::GameScreen& s, int which) {
        s.setRenderScales(which == 1 ? 1.0f : engine::render::Renderer::kDefaultRenderScale,
                          app::GameScreen::kMenuRenderScale);
    });
}
BENCHMARK(BM_RenderScaleSaving)->Iterations(240)->Unit(benchmark::kMillisecond);

// What drawing level water's calm far part plain saves: a with it, b with ripples everywhere.
void BM_CalmWaterSaving(benchmark::State& state) {
    alternate(state, [](app::GameScreen& s, int which) { s.renderer().setCalmWater(which == 0); });
}
BENCHMARK(BM_CalmWaterSaving)->Iterations(240)->Unit(benchmark::kMillisecond);

// What shading blob shadows only where they can fall saves: a with it, b with them all over.
void BM_BlobsWhereTheyFallSaving(benchmark::State& state) {
    alternate(state, [](app::GameScreen& s, int which) { s.renderer().setBlobsWhereTheyFall(which == 0); });
}
BENCHMARK(BM_BlobsWhereTheyFallSaving)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
