/*
 * Turns vertex and index lists into Bullet shapes bundled with the storage they point into.
 * meshShape rejects bad input first, then copies the vertices while measuring their bounds, and
 * ends in either a convex hull or a triangle tree. The hull keeps its own points, while the tree
 * goes on reading the arrays held in the same BuiltShape. Rejected input gives emptyShape, so the
 * result holds a shape either way.
 */
#include "engine/physics/collision_shapes.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/bullet_math.h"

namespace engine::physics_detail {

BuiltShape::BuiltShape() = default;
// Moving a vector hands over its heap buffer, so the raw pointers Bullet holds into vertices and
// indices stay valid in the new owner.
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;
// Default destruction runs in reverse declaration order and would free shape last, after the
// arrays it reads.
BuiltShape::~BuiltShape() {
    // The mesh shape refers to the triangle arrays: it goes first.
    shape.reset();
    triangles.reset();
}

namespace {
constexpr float kMeshMargin = 0.01f;
}  // namespace

// A tenth of the half extent, within limits: 0.1 gives 0.01, 0.5 is capped at 0.04, and a flat
// shape with 0 still gets 0.0001.
float marginFor(float smallestHalfExtent) {
    constexpr float kBulletMargin = 0.04f;
    return std::clamp(smallestHalfExtent * 0.1f, 1e-4f, kBulletMargin);
}

BuiltShape emptyShape() {
    BuiltShape built;
    built.shape = std::make_unique<btEmptyShape>();
    return built;
}

BuiltShape meshShape(std::vector<glm::vec3> vertices, const std::vector<int>& indices, bool concave,
                     std::string* problem) {
    auto fail = [&](const std::string& why) {
        if (problem) *problem = why;
        return emptyShape();
    };
    if (vertices.empty() || indices.empty()) return fail("no triangles");
    if (indices.size() % 3 != 0) return fail("triangle index count is not a multiple of 3");
    if (indices.size() / 3 > kMaxMeshTriangles)
        return fail(std::to_string(indices.size() / 3) + " triangles, more than the " +
                    std::to_string(kMaxMeshTriangles) + " a mesh can hold");
    for (int i : indices)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) return fail("triangle index out of range");
    for (const auto& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return fail("vertex is not finite");

    BuiltShape built;
    built.vertices.reserve(vertices.size());
    glm::vec3 lo(vertices.front()), hi(vertices.front());
    for (const auto& v : vertices) {
        built.vertices.push_back(toBt(v));
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    if (!concave) {
        // The stride is a whole btVector3, which steps over its unused fourth float. Bullet copies
        // the points here, which is why the vertices can be cleared below.
        auto hull = std::make_unique<btConvexHullShape>(&built.vertices[0].x(), static_cast<int>(built.vertices.size()),
                                                        static_cast<int>(sizeof(btVector3)));
        hull->optimizeConvexHull();
        glm::vec3 half = (hi - lo) * 0.5f;
        hull->setMargin(marginFor(std::min({half.x, half.y, half.z})));
        built.shape = std::move(hull);
        built.vertices.clear();
        return built;
    }
    // Bullet's vertex array stores pointers only, so the indices must live in the bundle and not
    // in the caller's vector.
    built.indices = indices;
    built.triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(built.indices.size() / 3), built.indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(built.vertices.size()), built.vertices[0].m_floats, static_cast<int>(sizeof(btVector3)));
    auto mesh = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true);
    // Without a margin a ball resting exactly on a flat mesh has bounds that only touch the
    // triangles' and now and then finds no contact at all, dropping for a step. Spheres rest
    // on the true surface regardless; other shapes float this much above it.
    mesh->setMargin(kMeshMargin);
    built.edgeInfo = std::make_unique<btTriangleInfoMap>();
    // The mesh keeps a raw pointer to this map, so the map has to travel in the same BuiltShape.
    btGenerateInternalEdgeInfo(mesh.get(), built.edgeInfo.get());
    built.shape = std::move(mesh);
    built.concave = true;
    return built;
}

}  // namespace engine::physics_detail
