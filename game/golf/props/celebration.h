#pragma once
// The win moment's burst of confetti and sparkles: Fire() moves the emitters to the spot they
// are pointed at (the holed ball) and plays every one of them. Bound from content, so whatever marks
// the win (the ball dropping into the cup) can fire it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class ParticleSystem;
}

class Celebration : public engine::Component {
    MINIGOLF_COMPONENT(Celebration)
public:
    std::vector<engine::Ref<engine::ParticleSystem>> bursts;
    engine::Ref<engine::GameObject> at;  // where it bursts; empty: where this object stands
    float lift = 0.3f;                   // units above `at`

    void Fire();
};
