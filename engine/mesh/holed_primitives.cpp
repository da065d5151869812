// Shapes with a round hole: the green's tile around a cup and the cup's liner.
#include <algorithm>
#include <cmath>
#include <vector>
#include <glm/gtc/constants.hpp>

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/primitive_kinds.h"

namespace engine::mesh::detail {

namespace {
// Corners and circle points must meet at the diagonals, so the count is a multiple of 8.
int holeSegments(int segments) { return std::max(8, (segments + 7) / 8 * 8); }

// The unit square at height y minus a centred circle of `radius`, facing up or down. Each side
// of the square is fanned from its two corners (each corner sees the half of the side's arc
// nearest to it), so the square's edges carry no vertex but its corners: neighbouring faces of
// a grid meet it without T-junctions.
void squareWithHole(MeshBuilder& b, int segments, float y, float radius, bool up) {
    const glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
    auto uv = [](const glm::vec3& p) { return glm::vec2(p.x + 0.5f, p.z + 0.5f); };
    std::vector<std::uint32_t> circle;
    for (int k = 0; k < segments; ++k) {
        glm::vec3 p = around(kTau * static_cast<float>(k) / static_cast<float>(segments)) * radius + glm::vec3(0, y, 0);
        circle.push_back(b.vertex(p, n, uv(p)));
    }
    std::uint32_t corner[4];
    const glm::vec2 corners[4] = {{0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};  // 45, 135, ... degrees
    for (int c = 0; c < 4; ++c) {
        glm::vec3 p(corners[c].x, y, corners[c].y);
        corner[c] = b.vertex(p, n, uv(p));
    }
    // Outer point first, then the circle by increasing angle: that faces up.
    auto add = [&](std::uint32_t p, std::uint32_t q, std::uint32_t r) {
        if (up) b.triangle(p, q, r);
        else b.triangle(p, r, q);
    };
    const int eighth = segments / 8;
    auto at = [&](int k) { return circle[static_cast<std::size_t>(((k % segments) + segments) % segments)]; };
    for (int c = 0; c < 4; ++c) {
        const int start = eighth * (1 + 2 * c);  // the circle point under this corner
        const int middle = start + eighth;       // under the middle of the side to the next corner
        const std::uint32_t here = corner[c];
        const std::uint32_t next = corner[(c + 1) % 4];
        for (int k = start; k < middle; ++k) add(here, at(k), at(k + 1));
        for (int k = middle; k < middle + eighth; ++k) add(next, at(k), at(k + 1));
        add(here, at(middle), next);
    }
}

// A vertical wall round the axis from y = 0.5 down to -0.5 whose faces look at the axis.
void innerWall(MeshBuilder& b, int segments, float radius) {
    b.grid(
        1, segments,
        [&](int i, int j) {
            float u = static_cast<float>(j) / static_cast<float>(segments);
            glm::vec3 r = around(kTau * u);
            return GridVertex{r * radius + glm::vec3(0, i == 0 ? 0.5f : -0.5f, 0), -r, {u, static_cast<float>(i)}};
        },
        true);
}
}  // namespace

MeshData makeHoledBox(int segments, float holeRadius) {
    const int n = holeSegments(segments);
    const float radius = std::clamp(holeRadius, 0.01f, 0.45f);
    MeshBuilder b;
    squareWithHole(b, n, 0.5f, radius, true);
    squareWithHole(b, n, -0.5f, radius, false);
    for (int side = 0; side < 4; ++side) {
        glm::vec3 out = around(kTau * 0.25f * static_cast<float>(side));
        glm::vec3 along = glm::cross(glm::vec3(0, 1, 0), out) * 0.5f;
        glm::vec3 c = out * 0.5f;
        b.flatQuad(c - along + glm::vec3(0, -0.5f, 0), c + along + glm::vec3(0, -0.5f, 0),
                   c + along + glm::vec3(0, 0.5f, 0), c - along + glm::vec3(0, 0.5f, 0));
    }
    innerWall(b, n, radius);
    return b.take();
}

MeshData makeCup(int segments) {
    const int n = holeSegments(segments);
    MeshBuilder b;
    innerWall(b, n, 0.5f);
    const glm::vec3 up(0, 1, 0);
    const std::uint32_t centre = b.vertex({0, -0.5f, 0}, up, {0.5f, 0.5f});
    for (int k = 0; k <= n; ++k) {
        glm::vec3 r = around(kTau * static_cast<float>(k) / static_cast<float>(n)) * 0.5f;
        b.vertex({r.x, -0.5f, r.z}, up, {r.x + 0.5f, r.z + 0.5f});
    }
    for (int k = 0; k < n; ++k) {
        auto a = centre + 1 + static_cast<std::uint32_t>(k);
        b.triangle(centre, a + 1, a);
    }
    return b.take();
}

}  // namespace engine::mesh::detail
