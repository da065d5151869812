#pragma once
// One generator per primitive kind; makePrimitive picks among them by name.
#include "engine/mesh/mesh_data.h"

namespace engine::mesh::detail {

// Tessellation is clamped so content cannot ask for degenerate or enormous meshes.
int clampedSegments(int segments);

MeshData makeBox();
MeshData makeRamp();
MeshData makeQuad();
MeshData makeSphere(int segments);
MeshData makeCylinder(int segments);
MeshData makeCone(int segments);
MeshData makeRing(int segments, float tubeRadius);
MeshData makeArc(int segments, float innerRadius, float arcDegrees);
MeshData makeFunnel(int segments, float innerRadius);
MeshData makeHoledBox(int segments, float holeRadius);
MeshData makeCup(int segments);

}  // namespace engine::mesh::detail
