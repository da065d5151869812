#include "engine/ui/ui_elements.h"

#include <algorithm>

namespace engine::ui {

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

void Slider::setValue(float v) {
    value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (GameObject* fill = fillRect.get()) {
        RectLayout& rect = fill->transform().ensureRect();
        rect.anchorMin.x = 0.0f;
        rect.anchorMax.x = normalizedValue();
    }
}

float Slider::normalizedValue() const {
    float span = maxValue - minValue;
    return span == 0.0f ? 0.0f : std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

}  // namespace engine::ui
