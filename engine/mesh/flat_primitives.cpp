// Primitives made of flat faces: box, ramp (wedge) and quad.
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/primitive_kinds.h"

namespace engine::mesh::detail {

namespace {
// A face of the unit cube: centre c, outward normal n, in-plane axis v; u = v x n keeps the
// corners counter-clockwise seen from outside.
void cubeFace(MeshBuilder& b, const glm::vec3& n, const glm::vec3& v) {
    const glm::vec3 c = n * 0.5f;
    const glm::vec3 u = glm::cross(v, n) * 0.5f;
    const glm::vec3 h = v * 0.5f;
    b.flatQuad(c - u - h, c + u - h, c + u + h, c - u + h);
}
}  // namespace

MeshData makeBox() {
    MeshBuilder b;
    const glm::vec3 up(0, 1, 0);
    cubeFace(b, {1, 0, 0}, up);
    cubeFace(b, {-1, 0, 0}, up);
    cubeFace(b, {0, 0, 1}, up);
    cubeFace(b, {0, 0, -1}, up);
    cubeFace(b, {0, 1, 0}, {0, 0, -1});
    cubeFace(b, {0, -1, 0}, {0, 0, 1});
    return b.take();
}

MeshData makeRamp() {
    // Bottom corners a b c d (z = -0.5 front, +0.5 back), top edge e f along the back.
    const glm::vec3 a(-0.5f, -0.5f, -0.5f), bb(0.5f, -0.5f, -0.5f), c(0.5f, -0.5f, 0.5f), d(-0.5f, -0.5f, 0.5f);
    const glm::vec3 e(-0.5f, 0.5f, 0.5f), f(0.5f, 0.5f, 0.5f);
    MeshBuilder b;
    b.flatQuad(a, bb, c, d);   // bottom, facing -y
    b.flatQuad(bb, a, e, f);   // slope
    b.flatQuad(d, c, f, e);    // back, facing +z
    b.flatTriangle(a, d, e, {0, 0}, {1, 0}, {1, 1});   // side at -x
    b.flatTriangle(bb, f, c, {0, 0}, {1, 1}, {1, 0});  // side at +x
    return b.take();
}

MeshData makeQuad() {
    MeshBuilder b;
    b.flatQuad({-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f});
    return b.take();
}

}  // namespace engine::mesh::detail
