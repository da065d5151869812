#pragma once
// The win sphere at a funnel's centre: the first time the ball's middle collider enters it,
// the level is won.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Collider;
}

class SphereManager : public engine::Component {
    MINIGOLF_COMPONENT(SphereManager)
public:
    static inline engine::Event<> onTriggerSphereMethod;
    int count = 0;  // 1 once the sphere has fired

    void OnTriggerEnter(engine::Collider& other) override;
};
