#include "engine/physics/physics_registry.h"

#include "engine/content/registry.h"
#include "engine/physics/collision_shapes.h"
#include "engine/physics/colliders.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_codecs.h"
#include "engine/physics/physics_setup.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

bool checkTriangleList(const nlohmann::json& value, content::CompileContext& ctx) {
    if (!value.is_array()) return true;  // the type's own check reports it
    if (value.size() % 3 != 0) return ctx.fail("expected three vertex indices per triangle, got " +
                                               std::to_string(value.size()) + " indices");
    if (value.size() / 3 > physics_detail::kMaxMeshTriangles)
        return ctx.fail("a mesh holds at most " + std::to_string(physics_detail::kMaxMeshTriangles) + " triangles, got " +
                        std::to_string(value.size() / 3));
    for (const auto& index : value)
        if (index.is_number_integer() && !index.is_number_unsigned() && index.get<std::int64_t>() < 0)
            return ctx.fail("a vertex index cannot be negative");
    return true;
}

template <class T>
content::TypeBuilder<T> collider(content::ComponentRegistry& registry) {
    auto builder = registry.add<T>();
    builder.field("isTrigger", &Collider::isTrigger)
        .field("center", &Collider::center)
        .field("material", &Collider::material);
    return builder;
}
}  // namespace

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
    collider<CapsuleCollider>(registry)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("axis", &CapsuleCollider::axis);
    collider<CylinderCollider>(registry)
        .field("radius", &CylinderCollider::radius)
        .field("height", &CylinderCollider::height);
    collider<MeshCollider>(registry)
        .field("mesh", &MeshCollider::mesh)
        .field("segments", &MeshCollider::segments)
        .field("innerRadius", &MeshCollider::innerRadius)
        .field("arcDegrees", &MeshCollider::arcDegrees)
        .field("vertices", &MeshCollider::vertices)
        .field("triangles", &MeshCollider::triangles)
        .check("triangles", checkTriangleList)
        .field("convex", &MeshCollider::convex);
    registry.add<PhysicsSetup>()
        .field("gravity", &PhysicsSetup::gravity)
        .field("sleepDelay", &PhysicsSetup::sleepDelay)
        .field("kinematicTeleportDistance", &PhysicsSetup::kinematicTeleportDistance);
}

}  // namespace engine
