#pragma once
namespace engine::content {
class ComponentRegistry;
}

namespace engine::ui {
// Canvas ("renderMode", "sortingOrder", "unitsPerPixel"), Image ("color", "raycastTarget",
// "sprite", "fillMethod", "fillAmount", "preserveAspect"), Text ("text", "fontSize", "bold",
// "alignment", "wrap", "outline", "outlineColor", "color"), Button ("interactable", "onClick"),
// Slider ("minValue", "maxValue", "value", "fillRect"), ScrollRect ("content", "vertical",
// "horizontal", "verticalNormalizedPosition").
void registerUiComponents(content::ComponentRegistry& registry);
}  // namespace engine::ui
