#pragma once
// The analytic collider shapes. Sizes match the engine/mesh primitives at scale 1.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
    MINIGOLF_COMPONENT(BoxCollider)
public:
    glm::vec3 size{1.0f};
    physics_detail::ShapeKey shapeKey() const override;
    physics_detail::BuiltShape buildShape(const glm::vec3& scale, bool dynamic) const override;
};

class SphereCollider : public Collider {
    MINIGOLF_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;  // scaled by the largest axis of the object's scale
    physics_detail::ShapeKey shapeKey() const override;
    physics_detail::BuiltShape buildShape(const glm::vec3& scale, bool dynamic) const override;
};

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
    MINIGOLF_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    CapsuleAxis axis = CapsuleAxis::Y;
    physics_detail::ShapeKey shapeKey() const override;
    physics_detail::BuiltShape buildShape(const glm::vec3& scale, bool dynamic) const override;
};

class CylinderCollider : public Collider {
    MINIGOLF_COMPONENT(CylinderCollider)
public:
    float radius = 0.5f;
    float height = 1.0f;  // along the object's y axis
    physics_detail::ShapeKey shapeKey() const override;
    physics_detail::BuiltShape buildShape(const glm::vec3& scale, bool dynamic) const override;
};

}  // namespace engine
