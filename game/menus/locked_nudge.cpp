/*
 * Shakes its own object sideways along a fading sine, then puts it back exactly at rest.
 */
#include "game/menus/locked_nudge.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/core/transform.h"

void LockedNudge::Nudge() {
    engine::GameObject* lock = lockImage.get();
    if (!lock || !lock->activeSelf() || seconds <= 0.0f) return;
    // A press during a shake must keep the stored rest position; reading it again would take the
    // swung position and let the badge drift.
    if (!shaking()) rest_ = gameObject().transform().ensureRect().anchoredPosition;
    left_ = seconds;
}

void LockedNudge::Update() {
    if (!shaking()) return;
    left_ -= time().unscaledDeltaTime();
    glm::vec2& at = gameObject().transform().ensureRect().anchoredPosition;
    if (left_ <= 0.0f) {
        left_ = 0.0f;
        at = rest_;
        return;
    }
    float done = 1.0f - left_ / seconds;
    float swing = std::sin(2.0f * std::numbers::pi_v<float> * beats * done) * (1.0f - done);
    at = rest_ + glm::vec2(width * swing, 0.0f);
}
