#pragma once
// Accumulates vertices and triangles for the primitive generators.
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/mesh/mesh_data.h"

namespace engine::mesh::detail {

inline constexpr float kTau = glm::two_pi<float>();
// The point of the unit circle in the ground plane at this angle (radians, from +x toward +z).
inline glm::vec3 around(float angle) { return {std::cos(angle), 0.0f, std::sin(angle)}; }

struct GridVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};
using GridPoint = std::function<GridVertex(int row, int column)>;

class MeshBuilder {
public:
    std::uint32_t vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
        data_.positions.push_back(position);
        data_.normals.push_back(normal);
        data_.uvs.push_back(uv);
        return static_cast<std::uint32_t>(data_.positions.size() - 1);
    }
    // Counter-clockwise as seen from the side the normals face.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        data_.indices.insert(data_.indices.end(), {a, b, c});
    }
    // a-b-c-d counter-clockwise.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // A flat four-cornered face with one normal, corners counter-clockwise, uvs (0,0) (1,0) (1,1) (0,1).
    void flatQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
        glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        quad(vertex(a, n, {0, 0}), vertex(b, n, {1, 0}), vertex(c, n, {1, 1}), vertex(d, n, {0, 1}));
    }
    void flatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec2& uvA,
                      const glm::vec2& uvB, const glm::vec2& uvC) {
        glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        triangle(vertex(a, n, uvA), vertex(b, n, uvB), vertex(c, n, uvC));
    }

    // A (rows+1) x (columns+1) sheet of shared vertices. Unflipped, a row step and a column
    // step span a face whose front is (column step) x (row step); zero-area cells (poles) are dropped.
    void grid(int rows, int columns, const GridPoint& point, bool flip = false);
    void triangleIfArea(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    MeshData take() { return std::move(data_); }

private:
    MeshData data_;
};

}  // namespace engine::mesh::detail
