#pragma once
// Scene-wide physics settings from content: applied to the world's physics when enabled.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class PhysicsSetup : public Component {
    MINIGOLF_COMPONENT(PhysicsSetup)
public:
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    float sleepDelay = 0.5f;
    float kinematicTeleportDistance = 2.0f;

    void OnEnable() override;
};

}  // namespace engine
