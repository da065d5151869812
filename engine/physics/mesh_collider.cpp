/*
 * Gathers a mesh collider's triangles from a named primitive or the inline arrays, scales them and
 * passes them to meshShape. shapeKey fingerprints the same inputs so that an edit leads to a
 * rebuild. Bad input is logged with the object's path and gives an empty shape, so the caller
 * still has one to attach.
 */
#include "engine/physics/mesh_collider.h"

#include <cstring>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/mesh/mesh_data.h"
#include "engine/physics/collision_shapes.h"

namespace engine {

namespace {
// The result depends on order, so swapping two vertices changes the key.
std::size_t mix(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}
std::size_t bitsOf(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}
}  // namespace

physics_detail::ShapeKey MeshCollider::shapeKey() const {
    physics_detail::ShapeKey key{{static_cast<float>(segments), innerRadius, arcDegrees, convex ? 1.0f : 0.0f,
                                  static_cast<float>(vertices.size()), static_cast<float>(triangles.size())}};
    std::size_t h = std::hash<std::string>{}(mesh);
    // Inline contents are hashed only when buildShape would use them; with a primitive named, the
    // name and settings are enough.
    if (mesh.empty()) {
        for (const auto& v : vertices) h = mix(mix(mix(h, bitsOf(v.x)), bitsOf(v.y)), bitsOf(v.z));
        for (int i : triangles) h = mix(h, static_cast<std::size_t>(i));
    }
    key.hash = h;
    return key;
}

physics_detail::BuiltShape MeshCollider::buildShape(const glm::vec3& scale, bool dynamic) const {
    std::vector<glm::vec3> points;
    std::vector<int> indices;
    if (!mesh.empty()) {
        auto data = mesh::makePrimitive(mesh, {segments, innerRadius, arcDegrees});
        if (!data) {
            log::error("MeshCollider on " + gameObject().path() + ": unknown mesh \"" + mesh + "\", no collision");
            return physics_detail::emptyShape();
        }
        points = std::move(data->positions);
        indices.assign(data->indices.begin(), data->indices.end());
    } else {
        points = vertices;
        indices = triangles;
    }
    // Scale is baked into the points, which is why a scale change needs a new shape.
    for (auto& p : points) p *= scale;
    std::string problem;
    auto built = physics_detail::meshShape(std::move(points), indices, !dynamic && !convex, &problem);
    if (!problem.empty()) log::error("MeshCollider on " + gameObject().path() + ": " + problem + ", no collision");
    return built;
}

}  // namespace engine
