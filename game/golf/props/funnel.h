#pragma once
// A funnel that catches the ball and spirals it into its centre, where a win sphere waits.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Collider;
}

// On the ball: carries it round and into a target once a funnel has caught it.
class RotateAround : public engine::Component {
    MINIGOLF_COMPONENT(RotateAround)
public:
    engine::Ref<engine::GameObject> target;
    bool applyRotatiionalForce = false;
    bool applyAttractionForce = false;
    float degree = 20.0f;          // degrees per second of orbit
    float speed = 0.0f;            // units per second towards the target while orbiting
    float attractionSpeed = 20.0f;  // units per second towards the target when only attracted

    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    engine::Routine HapticsWhileSpiralling();
    void MoveTowardsTarget(float maxStep);
};

// On the funnel's trigger: catches the ball (and the "Show me" ghost, without a sound or the
// camera's hold).
class CircularMotionManager : public engine::Component {
    MINIGOLF_COMPONENT(CircularMotionManager)
public:
    bool isCircular = false;
    // The funnel's centre; handed to the ball's RotateAround on capture, because the ball
    // belongs to the gameplay scene and cannot point into a course in content.
    engine::Ref<engine::GameObject> target;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Spiral(RotateAround& spiral);
};
