#pragma once
// The physics world's bookkeeping for each registered collider and body. Only the physics
// module sees these; components hold a pointer to their own entry while registered.
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"

struct btTriangleInfoMap;

namespace engine {
class GameObject;
class PhysicsWorld;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

// A collision shape and whatever it points into (triangle storage, edge information).
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btTriangleInfoMap> edgeInfo;
    bool concave = false;

    BuiltShape();
    BuiltShape(BuiltShape&&) noexcept;
    BuiltShape& operator=(BuiltShape&&) noexcept;
    ~BuiltShape();
};

struct BodyState;

// What a collision object belongs to, kept in its user pointer.
struct ObjectOwner {
    enum class Kind { Collider, Body } kind = Kind::Collider;
    void* entry = nullptr;
};

struct ColliderState {
    PhysicsWorld* world = nullptr;
    Collider* collider = nullptr;  // null once unregistered; the entry is dropped at the next sync
    Ref<Collider> ref;
    std::uint64_t order = 0;  // registration sequence: fixes every iteration order

    BuiltShape shape;
    ShapeKey builtKey;
    glm::vec3 builtScale{0.0f};
    glm::vec3 builtCenter{0.0f};  // where a body's compound holds it
    bool builtDynamic = false;
    bool hasShape = false;

    BodyState* body = nullptr;     // the body it is part of (solid colliders only)
    BodyState* carrier = nullptr;  // the body on its object or an ancestor, triggers included
    // Standalone object when not part of a body: a static or kinematic rigid body, or a
    // ghost for triggers.
    std::unique_ptr<btCollisionObject> object;
    ObjectOwner owner;
    bool kinematicStatic = false;  // moved by game code at least once
    btTransform lastPose = btTransform::getIdentity();
};

struct BodyState {
    PhysicsWorld* world = nullptr;
    Rigidbody* rigidbody = nullptr;
    Ref<Rigidbody> ref;
    std::uint64_t order = 0;

    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape emptyShape;
    std::vector<ColliderState*> colliders;  // in registration order
    ObjectOwner owner;
    bool shapeDirty = true;

    // Settings as last given to Bullet.
    bool appliedKinematic = false;
    float appliedMass = -1.0f;
    glm::vec3 appliedGravity{0.0f};

    // The object's pose as written after the last step: anything else means game code moved it.
    glm::vec3 writtenPosition{0.0f};
    glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// World pose of a collider's shape: its object's pose moved by the scaled centre offset.
btTransform colliderPose(const ColliderState& state);
btTransform objectPose(const GameObject& object);

// Collider entry behind a collision object and, inside compounds and meshes, behind the
// innermost part a contact touched.
ColliderState* colliderOf(const btCollisionObjectWrapper* wrapper);
ColliderState* soleColliderOf(const btCollisionObject* object);
BodyState* bodyOf(const btCollisionObject* object);

}  // namespace engine::physics_detail
