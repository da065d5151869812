/*
 * Animates a hand that shows the player how to pull back from the ball, with a caption near it.
 * Each LateUpdate first hides both if a canvas covers them, then takes offset, scale and opacity
 * from the running time, picks a direction that keeps clear of the cup, and places hand and
 * caption around the ball's screen position. Screen y grows downward here, so (0, 1) points down.
 */
#include "game/golf/drag_hint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/ui_system.h"

namespace MyApp::Golf {

// Each showing starts at the beginning of the pull.
void DragHint::OnEnable() { shownFor_ = 0.0f; }

DragHint::Pose DragHint::poseAt(float seconds) const {
    // A period of zero or less holds the hand in its starting pose instead of dividing by zero.
    const float phase = period > 0.0f ? std::fmod(seconds, period) / period : 0.0f;
    // Eased out and back: slow at both ends, like a finger pulling and letting go.
    const float wave = 0.5f - 0.5f * std::cos(phase * 6.2831853f);
    // At phase 0 the hand is at below, with scale 1 and opacity 1. At a quarter it is half pulled,
    // with scale 1 + pulse and opacity 0.85; at half it is fully pulled, with scale 1 and opacity
    // 0.7.
    Pose pose;
    pose.offset = below + pull * wave;
    pose.scale = 1.0f + pulse * std::sin(phase * 6.2831853f);
    pose.opacity = 0.7f + 0.3f * (1.0f - wave);
    return pose;
}

glm::vec2 DragHint::PullDirection(glm::vec2 ballOnScreen, glm::vec2 handSize) const {
    const glm::vec2 down{0.0f, 1.0f};
    const engine::GameObject* hole = cup.get();
    const engine::Camera* camera = engine::Camera::main(world());
    if (!hole || !camera) return down;
    const glm::vec2 cupOnScreen = camera->worldToScreenPoint(hole->transform().position());
    const glm::vec2 screen = world().screenSize();
    // Adds the hand's longer side to the full pull, so the check covers the whole picture and not
    // just its near edge.
    const float reach = below + pull + std::max(handSize.x, handSize.y);
    // How near the hand's path, from its nearest point by the ball out to its farthest, comes
    // to the cup; a path off the screen does not count.
    auto clearance = [&](glm::vec2 dir) {
        glm::vec2 from = ballOnScreen + dir * below;
        glm::vec2 end = ballOnScreen + dir * reach;
        // A distance is never negative, so -1 loses to any path that stays on the screen.
        if (end.x < 0.0f || end.y < 0.0f || end.x > screen.x || end.y > screen.y) return -1.0f;
        glm::vec2 along = end - from;
        // Finds the point of the path nearest the cup, clamped to its ends. From (0, 100) to (0,
        // 300) with the cup at (50, 200), t is 0.5, the nearest point is (0, 200) and the
        // clearance 50.
        float t = std::clamp(glm::dot(cupOnScreen - from, along) / glm::dot(along, along), 0.0f, 1.0f);
        return glm::distance(from + along * t, cupOnScreen);
    };
    const float d = 0.7071f;
    glm::vec2 best = down;
    float bestClearance = -1.0f;
    // The order is the preference: the first direction with enough clearance wins, straight down
    // before the diagonals, the sides and up.
    for (glm::vec2 dir : {down, glm::vec2(-d, d), glm::vec2(d, d), glm::vec2(-1.0f, 0.0f), glm::vec2(1.0f, 0.0f),
                          glm::vec2(0.0f, -1.0f)}) {
        float c = clearance(dir);
        if (c >= clearOfCup) return dir;
        if (c > bestClearance) {
            best = dir;
            bestClearance = c;
        }
    }
    // No direction was clear enough, so the one farthest from the cup is taken, or down if every
    // path leaves the screen.
    return best;
}

bool DragHint::Covered() const {
    for (const auto* canvas : engine::ui::UiSystem::canvasesInDrawOrder(world()))
        if (canvas->renderMode == engine::ui::Canvas::RenderMode::ScreenSpaceOverlay &&
            canvas->sortingOrder >= coveredFromOrder && engine::ui::UiSystem::visible(canvas->gameObject()))
            return true;
    return false;
}

void DragHint::LateUpdate() {
    engine::GameObject* target = ball.get();
    engine::GameObject* h = hand.get();
    engine::Camera* camera = engine::Camera::main(world());
    if (!target || !h || !camera) return;
    const bool covered = Covered();
    h->setActive(!covered);
    if (engine::GameObject* text = caption.get()) text->setActive(!covered);
    // shownFor_ stands still while covered, so the motion goes on from where it stopped.
    if (covered) return;
    shownFor_ += static_cast<float>(time().unscaledDeltaTime());
    const Pose pose = poseAt(shownFor_);
    const glm::vec2 at = camera->worldToScreenPoint(target->transform().position());
    engine::RectLayout& rect = h->transform().ensureRect();
    const glm::vec2 size = rect.sizeDelta;
    const glm::vec2 dir = PullDirection(at, size);
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    // An exact comparison works because PullDirection returns this very value for down. The offset
    // then runs to the hand's top edge; in other directions the pivot is the centre, so half the
    // longer side is added to keep the picture off the ball.
    if (dir == glm::vec2(0.0f, 1.0f)) {
        rect.pivot = {0.5f, 0.0f};
        rect.anchoredPosition = at + glm::vec2(0.0f, pose.offset);
    } else {
        rect.pivot = {0.5f, 0.5f};
        rect.anchoredPosition = at + dir * (pose.offset + 0.5f * std::max(size.x, size.y));
    }
    h->transform().setLocalScale(glm::vec3(pose.scale, pose.scale, 1.0f));
    fade(*h, pose.opacity);
    if (engine::GameObject* text = caption.get()) placeCaption(*text, at, dir, size);
}

void DragHint::placeCaption(engine::GameObject& text, glm::vec2 ballOnScreen, glm::vec2 dir, glm::vec2 handSize) {
    engine::RectLayout& rect = text.transform().ensureRect();
    const float height = rect.sizeDelta.y;
    const float screenHeight = world().screenSize().y;
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    // Under the hand's farthest reach, or over the ball when that would run into the bottom
    // row of buttons.
    float top = ballOnScreen.y + std::max(0.0f, dir.y) * (below + pull) + handSize.y + 20.0f;
    // On a screen 1000 high with bottomClear 200 and a caption 60 high, a top beyond 740 moves it
    // over the ball: for a ball at 700 the top becomes 530, leaving 110 between caption and ball.
    if (top + height > screenHeight - bottomClear) top = ballOnScreen.y - 110.0f - height;
    rect.anchoredPosition = {0.0f, top};
}

void DragHint::fade(engine::GameObject& object, float opacity) {
    if (auto* image = object.getComponent<engine::ui::Image>()) {
        // Keeps the alpha from the first time an image is seen. Multiplying the current alpha
        // instead would fade the image further with each frame, as 0.7 of 0.7 is 0.49.
        auto [it, fresh] = baseAlpha_.try_emplace(image, image->color.a);
        image->color.a = it->second * opacity;
    }
    // Children are faded too, each from its own stored alpha.
    for (engine::GameObject* child : object.transform().children()) fade(*child, opacity);
}

}  // namespace MyApp::Golf
