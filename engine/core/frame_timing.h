#pragma once
// Where a frame's CPU time went, for the benchmark report: the fixed steps (FixedUpdate and the
// systems' physics step) against everything else the frame runs.
namespace engine {

struct FrameTiming {
    double logicSeconds = 0.0;
    double physicsSeconds = 0.0;
};

class FrameTimer {
public:
    virtual ~FrameTimer() = default;
    virtual void frameTimed(const FrameTiming& timing) = 0;
};

}  // namespace engine
