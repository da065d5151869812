/*
 * Describes the UI components to the content registry: enum names first, then each component's
 * fields by name. Plain members are bound by pointer, while values with side effects go through
 * their setters.
 */
#include "engine/ui/ui_registry.h"

#include "engine/content/registry.h"
#include "engine/ui/ui_elements.h"

namespace engine::content {

// A specialization must be declared before the first use that would instantiate the general
// template, so the name tables stand above registerUiComponents().
template <>
struct EnumNames<ui::Canvas::RenderMode> {
    static constexpr std::pair<const char*, ui::Canvas::RenderMode> values[] = {
        {"ScreenSpaceOverlay", ui::Canvas::RenderMode::ScreenSpaceOverlay},
        {"WorldSpace", ui::Canvas::RenderMode::WorldSpace}};
};
template <>
struct EnumNames<ui::Image::FillMethod> {
    static constexpr std::pair<const char*, ui::Image::FillMethod> values[] = {
        {"None", ui::Image::FillMethod::None},
        {"Horizontal", ui::Image::FillMethod::Horizontal},
        {"Vertical", ui::Image::FillMethod::Vertical},
        {"Radial360", ui::Image::FillMethod::Radial360}};
};
template <>
struct EnumNames<ui::Text::Alignment> {
    using A = ui::Text::Alignment;
    static constexpr std::pair<const char*, A> values[] = {
        {"UpperLeft", A::UpperLeft},     {"UpperCenter", A::UpperCenter}, {"UpperRight", A::UpperRight},
        {"MiddleLeft", A::MiddleLeft},   {"MiddleCenter", A::MiddleCenter}, {"MiddleRight", A::MiddleRight},
        {"LowerLeft", A::LowerLeft},     {"LowerCenter", A::LowerCenter}, {"LowerRight", A::LowerRight}};
};

}  // namespace engine::content

namespace engine::ui {

void registerUiComponents(content::ComponentRegistry& registry) {
    registry.add<Canvas>()
        .field("renderMode", &Canvas::renderMode)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("unitsPerPixel", &Canvas::unitsPerPixel);
    registry.add<Image>()
        .field("color", &Image::color)
        .field("raycastTarget", &Image::raycastTarget)
        .field("sprite", &Image::sprite)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount)
        .field("preserveAspect", &Image::preserveAspect);
    // raycastTarget is not in this list, unlike Image's, so these bindings leave the false set by
    // Text's constructor alone.
    registry.add<Text>()
        .field("color", &Text::color)
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("bold", &Text::bold)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("outline", &Text::outline)
        .field("outlineColor", &Text::outlineColor);
    registry.add<Button>().field("interactable", &Button::interactable).field("onClick", &Button::onClick);
    // setValue() clamps and moves the fill at once, so the range and fillRect must be in place
    // before value is applied. With the default range of 0 to 1, a value of 5 becomes 1, and
    // raising maxValue to 10 later does not bring it back.
    registry.add<Slider>()
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("fillRect", &Slider::fillRect)
        .property<float>("value", [](Slider& s, const float& v) { s.setValue(v); });
    // The setter lays out the content right away, or just stores the position if content is still
    // null; Start() then applies it.
    registry.add<ScrollRect>()
        .field("content", &ScrollRect::content)
        .field("vertical", &ScrollRect::vertical)
        .field("horizontal", &ScrollRect::horizontal)
        .property<float>("verticalNormalizedPosition",
                         [](ScrollRect& s, const float& v) { s.setVerticalNormalizedPosition(v); });
}

}  // namespace engine::ui
