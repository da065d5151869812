#pragma once
// Builders for the Bullet shapes behind the collider components.
#include <cstddef>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/physics/physics_internal.h"

namespace engine::physics_detail {

// Bullet's usual margin, reduced for thin shapes so it never eats their whole thickness.
float marginFor(float smallestHalfExtent);

// Bullet's quantized tree numbers triangles in 21 bits; a larger mesh corrupts it.
constexpr std::size_t kMaxMeshTriangles = (std::size_t{1} << 21) - 1;

BuiltShape emptyShape();
// Triangles already in the collider's scaled space. concave: a triangle mesh with its seams
// smoothed; otherwise the convex hull of the vertices. Bad input yields an empty shape and
// a message in `problem`.
BuiltShape meshShape(std::vector<glm::vec3> vertices, const std::vector<int>& indices, bool concave,
                     std::string* problem);

}  // namespace engine::physics_detail
