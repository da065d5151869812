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
    void courseLoaded(double seconds) { loadSeconds_.push_back(seconds); }
    void print(std::ostream& out, double wallSeconds) const;

private:
    std::vector<double> logicSeconds_;
    std::vector<double> physicsSeconds_;
    std::vector<double> loadSeconds_;
};

// Peak resident memory of this process (children not counted), in MiB.
double peakResidentMiB();

}  // namespace autoplay
