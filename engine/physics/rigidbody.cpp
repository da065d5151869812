/*
 * Presents one body component over two phases of its life. Velocity calls go straight to the
 * Bullet body when there is one and to pending fields when there is not. Forces are summed as a
 * velocity change and move targets are stored, so neither reaches the Bullet body from here.
 * Enabling registers the component with the world's PhysicsWorld and disabling removes it, while
 * position and rotation go through the object's transform.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::toBt;
using physics_detail::toGlm;

// state_ stays null for a body that was never given a state, and then there is nothing to forget.
Rigidbody::~Rigidbody() {
    if (state_) state_->world->forget(*state_);
}

void Rigidbody::OnEnable() { world().system<PhysicsWorld>().add(*this); }

// The lookup may give null, and a disable without a physics system then does nothing.
void Rigidbody::OnDisable() {
    if (auto* physics = world().findSystem<PhysicsWorld>()) physics->remove(*this);
}

namespace {
// Null covers both a missing state and a state that has no Bullet body, so callers need one test
// to choose the pending path.
btRigidBody* simulated(physics_detail::BodyState* state) { return state ? state->body.get() : nullptr; }
}  // namespace

glm::vec3 Rigidbody::velocity() const {
    auto* body = simulated(state_);
    return body ? toGlm(body->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    auto* body = simulated(state_);
    if (!body) {
        pendingVelocity_ = v;
        return;
    }
    body->setLinearVelocity(toBt(v));
    // Only a sleeping body needs waking: activating an awake one restarts its sleep countdown,
    // and a nearly still ball whose speed is trimmed every frame would then never come to rest.
    if (v != glm::vec3(0.0f) && !body->isActive()) body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    auto* body = simulated(state_);
    return body ? toGlm(body->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    auto* body = simulated(state_);
    if (!body) {
        pendingAngularVelocity_ = w;
        return;
    }
    body->setAngularVelocity(toBt(w));
    if (w != glm::vec3(0.0f)) body->activate(true);
}

// Each mode is reduced to a change of velocity, and calls add up. With mass 2, dt 0.02 and a force
// of 10, Force adds 0.1, Impulse 5, Acceleration 0.2 and VelocityChange 10. Kinematic bodies drop
// the call.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic) return;
    const float dt = world().time().fixedDeltaTime();
    // The floor keeps the divisions finite when mass is zero or negative.
    const float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force: pendingVelocityChange_ += force * dt / m; break;
        case ForceMode::Impulse: pendingVelocityChange_ += force / m; break;
        case ForceMode::Acceleration: pendingVelocityChange_ += force * dt; break;
        case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
    }
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::setPosition(const glm::vec3& p) { transform().setPosition(p); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::setRotation(const glm::quat& q) { transform().setRotation(q); }

// Only stored here; a second call before the target is used replaces the first.
void Rigidbody::MovePosition(const glm::vec3& p) { moveTarget_ = p; }
void Rigidbody::MoveRotation(const glm::quat& q) { moveRotationTarget_ = q; }

bool Rigidbody::IsSleeping() const {
    auto* body = simulated(state_);
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (auto* body = simulated(state_)) body->activate(true);
}

void Rigidbody::Sleep() {
    auto* body = simulated(state_);
    if (!body || isKinematic) return;
    // Both velocities are cleared with the state change, so a body put to sleep reads as still and
    // does not resume old motion when woken.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace engine
