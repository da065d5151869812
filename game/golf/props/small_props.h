#pragma once
// Small course and scene behaviours: spinning rings, the water splash, the ball's look and a
// fixed time scale.
#include <glm/glm.hpp>
#include <vector>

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

class BallSelection : public engine::Component {
    MINIGOLF_COMPONENT(BallSelection)
public:
    std::vector<engine::Ref<engine::GameObject>> balls;  // one look per ball index
    int curTex = 0;  // the look shown

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void UpdateBall();

private:
    int LookFor(int selected) const;
    void Show(int index, bool visible);
};

class TimeScaleHandler : public engine::Component {
    MINIGOLF_COMPONENT(TimeScaleHandler)
public:
    int timeScaleValue = 0;
    void Start() override;
};
