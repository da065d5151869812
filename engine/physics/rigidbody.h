#pragma once
// A simulated body. Its colliders are those on its object and on descendants without a body
// of their own. Dynamic bodies write their pose back to the object after every fixed step;
// kinematic bodies follow their object (or MovePosition) and push dynamic ones.
//
// Settings are plain fields, read before every step, so game code may flip useGravity or
// isKinematic freely. Velocity reads and writes go straight to the simulation.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

namespace physics_detail {
struct BodyState;
}

class Rigidbody : public Component {
    MINIGOLF_COMPONENT(Rigidbody)
public:
    float mass = 1.0f;
    float drag = 0.0f;          // velocity *= 1 / (1 + drag * dt) every step
    float angularDrag = 0.05f;  // the same for spin
    bool useGravity = true;
    bool isKinematic = false;
    // Sweeps fast motion so a small, fast body cannot pass through thin walls between steps.
    bool continuousCollision = false;
    // Meets the course (static and kinematic colliders) but passes through every other
    // dynamic body, and they through it: a replay beside the real thing that never touches it.
    bool passesThroughBodies = false;
    // Below both speeds for the world's sleep delay, the body sleeps and its velocity reads zero.
    float sleepLinearThreshold = 0.05f;   // units/s
    float sleepAngularThreshold = 0.1f;   // rad/s

    ~Rigidbody() override;

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // rad/s, world axes
    void setAngularVelocity(const glm::vec3& w);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // Teleports: no sweep and no push, the velocity is kept. Setting the object's transform
    // directly has the same effect at the next step.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    // Kinematic bodies travel to the pose during the next step, pushing what is in the way;
    // dynamic bodies are teleported.
    void MovePosition(const glm::vec3& p);
    void MoveRotation(const glm::quat& q);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    physics_detail::BodyState* state_ = nullptr;
    // Held until the body exists in the simulation.
    glm::vec3 pendingVelocity_{0.0f};
    glm::vec3 pendingAngularVelocity_{0.0f};
    glm::vec3 pendingVelocityChange_{0.0f};
    std::optional<glm::vec3> moveTarget_;
    std::optional<glm::quat> moveRotationTarget_;
};

}  // namespace engine
