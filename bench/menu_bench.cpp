// The busiest menu screen, LEVELS with its 100 level badges: laying out every UI object and
// hit-testing presses (headless), and the frame rate drawing it off-screen at 540x960. And what
// the screens that place one template many times cost to read and check.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/pass_times.h"
#include "bench/process_cpu.h"
#include "app/game_app.h"
#include "app/game_screen.h"
#include "app/headless.h"
#include "engine/content/content_library.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"
#include "game/registry.h"

namespace {

// A game on the LEVELS screen, its opening animations over.
struct LevelsScreen {
    engine::VirtualClock clock;
    std::unique_ptr<app::GameApp> game;
    std::unique_ptr<app::HeadlessSession> session;

    LevelsScreen() {
        app::Options options;
        options.headless = true;
        options.contentDir = MINIGOLF_CONTENT_DIR;
        options.ephemeralSave = true;
        options.startScene = "MenuScene";
        options.startMenu = "LEVELS";
        game = std::make_unique<app::GameApp>(options, clock);
        if (!game->start()) game.reset();
        else {
            session = std::make_unique<app::HeadlessSession>(*game, clock);
            session->advanceFrames(180);
        }
    }
};

void collect(engine::GameObject& object, std::vector<const engine::GameObject*>& out) {
    if (!object.activeSelf()) return;
    out.push_back(&object);
    for (auto* child : object.transform().children()) collect(*child, out);
}

// Every active object under the screen's canvases, as the painter walks them.
std::vector<const engine::GameObject*> uiObjects(engine::World& world) {
    std::vector<const engine::GameObject*> objects;
    for (auto* canvas : engine::ui::UiSystem::canvasesInDrawOrder(world)) collect(canvas->gameObject(), objects);
    return objects;
}

void BM_LevelsScreenLayout(benchmark::State& state) {
    LevelsScreen screen;
    if (!screen.game) {
        state.SkipWithError("the LEVELS screen did not open");
        return;
    }
    engine::World& world = screen.game->world();
    const std::vector<const engine::GameObject*> objects = uiObjects(world);
    const glm::vec2 screenSize = world.screenSize();
    for (auto _ : state)
        for (const auto* object : objects) benchmark::DoNotOptimize(engine::ui::rectOf(*object, screenSize));
    state.counters["ui_objects"] = static_cast<double>(objects.size());
}
BENCHMARK(BM_LevelsScreenLayout)->Unit(benchmark::kMicrosecond);

// One press, as a frame with the finger down makes it, at points spread over the screen.
void BM_LevelsScreenHitTest(benchmark::State& state) {
    LevelsScreen screen;
    if (!screen.game) {
        state.SkipWithError("the LEVELS screen did not open");
        return;
    }
    engine::World& world = screen.game->world();
    std::vector<glm::vec2> presses;
    for (float y = 30.0f; y < 1920.0f; y += 60.0f)
        for (float x = 30.0f; x < 1080.0f; x += 60.0f) presses.push_back({x, y});
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ui::UiSystem::buttonAt(world, presses[next]));
        next = (next + 1) % presses.size();
    }
    state.counters["buttons"] = static_cast<double>(engine::ui::UiSystem::visibleButtons(world).size());
}
BENCHMARK(BM_LevelsScreenHitTest)->Unit(benchmark::kMicrosecond);

// The LEVELS screen in a window, the scene behind it at `menuScale`, its atlases and first-use
// shaders made; null (the benchmark skipped) when it cannot open.
std::unique_ptr<app::GameScreen> openLevelsWindow(LevelsScreen& levels, benchmark::State& state, float menuScale) {
    if (!levels.game) {
        state.SkipWithError("the LEVELS screen did not open");
        return nullptr;
    }
    auto screen = app::GameScreen::open(*levels.game);
    if (!screen) {
        state.SkipWithError("no GL context");
        return nullptr;
    }
    screen->setRenderScales(engine::render::Renderer::kDefaultRenderScale, menuScale);
    for (int i = 0; i < 10; ++i) screen->draw(levels.game->world());
    return screen;
}

void BM_RenderLevelsScreen540x960(benchmark::State& state) {
    LevelsScreen levels;
    auto screen = openLevelsWindow(levels, state, static_cast<float>(state.range(0)) / 100.0f);
    if (!screen) return;
    long long frames = 0;
    const double cpuStart = processCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        levels.session->advanceFrames(1);
        screen->draw(levels.game->world());
        glFinish();  // count the rasterizer threads' work in this frame
        screen->window().swap();
        ++frames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    state.counters["fps"] = static_cast<double>(frames) / wall;
    state.counters["cpu_ms_per_frame"] = (processCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(frames);
    state.SetLabel("target: 144 fps or more on 2 cores (LP_NUM_THREADS=2 taskset -c 0,1)");
}
// Arg: the render scale of the scene behind the menu, in percent (the game's, then full).
BENCHMARK(BM_RenderLevelsScreen540x960)
    ->Arg(static_cast<int>(app::GameScreen::kMenuRenderScale * 100.0f + 0.5f))
    ->Arg(100)
    ->ArgName("scale")
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond);

// The LEVELS screen as the game draws it, each pass timed on its own (see PassTimes).
void BM_RenderPassesLevelsScreen(benchmark::State& state) {
    LevelsScreen levels;
    auto screen = openLevelsWindow(levels, state, app::GameScreen::kMenuRenderScale);
    if (!screen) return;
    screen->renderer().setPassTiming(true);
    PassTimes times;
    for (auto _ : state) {
        levels.session->advanceFrames(1);
        screen->draw(levels.game->world());
        times.add(screen->renderer().stats());
        screen->window().swap();
    }
    times.report(state);
}
BENCHMARK(BM_RenderPassesLevelsScreen)->Iterations(240)->Unit(benchmark::kMillisecond);

// A screen's file read and checked from nothing (a fresh library each time), as its first
// opening pays before the objects are made: LEVELS places its 100 badges and GamePlayShop its
// 31 ball cards from one template each.
void BM_LoadMenuScreen(benchmark::State& state, const char* screen) {
    engine::content::ComponentRegistry registry;
    registerAllComponents(registry);
    const std::string path = std::string("Menus/") + screen;
    for (auto _ : state) {
        engine::content::ContentLibrary library(MINIGOLF_CONTENT_DIR, registry);
        std::string error;
        if (!library.load(path, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_LoadMenuScreen, LEVELS, "LEVELS")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadMenuScreen, GamePlayShop, "GamePlayShop")->Unit(benchmark::kMillisecond);

}  // namespace
