#pragma once
// Base of every collision shape component. A collider whose object (or an ancestor) carries
// an enabled Rigidbody is part of that body; otherwise it is static, and becomes a kinematic
// obstacle the first time game code moves its object, so moving props push the ball.
// Triggers never block: they report OnTriggerEnter / Stay / Exit to every component of both
// objects when they truly touch another collider and at least one of the two has a body.
//
// Sizes are in the object's local space: colliders scale with the object's lossy scale.
#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/physics/physics_types.h"

class btCollisionShape;

namespace engine {

namespace physics_detail {
struct ColliderState;
struct BuiltShape;
// What a collider's shape was built from; a change rebuilds it.
struct ShapeKey {
    std::array<float, 6> values{};
    std::size_t hash = 0;
    bool operator==(const ShapeKey&) const = default;
};
}  // namespace physics_detail

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // local offset of the shape from the object's origin
    PhysicsMaterial material;

    ~Collider() override;

    // Hits this collider only, whatever lies in front of it. maxDistance may be infinite.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
    // The body this collider is part of (or, for a trigger, rides on), if any.
    Rigidbody* attachedRigidbody() const;
    // Registered with the physics world (enabled on an active object).
    bool inSimulation() const { return state_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    // For the physics world.
    virtual physics_detail::ShapeKey shapeKey() const = 0;
    // scale: the object's lossy scale. dynamic: part of a dynamic body (meshes become hulls).
    virtual physics_detail::BuiltShape buildShape(const glm::vec3& scale, bool dynamic) const = 0;

private:
    friend class PhysicsWorld;
    physics_detail::ColliderState* state_ = nullptr;
};

}  // namespace engine
