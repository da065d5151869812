/*
 * Turns a function of row and column into an indexed triangle sheet, adding all the vertices first
 * and then up to two triangles per cell.
 */
#include "engine/mesh/mesh_builder.h"

namespace engine::mesh::detail {

void MeshBuilder::grid(int rows, int columns, const GridPoint& point, bool flip) {
    // Indices start after the vertices already present, so one builder can hold several surfaces.
    const auto first = static_cast<std::uint32_t>(data_.positions.size());
    for (int i = 0; i <= rows; ++i)
        for (int j = 0; j <= columns; ++j) {
            GridVertex v = point(i, j);
            vertex(v.position, v.normal, v.uv);
        }
    auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(i * (columns + 1) + j); };
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            if (flip) {
                triangleIfArea(a, b, c);
                triangleIfArea(a, c, d);
            } else {
                triangleIfArea(a, d, c);
                triangleIfArea(a, c, b);
            }
        }
}

void MeshBuilder::triangleIfArea(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& p = data_.positions;
    glm::vec3 n = glm::cross(p[b] - p[a], p[c] - p[a]);
    // The cross product is twice the triangle's area long, so areas below about 5e-8 are skipped;
    // their vertices stay.
    if (glm::dot(n, n) > 1e-14f) triangle(a, b, c);
}

}  // namespace engine::mesh::detail
