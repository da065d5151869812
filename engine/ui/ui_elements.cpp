/*
 * Holds the behaviour behind buttons, sliders and scroll views. Sliders and scroll views clamp a
 * value and write it into the RectLayout of the object they refer to, which moves or stretches it.
 * For scroll views, drags and the glide in Update both pass through scrollBy, which turns pixels
 * into normalized positions, and then apply, which places the content.
 */
#include "engine/ui/ui_elements.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/layout.h"

namespace engine::ui {

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

void Slider::setValue(float v) {
    // The bounds are ordered first because std::clamp requires low <= high, and minValue may
    // exceed maxValue.
    value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (GameObject* fill = fillRect.get()) {
        RectLayout& rect = fill->transform().ensureRect();
        rect.anchorMin.x = 0.0f;
        rect.anchorMax.x = normalizedValue();
    }
}

float Slider::normalizedValue() const {
    float span = maxValue - minValue;
    // Reversed ranges work too: from 10 to 0, a value of 4 gives -6 / -10 = 0.6. An empty range
    // gives 0 instead of dividing by zero.
    return span == 0.0f ? 0.0f : std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

glm::vec2 ScrollRect::scrollRange() const {
    GameObject* c = content.get();
    if (!c) return glm::vec2(0.0f);
    glm::vec2 screen = world().screenSize();
    glm::vec2 view = rectOf(gameObject(), screen).size();
    RectLayout* layout = c->transform().rect();
    // Content without a RectLayout counts as viewport-sized, so its range is 0. Content 1500 high
    // in a view of 900 can move 600.
    glm::vec2 size = layout ? placeRect(*c, rectOf(gameObject(), screen)).size() : view;
    return glm::max(size - view, glm::vec2(0.0f));
}

void ScrollRect::setVerticalNormalizedPosition(float v) {
    vertical_ = std::clamp(v, 0.0f, 1.0f);
    apply();
}

void ScrollRect::setHorizontalNormalizedPosition(float h) {
    horizontal_ = std::clamp(h, 0.0f, 1.0f);
    apply();
}

void ScrollRect::scrollBy(glm::vec2 pixels) {
    glm::vec2 range = scrollRange();
    // Dragging up (negative y) shows what lies below: towards 0.
    if (vertical && range.y > 0.0f) vertical_ = std::clamp(vertical_ + pixels.y / range.y, 0.0f, 1.0f);
    // The sign is opposite to the vertical axis because horizontal 0 is the left end: with a range
    // of 600, dragging 60 to the left adds 0.1.
    if (horizontal && range.x > 0.0f) horizontal_ = std::clamp(horizontal_ - pixels.x / range.x, 0.0f, 1.0f);
    apply();
}

void ScrollRect::dragBy(glm::vec2 pixels, float seconds) {
    dragging_ = true;
    scrollBy(pixels);
    // Smoothed over the last frames, so the release carries the finger's recent speed.
    if (seconds > 0.0f) velocity_ = glm::mix(velocity_, pixels / seconds, 0.5f);
}

void ScrollRect::Update() {
    if (dragging_ || velocity_ == glm::vec2(0.0f)) return;
    float dt = time().unscaledDeltaTime();
    glm::vec2 before{horizontal_, vertical_};
    scrollBy(velocity_ * dt);
    // Raising the rate to dt keeps the slowdown independent of frame rate: two steps of half a
    // second multiply to the same 0.135 as one full second.
    velocity_ *= std::pow(decelerationRate, dt);
    // Stops at the ends, and once too slow to see.
    if (glm::vec2(horizontal_, vertical_) == before || glm::length(velocity_) < 10.0f) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::apply() {
    GameObject* c = content.get();
    if (!c) return;
    glm::vec2 range = scrollRange();
    RectLayout& layout = c->transform().ensureRect();
    // The content hangs from the viewport's top left; scrolling moves it up and left.
    layout.anchorMin = {0.0f, 0.0f};
    layout.anchorMax = {horizontal ? 0.0f : 1.0f, 0.0f};
    layout.pivot = {0.0f, 0.0f};
    // With a vertical range of 600, position 1 gives offset 0, 0.75 gives -150 and 0 gives -600,
    // which shows the bottom end.
    layout.anchoredPosition = {horizontal ? -horizontal_ * range.x : 0.0f, vertical ? -(1.0f - vertical_) * range.y : 0.0f};
}

}  // namespace engine::ui
