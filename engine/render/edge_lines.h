#pragma once
// Joins line segments that lie on one straight line and touch or overlap into one: the walls
// and slabs of a course are rows of boxes whose edges run on along each other, and every line
// drawn costs the rasterizer about as much as a small triangle.
#include <glm/glm.hpp>
#include <vector>

namespace engine::render {

// `lines` holds pairs of end points; the result replaces them (order not kept). `tolerance`
// is in world units: how far apart two lines may lie, or two segments' ends, and still join.
void joinCollinearLines(std::vector<glm::vec3>& lines, float tolerance = 1e-3f);

}  // namespace engine::render
