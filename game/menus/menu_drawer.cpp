#include "game/menus/menu_drawer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"

void MenuDrawer::OpenCloseDrawer() {
    if (!moveTransform || timeOut > 0.0f) return;
    currentPos = shouldOpen ? startPos : endPos;
    timeOut = 1.0f;
    shouldOpen = !shouldOpen;
}

void MenuDrawer::Update() {
    engine::GameObject* panel = moveTransform.get();
    if (!panel || timeOut <= 0.0f) return;
    float dt = time().deltaTime();
    timeOut -= dt;
    glm::vec2& at = panel->transform().ensureRect().anchoredPosition;
    at += (glm::vec2(currentPos) - at) * std::clamp(moveSpeed * dt, 0.0f, 1.0f);
    // The easing alone stops short (an eighth of the way at the default speed): a drawer left
    // half open clips its buttons at the edge, a closed one leaves a strip of itself showing.
    if (timeOut <= 0.0f) at = glm::vec2(currentPos);
}
