// Frame-loop overhead and template instantiation of the engine core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/content_library.h"
#include "engine/core/world.h"

namespace {

// A component with very little work per frame, so the figures show the engine's own cost. At a
// 60th of a second a frame it turns 1.5 degrees. The template benchmarks also fill its angle from
// JSON.
struct Spinner : engine::Component {
    MINIGOLF_COMPONENT(Spinner)
public:
    float angle = 0.0f;
    void Update() override { angle += time().deltaTime() * 90.0f; }
};

// The objects are made before timing starts, so only the clock step and the tick are measured. The
// 50 us target leaves about 50 ns for each of the 1000 objects.
void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
    engine::VirtualClock clock;
    engine::World world(clock);
    for (int i = 0; i < 1000; ++i) world.createObject("Spinner " + std::to_string(i)).addComponent<Spinner>();
    for (auto _ : state) {
        clock.advance(1.0 / 60.0);
        world.tick();
    }
    state.SetLabel("target: under 50 us a frame");
}
BENCHMARK(BM_FrameWith1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

// Game state read and written through the current world, as `totalShots -= 1` does, against a
// plain static: the per-world value must stay a couple of loads away.
engine::PerWorld<int> perWorldCounter{0};
int plainCounter = 0;

// The world is not named in the loop but has to exist, because the counter finds its value through
// the current world.
void BM_PerWorldIncrement(benchmark::State& state) {
    engine::VirtualClock clock;
    engine::World world(clock);
    for (auto _ : state) {
        perWorldCounter += 1;
        // Keeps the compiler from merging the increments of many iterations into a single
        // addition.
        benchmark::DoNotOptimize(perWorldCounter.value());
    }
    state.SetLabel("target: within a few ns of BM_PlainStaticIncrement");
}
BENCHMARK(BM_PerWorldIncrement);

// The baseline for the per-world counter: the same loop and the same guard against optimizing,
// with no world involved.
void BM_PlainStaticIncrement(benchmark::State& state) {
    for (auto _ : state) {
        plainCounter += 1;
        benchmark::DoNotOptimize(plainCounter);
    }
}
BENCHMARK(BM_PlainStaticIncrement);

// A template of 200 objects in a tree, each with a component and a few fields.
std::filesystem::path writeBigTemplate() {
    // The process id keeps two runs at the same time from writing into, or deleting, each other's
    // folder.
    auto root = std::filesystem::temp_directory_path() / ("minigolf-bench-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Bench");
    nlohmann::json rows = nlohmann::json::array();
    // Rows step along z and cells along x, so cell 4 of a row sits at x 4, is rotated 40 degrees
    // about y and starts with a spinner angle of 6.
    for (int r = 0; r < 20; ++r) {
        nlohmann::json row = {{"name", "Row " + std::to_string(r)}, {"position", {0, 0, r}}, {"children", nlohmann::json::array()}};
        for (int c = 0; c < 9; ++c)
            row["children"].push_back({{"name", "Cell " + std::to_string(c)},
                                       {"position", {c, 0, 0}},
                                       {"rotation", {0, c * 10, 0}},
                                       {"components", {{{"type", "Spinner"}, {"angle", c * 1.5}}}}});
        rows.push_back(row);
    }
    nlohmann::json doc = {{"name", "Big"}, {"children", rows}};  // 1 + 20 + 180 = 201 objects
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a library reads it.
    std::ofstream(root / "Bench" / "Big.json") << doc.dump();
    return root;
}

// Spinner is registered before the library loads the template that names it, and the load comes
// before the loop so that a bad template is reported ahead of any timing.
void BM_Instantiate200ObjectTemplate(benchmark::State& state) {
    auto root = writeBigTemplate();
    engine::content::ComponentRegistry registry;
    registry.add<Spinner>().field("angle", &Spinner::angle);
    engine::content::ContentLibrary library(root, registry);
    engine::VirtualClock clock;
    engine::World world(clock);
    world.setTemplateProvider(&library);
    if (!library.load("Bench/Big")) state.SkipWithError("template did not load");
    for (auto _ : state) {
        engine::GameObject* made = world.instantiate("Bench/Big");
        benchmark::DoNotOptimize(made);
        // Clearing away is kept off the timer, so the figure covers instantiation alone. Without
        // it the world would grow by 201 objects with every iteration.
        state.PauseTiming();
        world.destroy(*made);
        clock.advance(1.0 / 60.0);
        world.tick();
        state.ResumeTiming();
    }
    state.SetLabel("target: under 1 ms");
    // The world was given the library's address, so the link is cut before the library goes out of
    // scope.
    world.setTemplateProvider(nullptr);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_Instantiate200ObjectTemplate)->Unit(benchmark::kMicrosecond);

// N files, each holding the next as its child: loading the first checks all of them.
std::filesystem::path writeTemplateChain(int links) {
    auto root = std::filesystem::temp_directory_path() / ("minigolf-bench-chain-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Chain");
    for (int i = 0; i < links; ++i) {
        nlohmann::json doc = {{"name", "Link " + std::to_string(i)},
                              {"components", {{{"type", "Spinner"}, {"angle", i}}}}};
        // The last file gets no child, which ends the chain: with 3 links, 0 names Chain/1, 1
        // names Chain/2 and 2 names nothing.
        if (i + 1 < links) doc["children"] = {{{"template", "Chain/" + std::to_string(i + 1)}}};
        std::ofstream(root / "Chain" / (std::to_string(i) + ".json")) << doc.dump();
    }
    return root;
}

// Writing the files is not timed. Each iteration builds a new library, so no load can reuse
// templates held by the one before, and the library's construction and destruction count in the
// time.
void BM_LoadChainOfTemplateFiles(benchmark::State& state) {
    const int links = static_cast<int>(state.range(0));
    auto root = writeTemplateChain(links);
    engine::content::ComponentRegistry registry;
    registry.add<Spinner>().field("angle", &Spinner::angle);
    for (auto _ : state) {
        engine::content::ContentLibrary library(root, registry);
        std::string error;
        if (!library.load("Chain/0", &error)) state.SkipWithError(error.c_str());
    }
    state.SetLabel("target: 3000 files well under a second");
    std::filesystem::remove_all(root);
}
// Two lengths show how the cost grows: if it is proportional to the number of files, 3000 take
// about three times as long as 1000.
BENCHMARK(BM_LoadChainOfTemplateFiles)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
