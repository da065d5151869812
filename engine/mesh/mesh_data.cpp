/*
 * Turns a primitive's name into a mesh: the segment count is clamped once, then a chain of
 * comparisons passes it and the other parameters to the matching generator. The name check reads a
 * separate table, so a new kind must be added to both the table and the chain.
 */
#include "engine/mesh/mesh_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/mesh/primitive_kinds.h"

namespace engine::mesh {

namespace {
constexpr std::array<std::string_view, 11> kKinds = {"box", "sphere", "cylinder", "cone",      "ramp", "ring",
                                                     "arc", "funnel", "quad",     "holed_box", "cup"};
}

bool isPrimitiveKind(std::string_view kind) {
    return std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end();
}

std::optional<MeshData> makePrimitive(std::string_view kind, const PrimitiveParams& params) {
    using namespace detail;
    const int segments = clampedSegments(params.segments);
    if (kind == "box") return makeBox();
    if (kind == "ramp") return makeRamp();
    if (kind == "quad") return makeQuad();
    if (kind == "sphere") return makeSphere(segments);
    if (kind == "cylinder") return makeCylinder(segments);
    if (kind == "cone") return makeCone(segments);
    if (kind == "ring") return makeRing(segments, params.innerRadius);
    if (kind == "arc") return makeArc(segments, params.innerRadius, params.arcDegrees);
    if (kind == "funnel") return makeFunnel(segments, params.innerRadius);
    if (kind == "holed_box") return makeHoledBox(segments, params.innerRadius);
    if (kind == "cup") return makeCup(segments);
    return std::nullopt;
}

namespace detail {
// Three is the fewest sides that enclose an area, and it keeps the generators' divisions by the
// count off zero: 0 becomes 3, 1000 becomes 256.
int clampedSegments(int segments) { return std::clamp(segments, 3, 256); }
}  // namespace detail

}  // namespace engine::mesh
