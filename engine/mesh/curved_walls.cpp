// Course pieces with curved walls: the arc (a bent wall segment) and the funnel (an open bowl).
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/primitive_kinds.h"

namespace engine::mesh::detail {

MeshData makeArc(int segments, float innerRadius, float arcDegrees) {
    const float inner = std::clamp(innerRadius, 0.0f, 0.49f);
    const float sweep = glm::radians(std::clamp(arcDegrees, 1.0f, 360.0f));
    // Keep the circle's tessellation density over the part that is swept.
    const int steps = std::max(2, static_cast<int>(std::ceil(static_cast<float>(segments) * sweep / glm::two_pi<float>())));
    auto angle = [&](int j) { return sweep * static_cast<float>(j) / static_cast<float>(steps); };
    auto u = [&](int j) { return static_cast<float>(j) / static_cast<float>(steps); };
    auto wall = [&](float radius, bool outward) {
        return [=](int i, int j) {
            glm::vec3 r = around(angle(j));
            return GridVertex{r * radius + glm::vec3(0, i == 0 ? 0.5f : -0.5f, 0), outward ? r : -r,
                              {u(j), static_cast<float>(i)}};
        };
    };
    auto flat = [&](float y) {
        // Row 0 on the inner edge, row 1 on the outer edge.
        return [=](int i, int j) {
            glm::vec3 p = around(angle(j)) * (i == 0 ? inner : 0.5f);
            return GridVertex{{p.x, y, p.z}, {0, y > 0 ? 1.0f : -1.0f, 0}, {p.x + 0.5f, p.z + 0.5f}};
        };
    };

    MeshBuilder b;
    b.grid(1, steps, wall(0.5f, true));
    if (inner > 0.0f) b.grid(1, steps, wall(inner, false), true);
    b.grid(1, steps, flat(0.5f));
    b.grid(1, steps, flat(-0.5f), true);
    if (sweep >= glm::two_pi<float>() - 1e-4f) return b.take();  // a full circle has no ends
    // End caps, facing away from the sweep.
    const glm::vec3 lo(0, -0.5f, 0), hi(0, 0.5f, 0);
    glm::vec3 s0 = around(0.0f), s1 = around(sweep);
    b.flatQuad(s0 * inner + lo, s0 * inner + hi, s0 * 0.5f + hi, s0 * 0.5f + lo);
    b.flatQuad(s1 * inner + lo, s1 * 0.5f + lo, s1 * 0.5f + hi, s1 * inner + hi);
    return b.take();
}

MeshData makeFunnel(int segments, float innerRadius) {
    const float bottom = std::clamp(innerRadius, 0.0f, 0.49f);
    // The faces look inwards and up, towards the ball rolling down inside.
    const float normalUp = 0.5f - bottom;
    MeshBuilder b;
    b.grid(
        1, segments,
        [&](int i, int j) {
            float u = static_cast<float>(j) / static_cast<float>(segments);
            glm::vec3 r = around(glm::two_pi<float>() * u);
            glm::vec3 n = glm::normalize(-r + glm::vec3(0, normalUp, 0));
            glm::vec3 p = i == 0 ? r * 0.5f + glm::vec3(0, 0.5f, 0) : r * bottom + glm::vec3(0, -0.5f, 0);
            return GridVertex{p, n, {u, static_cast<float>(i)}};
        },
        true);
    return b.take();
}

}  // namespace engine::mesh::detail
