/*
 * Maps between drawable pixels and the logical screen with one uniform scale and a centring
 * offset. The constructor derives both; toDrawable applies them, toLogical inverts them, and
 * windowToLogical first rescales window coordinates to drawable pixels.
 */
#include "engine/graphics/screen_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::graphics {

Rect Rect::intersect(const Rect& other) const {
    glm::vec2 lo = glm::max(min, other.min);
    glm::vec2 hi = glm::min(max, other.max);
    // Rects that do not overlap give an empty one at lo, not an inverted one.
    return {lo, glm::max(hi, lo)};
}

glm::vec2 ScreenLayout::logicalSizeFor(glm::ivec2 drawableSize) {
    if (drawableSize.x <= 0 || drawableSize.y <= 0) return kLogicalSize;
    float aspect = std::max(static_cast<float>(drawableSize.x) / static_cast<float>(drawableSize.y), kTallestAspect);
    // A 1170x2532 drawable gives 2337; 1920x1080 would give 608, so the 1920 minimum applies.
    float height = std::round(kLogicalSize.x / aspect);
    return {kLogicalSize.x, std::max(height, kLogicalSize.y)};
}

ScreenLayout::ScreenLayout(glm::ivec2 drawableSize, glm::vec2 logicalSize)
    : logical_(glm::max(logicalSize, glm::vec2(1.0f))), drawable_(glm::max(drawableSize, glm::ivec2(0))) {
    // The tighter axis sets the scale: 1080x1920 in a 1920x1080 drawable gives 0.5625, a 608x1080
    // viewport and origin (656, 0).
    scale_ = std::min(static_cast<float>(drawable_.x) / logical_.x, static_cast<float>(drawable_.y) / logical_.y);
    viewport_ = {static_cast<int>(std::lround(logical_.x * scale_)), static_cast<int>(std::lround(logical_.y * scale_))};
    viewport_ = glm::min(viewport_, drawable_);
    origin_ = (drawable_ - viewport_) / 2;
}

glm::vec2 ScreenLayout::toDrawable(glm::vec2 logical) const { return glm::vec2(origin_) + logical * scale_; }

glm::vec2 ScreenLayout::toLogical(glm::vec2 drawablePixel) const {
    // A drawable with a zero side has scale 0, which cannot be divided by.
    if (scale_ <= 0.0f) return {0.0f, 0.0f};
    return (drawablePixel - glm::vec2(origin_)) / scale_;
}

glm::vec2 ScreenLayout::windowToLogical(glm::vec2 windowPoint, glm::ivec2 windowSize) const {
    glm::vec2 ratio{1.0f};
    if (windowSize.x > 0 && windowSize.y > 0) ratio = glm::vec2(drawable_) / glm::vec2(windowSize);
    return toLogical(windowPoint * ratio);
}

}  // namespace engine::graphics
