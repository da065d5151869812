// The benchmarks' own start: the game's start-up log (about a hundred lines for every case that
// opens a game) would bury the figures, so only warnings and errors are shown unless
// MINIGOLF_BENCH_LOG=1 asks for everything.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    const char* verbose = std::getenv("MINIGOLF_BENCH_LOG");
    if (!verbose || std::string_view(verbose) != "1") engine::log::setMinimumLevel(engine::log::Level::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
