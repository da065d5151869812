#pragma once
// CPU-side triangle meshes of the primitives the courses are built from. The renderer draws
// them and the physics layer turns them into collision shapes, so both see the same shape.
// Every primitive fits the unit box [-0.5, 0.5]^3 (scaled by its object's transform).
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::mesh {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;   // one per position
    std::vector<glm::vec2> uvs;       // one per position
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
};

struct PrimitiveParams {
    int segments = 24;          // around curved primitives
    float innerRadius = 0.25f;  // "ring": tube radius; "arc" and "funnel": inner radius
    float arcDegrees = 90.0f;   // "arc": sweep
};

// Kinds:
//   "box"       unit cube
//   "sphere"    radius 0.5
//   "cylinder"  radius 0.5, height 1 along y
//   "cone"      base radius 0.5 at y = -0.5, tip at y = 0.5
//   "ramp"      wedge: bottom face full, top slopes from y = -0.5 at z = -0.5 up to y = 0.5 at z = 0.5
//   "ring"      torus in the xz plane: centre line radius 0.5 - innerRadius, tube radius innerRadius
//   "arc"       curved wall: annular sector in xz (outer radius 0.5, inner innerRadius), height 1,
//               sweeping arcDegrees from +x towards +z
//   "funnel"    open bowl: rim radius 0.5 at y = 0.5 narrowing to innerRadius at y = -0.5 (inside faces)
//   "quad"      1x1 plane at y = 0 facing +y
//   "holed_box" unit cube with a round vertical hole of radius innerRadius through its middle
//               (scale it equally in x and z to keep the hole round); segments round up to a
//               multiple of 8
//   "cup"       open cup: a wall of radius 0.5 from y = 0.5 to -0.5 and a bottom, facing inwards
// Returns nullopt for an unknown kind.
std::optional<MeshData> makePrimitive(std::string_view kind, const PrimitiveParams& params = {});
bool isPrimitiveKind(std::string_view kind);

}  // namespace engine::mesh
