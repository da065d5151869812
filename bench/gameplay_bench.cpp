// One gameplay frame (logic and physics) while the ball rolls, and loading a course.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/game_app.h"
#include "app/headless.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_game_manager.h"
#include "tools/autoplay/shot_driver.h"

namespace {

// Times gameplay frames and scene loading through a headless session on a virtual clock. Each Game
// starts an app for one slot and wraps it in a session that advances it frame by frame. The two
// frame benchmarks settle and play a putt with a ShotDriver, then time single frames and reduce
// the samples to percentiles. The load benchmark starts its Game once and times repeated scene
// loads.
struct Game {
    engine::VirtualClock clock;
    std::unique_ptr<app::GameApp> app;
    std::unique_ptr<app::HeadlessSession> session;

    explicit Game(int slot) {
        app = std::make_unique<app::GameApp>(app::gameplayOptions(MINIGOLF_CONTENT_DIR, slot), clock);
        app->start();
        session = std::make_unique<app::HeadlessSession>(*app, clock);
    }
};

double percentile(std::vector<double> v, double p) {
    // The index is p times the size, rounded down and clamped to the last element: 240 samples at
    // 0.99 give 237, the third largest. The vector is taken by value, so sorting leaves the
    // caller's order alone.
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// Frames are timed one by one while the ball is rolling after a long putt.
void BM_GameplayFrameWhileRolling(benchmark::State& state) {
    const int slot = static_cast<int>(state.range(0));
    // Declared outside the loop, so the percentiles pool the frames of all iterations, up to 240
    // from each.
    std::vector<double> frameMicros;
    for (auto _ : state) {
        Game game(slot);
        autoplay::ShotDriver driver(*game.session);
        driver.settle();
        std::string error;
        if (!driver.play({0.0, 0.8}, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (int frame = 0; frame < 240; ++frame) {
            // Looked up again before each frame, outside the timed span; a missing ball or one no
            // longer Released ends the sampling.
            auto* ball = MyApp::Golf::GolfGameManager::ball.in(game.app->world()).get();
            if (!ball || ball->ballState != MyApp::Golf::GolfBall::BallState::Released) break;
            auto start = std::chrono::steady_clock::now();
            game.session->advanceFrames(1);
            frameMicros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["frames"] = static_cast<double>(frameMicros.size());
    state.counters["p50_us"] = percentile(frameMicros, 0.50);
    state.counters["p99_us"] = percentile(frameMicros, 0.99);
    state.SetLabel("target: p99 under 300 us");
}
BENCHMARK(BM_GameplayFrameWhileRolling)->Arg(0)->Arg(9)->Iterations(20)->Unit(benchmark::kMillisecond);

// Every built course in turn, one long putt each: the worst course's p99 is the figure.
void BM_HeaviestCourseFrame(benchmark::State& state) {
    double worstP99 = 0.0;
    int worstLevel = 0;
    int courses = 0;
    for (auto _ : state) {
        for (int slot = 0; slot < 100; ++slot) {
            Game game(slot);
            autoplay::ShotDriver driver(*game.session);
            driver.settle();
            std::string error;
            // A slot whose putt cannot be played is passed over and does not count in courses.
            if (!driver.play({0.0, 0.8}, &error)) continue;
            std::vector<double> frameMicros;
            // Unlike the rolling benchmark, this has no ball check, so all 300 frames count even
            // if the ball stops early.
            for (int frame = 0; frame < 300; ++frame) {
                auto start = std::chrono::steady_clock::now();
                game.session->advanceFrames(1);
                frameMicros.push_back(
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            }
            ++courses;
            double p99 = percentile(frameMicros, 0.99);
            // On a tie the earlier slot stays; slot 11 is reported as level 12.
            if (p99 > worstP99) {
                worstP99 = p99;
                worstLevel = slot + 1;
            }
        }
    }
    state.counters["courses"] = courses;
    state.counters["worst_p99_us"] = worstP99;
    state.counters["worst_level"] = worstLevel;
    state.SetLabel("target: p99 under 500 us on the heaviest course");
}
BENCHMARK(BM_HeaviestCourseFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Template to playable: the gameplay scene with its course, every component started and the
// physics built (the first frame).
void BM_LoadCourse(benchmark::State& state) {
    // Built before the loop, so app start-up stays out of the load time.
    Game game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!game.app->world().loadSceneNow("Gameplay")) state.SkipWithError("the scene did not load");
        game.session->advanceFrames(1);
    }
    state.SetLabel("target: under 5 ms");
}
BENCHMARK(BM_LoadCourse)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace
