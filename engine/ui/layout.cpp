/*
 * Computes UI rects on demand from the object tree and caches nothing: rectOf() climbs to the
 * nearest canvas, then placeRect() applies each layout on the way back down.
 */
#include "engine/ui/layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"

namespace engine::ui {

ScreenRect placeRect(const GameObject& object, const ScreenRect& parent) {
    const RectLayout* layout = object.transform().rect();
    if (!layout) return parent;  // an object without a rect fills its parent
    glm::vec2 parentSize = parent.size();
    glm::vec2 anchorMin = parent.min + parentSize * layout->anchorMin;
    glm::vec2 anchorMax = parent.min + parentSize * layout->anchorMax;
    // With a parent 1000 wide, anchors 0 and 1 and a sizeDelta of -20 give 980; both anchors at
    // 0.5 leave just sizeDelta.
    glm::vec2 size = (anchorMax - anchorMin) + layout->sizeDelta;
    glm::vec2 pivotPoint = anchorMin + (anchorMax - anchorMin) * layout->pivot + layout->anchoredPosition;
    glm::vec2 scale = glm::vec2(object.transform().localScale());
    // Scaling after pivotPoint is fixed keeps the pivot in place. Children see the scaled parent
    // rect, but their own sizeDelta is not scaled.
    size *= scale;
    ScreenRect out;
    out.min = pivotPoint - size * layout->pivot;
    out.max = out.min + size;
    return out;
}

ScreenRect rectOf(const GameObject& object, glm::vec2 screenSize) {
    const GameObject* parent = object.transform().parent();
    if (object.getComponent<Canvas>()) {
        const Canvas* canvas = object.getComponent<Canvas>();
        if (canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) return {{0.0f, 0.0f}, screenSize};
        const RectLayout* layout = object.transform().rect();
        glm::vec2 size = layout ? layout->sizeDelta : glm::vec2(100.0f);
        // World-space rects are centred on the canvas origin.
        return {-size * 0.5f, size * 0.5f};
    }
    ScreenRect parentRect = parent ? rectOf(*parent, screenSize) : ScreenRect{{0.0f, 0.0f}, screenSize};
    return placeRect(object, parentRect);
}

}  // namespace engine::ui
