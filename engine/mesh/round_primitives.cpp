// Solids of revolution: sphere, cylinder, cone and ring (torus).
#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/primitive_kinds.h"

namespace engine::mesh::detail {

namespace {
// A flat disc at height y facing up (or down), made of a centre fan.
void disc(MeshBuilder& b, int segments, float y, float radius, bool up) {
    const glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
    const std::uint32_t centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
    const auto first = centre + 1;
    // The rim gets segments + 1 vertices, the last at the first one's place, so a + 1 below needs
    // no wrap-around.
    for (int j = 0; j <= segments; ++j) {
        glm::vec3 r = around(kTau * static_cast<float>(j) / static_cast<float>(segments)) * radius;
        b.vertex({r.x, y, r.z}, n, {r.x + 0.5f, r.z + 0.5f});
    }
    for (int j = 0; j < segments; ++j) {
        auto a = first + static_cast<std::uint32_t>(j);
        // Angles grow from +x towards +z, which is clockwise seen from above, so an upward face
        // takes the rim backwards.
        if (up) b.triangle(centre, a + 1, a);
        else b.triangle(centre, a, a + 1);
    }
}
}  // namespace

MeshData makeSphere(int segments) {
    // Pole to pole is half a turn, so half the count keeps cells even: 24 segments give 12 stacks,
    // both in 15 degree steps. At least 2 leaves a row between the poles.
    const int stacks = std::max(2, segments / 2);
    MeshBuilder b;
    b.grid(stacks, segments, [&](int i, int j) {
        float phi = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(stacks);
        float u = static_cast<float>(j) / static_cast<float>(segments);
        glm::vec3 n = around(kTau * u) * std::sin(phi) + glm::vec3(0, std::cos(phi), 0);
        if ((i == 0 || i == stacks) && j < segments) u += 0.5f / static_cast<float>(segments);  // pole: its fan's middle
        return GridVertex{n * 0.5f, n, {u, static_cast<float>(i) / static_cast<float>(stacks)}};
    });
    return b.take();
}

MeshData makeCylinder(int segments) {
    MeshBuilder b;
    // Row 0 is the top: a column step towards +z crossed with a row step down gives +x, so the
    // unflipped sheet faces outwards.
    b.grid(1, segments, [&](int i, int j) {
        float u = static_cast<float>(j) / static_cast<float>(segments);
        glm::vec3 n = around(kTau * u);
        return GridVertex{n * 0.5f + glm::vec3(0, i == 0 ? 0.5f : -0.5f, 0), n, {u, static_cast<float>(i)}};
    });
    // The discs add their own rim vertices because their normals differ from the wall's, which
    // keeps the edge sharp.
    disc(b, segments, 0.5f, 0.5f, true);
    disc(b, segments, -0.5f, 0.5f, false);
    return b.take();
}

MeshData makeCone(int segments) {
    MeshBuilder b;
    // Slope normal of a cone of height 1 and base radius 0.5.
    const float normalUp = 0.5f;
    b.grid(1, segments, [&](int i, int j) {
        float u = static_cast<float>(j) / static_cast<float>(segments);
        if (i == 0) {
            // The tip is shared in position only; its normal follows the middle of its face.
            float mid = j < segments ? u + 0.5f / static_cast<float>(segments) : u;
            glm::vec3 n = glm::normalize(around(kTau * mid) + glm::vec3(0, normalUp, 0));
            return GridVertex{{0, 0.5f, 0}, n, {mid, 0.0f}};
        }
        glm::vec3 r = around(kTau * u);
        // The side runs 0.5 out for 1 down, and (1, 0.5) dot (0.5, -1) is 0, so this sum is
        // perpendicular to it.
        return GridVertex{r * 0.5f + glm::vec3(0, -0.5f, 0), glm::normalize(r + glm::vec3(0, normalUp, 0)), {u, 1.0f}};
    });
    disc(b, segments, -0.5f, 0.5f, false);
    return b.take();
}

MeshData makeRing(int segments, float tubeRadius) {
    const float r = std::clamp(tubeRadius, 0.005f, 0.5f);
    // The outer edge stays at 0.5 whatever the tube. The hole's radius is 0.5 - 2r: 0.3 for r =
    // 0.1, closed at 0.25, and beyond that the tube overlaps itself.
    const float centreLine = 0.5f - r;
    const int tubeSegments = std::max(3, segments / 2);
    MeshBuilder b;
    // Rows start at the outer edge and climb, opposite to the cylinder's downward rows, so the
    // sheet needs flipping to face outwards.
    b.grid(
        tubeSegments, segments,
        [&](int i, int j) {
            float u = static_cast<float>(j) / static_cast<float>(segments);
            float v = static_cast<float>(i) / static_cast<float>(tubeSegments);
            glm::vec3 radial = around(kTau * u);
            float phi = kTau * v;
            glm::vec3 n = radial * std::cos(phi) + glm::vec3(0, std::sin(phi), 0);
            return GridVertex{radial * centreLine + n * r, n, {u, v}};
        },
        true);
    return b.take();
}

}  // namespace engine::mesh::detail
