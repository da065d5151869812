#pragma once
// A triangle mesh collider: an engine/mesh primitive (the same shape the renderer draws) or
// inline triangles. Static and kinematic meshes collide triangle by triangle, with the seams
// between neighbouring triangles smoothed so a rolling ball does not hop on them; a mesh on a
// dynamic body collides as its convex hull.
#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider : public Collider {
    MINIGOLF_COMPONENT(MeshCollider)
public:
    std::string mesh;  // a primitive kind; empty: use vertices and triangles
    int segments = 24;
    float innerRadius = 0.25f;
    float arcDegrees = 90.0f;
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    bool convex = false;         // collide as the convex hull even when static

    physics_detail::ShapeKey shapeKey() const override;
    physics_detail::BuiltShape buildShape(const glm::vec3& scale, bool dynamic) const override;
};

}  // namespace engine
