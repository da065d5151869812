#pragma once
// Small course and scene behaviours: spinning rings, the water splash and a fixed time scale.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

class RotateRing : public engine::Component {
    MINIGOLF_COMPONENT(RotateRing)
public:
    glm::vec3 rotation{0.0f, 0.0f, 90.0f};  // degrees per second about each own axis
    float rotationSpeed = 1.0f;
    void Update() override;
};

class WaterPartticlesHandler : public engine::Component {
    MINIGOLF_COMPONENT(WaterPartticlesHandler)
public:
    engine::Ref<engine::ParticleSystem> particlestoInstentiate;
    engine::Ref<engine::GameObject> trans;
    void OnTriggerEnter(engine::Collider& other) override;
};

class TimeScaleHandler : public engine::Component {
    MINIGOLF_COMPONENT(TimeScaleHandler)
public:
    int timeScaleValue = 0;
    void Start() override;
};
