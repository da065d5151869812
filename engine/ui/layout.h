#pragma once
// Where a UI object lies on the logical screen.
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace engine::ui {

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

// The rect of an object inside a parent rect: anchors, pivot, position and size as in the
// usual editors, then the object's local scale about its pivot.
ScreenRect placeRect(const GameObject& object, const ScreenRect& parent);

// The rect in canvas pixels, walking up to the nearest canvas (whose rect is the screen for
// screen-space canvases, or its own size for world-space ones).
ScreenRect rectOf(const GameObject& object, glm::vec2 screenSize);

}  // namespace engine::ui
