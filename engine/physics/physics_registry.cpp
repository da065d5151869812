/*
 * Tells the content registry which fields and methods of the physics components content may use.
 * Colliders go through one helper that adds the fields they inherit and hands back the builder, so
 * each call below only chains what its own type adds. Inline mesh triangles also get a check at
 * content compile time, ahead of the fuller validation in meshShape.
 */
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

// Sees only the index list, not the vertices, so an index past the last vertex passes here and is
// caught in meshShape. An empty list passes, 6 indices pass as two triangles, and 7 fail.
bool checkTriangleList(const nlohmann::json& value, content::CompileContext& ctx) {
    if (!value.is_array()) return true;  // the type's own check reports it
    if (value.size() % 3 != 0) return ctx.fail("expected three vertex indices per triangle, got " +
                                               std::to_string(value.size()) + " indices");
    if (value.size() / 3 > physics_detail::kMaxMeshTriangles)
        return ctx.fail("a mesh holds at most " + std::to_string(physics_detail::kMaxMeshTriangles) + " triangles, got " +
                        std::to_string(value.size() / 3));
    // Unsigned values are skipped before the conversion, since one of 2^63 or more would come out
    // negative as int64. Entries that are not integers pass through this loop without a report.
    for (const auto& index : value)
        if (index.is_number_integer() && !index.is_number_unsigned() && index.get<std::int64_t>() < 0)
            return ctx.fail("a vertex index cannot be negative");
    return true;
}

// The shared fields are named through the base class, so a field added here reaches every collider
// type registered below.
template <class T>
content::TypeBuilder<T> collider(content::ComponentRegistry& registry) {
    auto builder = registry.add<T>();
    builder.MINIGOLF_FIELD(Collider, isTrigger)
        .MINIGOLF_FIELD(Collider, center)
        .MINIGOLF_FIELD(Collider, material);
    return builder;
}
}  // namespace

void registerPhysicsComponents(content::ComponentRegistry& registry) {
    registry.add<Rigidbody>()
        .MINIGOLF_FIELD(Rigidbody, mass)
        .MINIGOLF_FIELD(Rigidbody, drag)
        .MINIGOLF_FIELD(Rigidbody, angularDrag)
        .MINIGOLF_FIELD(Rigidbody, useGravity)
        .MINIGOLF_FIELD(Rigidbody, isKinematic)
        .MINIGOLF_FIELD(Rigidbody, continuousCollision)
        .MINIGOLF_FIELD(Rigidbody, passesThroughBodies)
        .MINIGOLF_FIELD(Rigidbody, sleepLinearThreshold)
        .MINIGOLF_FIELD(Rigidbody, sleepAngularThreshold)
        .MINIGOLF_METHOD(Rigidbody, WakeUp)
        .MINIGOLF_METHOD(Rigidbody, Sleep);
    collider<BoxCollider>(registry).MINIGOLF_FIELD(BoxCollider, size);
    collider<SphereCollider>(registry).MINIGOLF_FIELD(SphereCollider, radius);
    collider<CapsuleCollider>(registry)
        .MINIGOLF_FIELD(CapsuleCollider, radius)
        .MINIGOLF_FIELD(CapsuleCollider, height)
        .MINIGOLF_FIELD(CapsuleCollider, axis);
    collider<CylinderCollider>(registry)
        .MINIGOLF_FIELD(CylinderCollider, radius)
        .MINIGOLF_FIELD(CylinderCollider, height);
    // The triangle check is attached by field name, so the string must stay equal to the name of
    // the registered field.
    collider<MeshCollider>(registry)
        .MINIGOLF_FIELD(MeshCollider, mesh)
        .MINIGOLF_FIELD(MeshCollider, segments)
        .MINIGOLF_FIELD(MeshCollider, innerRadius)
        .MINIGOLF_FIELD(MeshCollider, arcDegrees)
        .MINIGOLF_FIELD(MeshCollider, vertices)
        .MINIGOLF_FIELD(MeshCollider, triangles)
        .check("triangles", checkTriangleList)
        .MINIGOLF_FIELD(MeshCollider, convex);
    registry.add<PhysicsSetup>()
        .MINIGOLF_FIELD(PhysicsSetup, gravity)
        .MINIGOLF_FIELD(PhysicsSetup, sleepDelay)
        .MINIGOLF_FIELD(PhysicsSetup, kinematicTeleportDistance);
}

}  // namespace engine
