/*
 * Ties a collider component to the physics world: enabling registers it, and disabling or
 * destroying it takes it out again. state_ links the two and is null while unregistered, when
 * Raycast reports a miss.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (state_) state_->world->forget(*state_);
}

void Collider::OnEnable() { world().system<PhysicsWorld>().add(*this); }

void Collider::OnDisable() {
    if (auto* physics = world().findSystem<PhysicsWorld>()) physics->remove(*this);
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    if (!state_) return false;
    return state_->world->raycast(*this, ray, maxDistance, hit);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The carrier dates from the last sync; without one, the walk finds the nearest enabled body,
    // starting at the collider's own object.
    if (state_ && state_->carrier) return state_->carrier->rigidbody;
    for (GameObject* o = &gameObject(); o; o = o->transform().parent())
        for (Rigidbody* rb : o->getComponents<Rigidbody>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

}  // namespace engine
