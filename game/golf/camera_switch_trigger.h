#pragma once
// A trigger on the course: when the ball passes through it the camera stops following, so the
// view stays put while the ball drops away; the next ball reset makes it follow again.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Collider;
}

class CameraSwitchTrigger : public engine::Component {
    MINIGOLF_COMPONENT(CameraSwitchTrigger)
public:
    // true: follow the ball, false: stop following.
    static inline engine::Event<bool> onTriggerStateChange;

    bool canCollide = false;  // true for 2 seconds after a pass

    void OnTriggerEnter(engine::Collider& other) override;
    void ReEnableCollision();
};
