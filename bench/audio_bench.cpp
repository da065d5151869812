// Sound costs: synthesizing every clip at start-up (budget: well under 100 ms on one core),
// and one device buffer of mixing with a busy scene's worth of voices.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/synth_library.h"

namespace {

void BM_SynthesizeGameClips(benchmark::State& state) {
    for (auto _ : state) {
        auto library = engine::audio::synthesizeGameClips();
        benchmark::DoNotOptimize(library);
    }
}
BENCHMARK(BM_SynthesizeGameClips)->Unit(benchmark::kMillisecond);

void BM_MixOneDeviceBuffer(benchmark::State& state) {
    const auto& clips = engine::audio::gameClips();
    engine::audio::Mixer mixer;
    mixer.play(clips.find("music1"), 1.0f, true);
    for (int i = 1; i < state.range(0); ++i) mixer.play(clips.find("win1"), 0.5f, true);
    std::vector<float> buffer(2 * 1024);
    for (auto _ : state) {
        mixer.mix(buffer.data(), 1024);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixOneDeviceBuffer)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
