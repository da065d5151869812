#pragma once
// Scrolls a scroll view so that a given item sits in the middle of it.
#include "engine/ui/layout.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
}
}  // namespace engine

class CenterScrollerItem {
public:
    enum class Axis { Horizontal, Vertical };

    static void ScrollToCenter(engine::ui::ScrollRect& scrollRect, const engine::GameObject& target, Axis axis);
    // The change of normalized position that moves the content by `distance` px (up or right
    // positive); 0 when the content is no larger than the view and cannot move.
    static float NormalizeScrollDistance(const engine::ui::ScrollRect& scrollRect, Axis axis, float distance);
    // The bounds of `source` in the local space of `target` (origin at its top left).
    static engine::ui::ScreenRect TransformBoundsTo(const engine::GameObject& source, const engine::GameObject& target);
};
