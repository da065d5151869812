#pragma once
// A world on a virtual clock, stepped at 60 frames per second.
#include "engine/core/world.h"

namespace testing_support {

struct TestWorld {
    engine::VirtualClock clock;
    engine::World world{clock};

    void frames(int n, double frameSeconds = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            clock.advance(frameSeconds);
            world.tick();
        }
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
};

}  // namespace testing_support
