#pragma once
// The logical portrait screen fitted into a window of any shape: scaled to fit and centred,
// with bars on the long sides. The screen is 1080 wide and at least 1920 tall; a window taller
// than 9:16 (most phones) gets a taller logical screen instead of bars, up to 9:22. The 3D view
// and the UI both live in this rect.
#include <glm/glm.hpp>

namespace engine::graphics {

// A rectangle on the logical screen, y down (the same shape as the UI's rects).
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    Rect intersect(const Rect& other) const;
};

class ScreenLayout {
public:
    static constexpr glm::vec2 kLogicalSize{1080.0f, 1920.0f};
    static constexpr float kTallestAspect = 9.0f / 22.0f;  // width over height

    // The logical screen a drawable of this size shows: 1080x1920, or as much taller as the
    // drawable's shape asks, within kTallestAspect.
    static glm::vec2 logicalSizeFor(glm::ivec2 drawableSize);

    ScreenLayout() = default;
    ScreenLayout(glm::ivec2 drawableSize, glm::vec2 logicalSize = kLogicalSize);

    glm::vec2 logicalSize() const { return logical_; }
    glm::ivec2 drawableSize() const { return drawable_; }
    float scale() const { return scale_; }  // drawable pixels per logical pixel
    // The letterboxed area in drawable pixels, origin top left.
    glm::ivec2 viewportOrigin() const { return origin_; }
    glm::ivec2 viewportSize() const { return viewport_; }

    glm::vec2 toDrawable(glm::vec2 logical) const;
    glm::vec2 toLogical(glm::vec2 drawablePixel) const;
    // A window point (in window coordinates, as pointer events report them) to logical pixels,
    // accounting for high-DPI windows whose drawable is larger than the window.
    glm::vec2 windowToLogical(glm::vec2 windowPoint, glm::ivec2 windowSize) const;

private:
    glm::vec2 logical_ = kLogicalSize;
    glm::ivec2 drawable_{0, 0};
    float scale_ = 1.0f;
    glm::ivec2 origin_{0, 0};
    glm::ivec2 viewport_{0, 0};
};

}  // namespace engine::graphics
