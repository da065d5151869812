#include "game/golf/drag_hint.h"

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/ui/ui_elements.h"

namespace MyApp::Golf {

void DragHint::OnEnable() { shownFor_ = 0.0f; }

DragHint::Pose DragHint::poseAt(float seconds) const {
    const float phase = period > 0.0f ? std::fmod(seconds, period) / period : 0.0f;
    // Eased out and back: slow at both ends, like a finger pulling and letting go.
    const float wave = 0.5f - 0.5f * std::cos(phase * 6.2831853f);
    Pose pose;
    pose.offset = below + pull * wave;
    pose.scale = 1.0f + pulse * std::sin(phase * 6.2831853f);
    pose.opacity = 0.7f + 0.3f * (1.0f - wave);
    return pose;
}

void DragHint::LateUpdate() {
    engine::GameObject* target = ball.get();
    engine::GameObject* h = hand.get();
    engine::Camera* camera = engine::Camera::main(world());
    if (!target || !h || !camera) return;
    shownFor_ += static_cast<float>(time().unscaledDeltaTime());
    const Pose pose = poseAt(shownFor_);
    const glm::vec2 at = camera->worldToScreenPoint(target->transform().position());
    engine::RectLayout& rect = h->transform().ensureRect();
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.anchoredPosition = at + glm::vec2(0.0f, pose.offset);
    h->transform().setLocalScale(glm::vec3(pose.scale, pose.scale, 1.0f));
    fade(*h, pose.opacity);
}

void DragHint::fade(engine::GameObject& object, float opacity) {
    if (auto* image = object.getComponent<engine::ui::Image>()) {
        auto [it, fresh] = baseAlpha_.try_emplace(image, image->color.a);
        image->color.a = it->second * opacity;
    }
    for (engine::GameObject* child : object.transform().children()) fade(*child, opacity);
}

}  // namespace MyApp::Golf
