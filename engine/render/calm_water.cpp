#include "engine/render/calm_water.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// The rasterizer takes derivatives over 2x2 pixel blocks; a span this much above the fade's
// end is calm wherever in its block a pixel lies.
constexpr double kMargin = 1.25;
// Pixels tried across a row: the span is smallest near the middle and grows to the sides.
constexpr int kSamplesAcross = 33;

class PlaneRays {
public:
    PlaneRays(const glm::mat4& viewProj, glm::ivec2 size, double height)
        : inverse_(glm::inverse(glm::dmat4(viewProj))), size_(size), height_(height) {}

    // Where the ray through a picture point meets the plane, as its (x, z); false when it does
    // not within the view's depth (above the horizon).
    bool hit(glm::dvec2 pixel, glm::dvec2& where) const {
        const glm::dvec2 ndc = pixel / size_ * 2.0 - 1.0;
        const glm::dvec4 nearPoint = inverse_ * glm::dvec4(ndc, -1.0, 1.0);
        const glm::dvec4 farPoint = inverse_ * glm::dvec4(ndc, 1.0, 1.0);
        if (nearPoint.w == 0.0 || farPoint.w == 0.0) return false;
        const glm::dvec3 a = glm::dvec3(nearPoint) / nearPoint.w;
        const glm::dvec3 b = glm::dvec3(farPoint) / farPoint.w;
        const double dy = b.y - a.y;
        if (std::abs(dy) < 1e-12) return false;
        const double t = (height_ - a.y) / dy;
        if (t < 0.0 || t > 1.0) return false;
        const glm::dvec3 p = a + t * (b - a);
        where = {p.x, p.z};
        return true;
    }

    // Whether every pixel of the row that sees the plane spans at least `need` texels.
    bool rowCalm(int row, double texelsPerUnit, double need) const {
        const double y = row + 0.5;
        for (int i = 0; i < kSamplesAcross; ++i) {
            const double x = 0.5 + (size_.x - 2.0) * i / (kSamplesAcross - 1);
            glm::dvec2 here{0.0};
            glm::dvec2 right{0.0};
            glm::dvec2 up{0.0};
            if (!hit({x, y}, here)) continue;  // sky here
            // A neighbour past the horizon: the span there is as large as it gets.
            if (!hit({x + 1.0, y}, right) || !hit({x, y + 1.0}, up)) continue;
            const glm::dvec2 dx = (right - here) * texelsPerUnit;
            const glm::dvec2 dy = (up - here) * texelsPerUnit;
            // The shader's fwidth: the sum of both derivatives' sizes, per texture axis.
            const double span = std::max(std::abs(dx.x) + std::abs(dy.x), std::abs(dx.y) + std::abs(dy.y));
            if (span < need) return false;
        }
        return true;
    }

private:
    glm::dmat4 inverse_;
    glm::dvec2 size_;
    double height_;
};

}  // namespace

int calmRowsFrom(const glm::mat4& viewProj, glm::ivec2 size, glm::vec3 eye, float height, float texelsPerUnit) {
    if (size.x < 2 || size.y < 1 || texelsPerUnit <= 0.0f || eye.y <= height) return size.y;
    const PlaneRays rays(viewProj, size, height);
    const double need = kCalmSpan * kMargin;
    auto calm = [&](int row) { return rays.rowCalm(row, texelsPerUnit, need); };
    if (!calm(size.y - 1)) return size.y;
    if (calm(0)) return 0;
    // Rippled at `low`, calm at `high`, and the span grows up the picture.
    int low = 0;
    int high = size.y - 1;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (calm(middle) ? high : low) = middle;
    }
    return high;
}

}  // namespace engine::render
