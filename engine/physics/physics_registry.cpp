/*
 * Binds the names used in content to members of the physics components. The collider helper
 * registers a type with the fields all colliders share and hands back its builder, so each shape
 * appends only its own sizes.
 */
#include "engine/physics/physics_registry.h"

#include "engine/content/registry.h"
#include "engine/physics/colliders.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_codecs.h"
#include "engine/physics/physics_setup.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
// T must derive from Collider, since the shared fields are bound through pointers to Collider's
// members.
template <class T>
content::TypeBuilder<T> collider(content::ComponentRegistry& registry) {
    auto builder = registry.add<T>();
    builder.field("isTrigger", &Collider::isTrigger)
        .field("center", &Collider::center)
        .field("material", &Collider::material);
    return builder;
}
}  // namespace

// The strings are the content format: a C++ member can be renamed freely, but changing a string
// breaks content that uses it.
void registerPhysicsComponents(content::ComponentRegistry& registry) {
    registry.add<Rigidbody>()
        .field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("continuousCollision", &Rigidbody::continuousCollision)
        .field("sleepLinearThreshold", &Rigidbody::sleepLinearThreshold)
        .field("sleepAngularThreshold", &Rigidbody::sleepAngularThreshold)
        .method("WakeUp", &Rigidbody::WakeUp)
        .method("Sleep", &Rigidbody::Sleep);
    collider<BoxCollider>(registry).field("size", &BoxCollider::size);
    collider<SphereCollider>(registry).field("radius", &SphereCollider::radius);
    // axis is written as a name and material as a name or object; physics_codecs.h declares both
    // conversions and has to be included here.
    collider<CapsuleCollider>(registry)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("axis", &CapsuleCollider::axis);
    collider<CylinderCollider>(registry)
        .field("radius", &CylinderCollider::radius)
        .field("height", &CylinderCollider::height);
    // A non-empty mesh makes buildShape ignore vertices and triangles; segments, innerRadius and
    // arcDegrees matter only then.
    collider<MeshCollider>(registry)
        .field("mesh", &MeshCollider::mesh)
        .field("segments", &MeshCollider::segments)
        .field("innerRadius", &MeshCollider::innerRadius)
        .field("arcDegrees", &MeshCollider::arcDegrees)
        .field("vertices", &MeshCollider::vertices)
        .field("triangles", &MeshCollider::triangles)
        .field("convex", &MeshCollider::convex);
    registry.add<PhysicsSetup>()
        .field("gravity", &PhysicsSetup::gravity)
        .field("sleepDelay", &PhysicsSetup::sleepDelay)
        .field("kinematicTeleportDistance", &PhysicsSetup::kinematicTeleportDistance);
}

}  // namespace engine
