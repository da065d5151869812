/*
 * Centres an item by measuring how far its middle lies from the middle of the view, turning that
 * pixel distance into a share of the scrollable length, and shifting the normalized position by
 * it. Both rectangles are expressed relative to the view's top left corner, so their centres can
 * be subtracted directly.
 */
#include "game/menus/center_scroller_item.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/ui_elements.h"

engine::ui::ScreenRect CenterScrollerItem::TransformBoundsTo(const engine::GameObject& source,
                                                             const engine::GameObject& target) {
    glm::vec2 screen = source.world().screenSize();
    engine::ui::ScreenRect bounds = engine::ui::rectOf(source, screen);
    glm::vec2 origin = engine::ui::rectOf(target, screen).min;
    return {bounds.min - origin, bounds.max - origin};
}

float CenterScrollerItem::NormalizeScrollDistance(const engine::ui::ScrollRect& scrollRect, Axis axis, float distance) {
    const engine::GameObject& view = scrollRect.gameObject();
    engine::ui::ScreenRect viewBounds = TransformBoundsTo(view, view);
    engine::ui::ScreenRect contentBounds{};
    if (const engine::GameObject* content = scrollRect.content.get()) contentBounds = TransformBoundsTo(*content, view);
    int i = axis == Axis::Horizontal ? 0 : 1;
    // With 2000 px of content in an 800 px view, room is 1200, so a distance of 300 gives 0.25.
    // Missing content leaves empty bounds and a negative room, which also ends in 0.
    float room = contentBounds.size()[i] - viewBounds.size()[i];
    // A list that fits its view has nowhere to scroll (and would divide by zero).
    if (room <= 0.0f) return 0.0f;
    return distance / room;
}

void CenterScrollerItem::ScrollToCenter(engine::ui::ScrollRect& scrollRect, const engine::GameObject& target, Axis axis) {
    // Applied before anything is measured, since both centres are read from the layout as it then
    // stands.
    scrollRect.apply();
    const engine::GameObject& view = scrollRect.gameObject();
    glm::vec2 viewCentre = TransformBoundsTo(view, view).center();
    glm::vec2 targetCentre = TransformBoundsTo(target, view).center();
    if (axis == Axis::Vertical) {
        // Screen y grows downwards; the scroll position counts up from the bottom.
        float distance = targetCentre.y - viewCentre.y;
        float now = scrollRect.verticalNormalizedPosition();
        // An item 300 px below the middle, with 1200 px of room, moves the position from 1.0 to
        // 0.75. The clamp stops items near either end at the edge of the list, short of the
        // middle.
        scrollRect.setVerticalNormalizedPosition(std::clamp(now - NormalizeScrollDistance(scrollRect, axis, distance), 0.0f, 1.0f));
    } else {
        // The operands are swapped against the vertical case: an item to the right gives a
        // negative distance, and subtracting it raises the position.
        float distance = viewCentre.x - targetCentre.x;
        float now = scrollRect.horizontalNormalizedPosition();
        scrollRect.setHorizontalNormalizedPosition(
            std::clamp(now - NormalizeScrollDistance(scrollRect, axis, distance), 0.0f, 1.0f));
    }
}
