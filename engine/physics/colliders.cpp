/*
 * Turns box, sphere, capsule and cylinder settings into Bullet shapes. Each shapeKey packs the
 * sizes its buildShape reads, so the sync notices an edited size; it compares the object's scale
 * separately. Signs are dropped and extents floored at 1e-4, so mirrored or zero-sized objects
 * still get some thickness.
 */
#include "engine/physics/colliders.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collision_shapes.h"

namespace engine {

using physics_detail::BuiltShape;
using physics_detail::marginFor;
using physics_detail::ShapeKey;

namespace {
glm::vec3 magnitude(const glm::vec3& scale) { return glm::abs(scale); }
float largest(const glm::vec3& v) { return std::max({v.x, v.y, v.z}); }
float smallest(const glm::vec3& v) { return std::min({v.x, v.y, v.z}); }

BuiltShape built(std::unique_ptr<btCollisionShape> shape) {
    BuiltShape b;
    b.shape = std::move(shape);
    return b;
}
}  // namespace

ShapeKey BoxCollider::shapeKey() const { return {{size.x, size.y, size.z}}; }

BuiltShape BoxCollider::buildShape(const glm::vec3& scale, bool) const {
    // Bullet takes half extents: size 2 at scale 3 gives 3.
    glm::vec3 half = glm::max(glm::abs(size) * magnitude(scale) * 0.5f, glm::vec3(1e-4f));
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    box->setMargin(marginFor(smallest(half)));
    return built(std::move(box));
}

ShapeKey SphereCollider::shapeKey() const { return {{radius}}; }

BuiltShape SphereCollider::buildShape(const glm::vec3& scale, bool) const {
    return built(std::make_unique<btSphereShape>(std::max(std::abs(radius) * largest(magnitude(scale)), 1e-4f)));
}

ShapeKey CapsuleCollider::shapeKey() const { return {{radius, height, static_cast<float>(axis)}}; }

BuiltShape CapsuleCollider::buildShape(const glm::vec3& scale, bool) const {
    glm::vec3 s = magnitude(scale);
    int a = static_cast<int>(axis);
    // The two axes across the capsule: for Y (1) these are z (2) and x (0).
    float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    float r = std::max(std::abs(radius) * across, 1e-4f);
    // Bullet's height leaves out the caps: height 2 with radius 0.5 at scale 1 gives 1. A height
    // below the diameter gives 0, which is a sphere.
    float straight = std::max(std::abs(height) * s[a] - 2.0f * r, 0.0f);
    switch (axis) {
        case CapsuleAxis::X: return built(std::make_unique<btCapsuleShapeX>(r, straight));
        case CapsuleAxis::Z: return built(std::make_unique<btCapsuleShapeZ>(r, straight));
        case CapsuleAxis::Y: break;
    }
    return built(std::make_unique<btCapsuleShape>(r, straight));
}

ShapeKey CylinderCollider::shapeKey() const { return {{radius, height}}; }

BuiltShape CylinderCollider::buildShape(const glm::vec3& scale, bool) const {
    glm::vec3 s = magnitude(scale);
    // A round section has one radius, so the larger scale wins: radius 0.5 at scale (2, 1, 3)
    // gives 1.5.
    float r = std::max(std::abs(radius) * std::max(s.x, s.z), 1e-4f);
    float half = std::max(std::abs(height) * s.y * 0.5f, 1e-4f);
    auto cylinder = std::make_unique<btCylinderShape>(btVector3(r, half, r));
    cylinder->setMargin(marginFor(std::min(r, half)));
    return built(std::move(cylinder));
}

}  // namespace engine
