#pragma once
// The bot's --bench report: what the played games cost, frame by frame and course by course.
// Only the played game is timed; the forked trial children keep their own copies.
#include <iosfwd>
#include <vector>

#include "engine/core/frame_timing.h"

namespace autoplay {

class BenchReport final : public engine::FrameTimer {
public:
    void frameTimed(const engine::FrameTiming& timing) override;
    // Wall time, and the loading thread's CPU time (which a busy machine does not inflate).
    void courseLoaded(double seconds, double cpuSeconds) {
        loadSeconds_.push_back(seconds);
        loadCpuSeconds_.push_back(cpuSeconds);
    }
    void print(std::ostream& out, double wallSeconds) const;

private:
    std::vector<double> logicSeconds_;
    std::vector<double> physicsSeconds_;
    std::vector<double> loadSeconds_;
    std::vector<double> loadCpuSeconds_;
};

// CPU time the calling thread has used, in seconds.
double threadCpuSeconds();

// Peak resident memory of this process (children not counted), in MiB.
double peakResidentMiB();

}  // namespace autoplay
