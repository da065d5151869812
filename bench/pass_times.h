#pragma once
// Where a frame goes, pass by pass (Renderer::setPassTiming): the sums over the timed frames,
// reported as each pass's milliseconds a frame.
#include <benchmark/benchmark.h>

#include "engine/render/scene_pass.h"

struct PassTimes {
    double scene = 0.0;
    double picture = 0.0;
    double overlay = 0.0;
    long long frames = 0;

    void add(const engine::render::FrameStats& stats) {
        scene += stats.sceneMs;
        picture += stats.pictureMs;
        overlay += stats.overlayMs;
        ++frames;
    }
    void report(benchmark::State& state) const {
        const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
        state.counters["scene_ms"] = scene / n;
        state.counters["picture_ms"] = picture / n;
        state.counters["overlay_ms"] = overlay / n;
    }
};
