/*
 * Describes the UI components to the content registry, so that their fields can be set by name.
 * The enum tables supply the names for enum-typed fields, and registerUiComponents then adds each
 * component with its fields. Values that need clamping or a layout update go through the
 * component's setter instead of straight into a field.
 */
#include "engine/ui/ui_registry.h"

#include "engine/content/registry.h"
#include "engine/ui/ui_elements.h"

namespace engine::content {

// The EnumNames specializations must come before registerUiComponents, since a template has to be
// specialized before a use that would instantiate it. Nothing ties a table to its enum, so a new
// enumerator needs its own row.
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
        .MINIGOLF_FIELD(Canvas, renderMode)
        .MINIGOLF_FIELD(Canvas, sortingOrder)
        .MINIGOLF_FIELD(Canvas, unitsPerPixel);
    registry.add<Image>()
        .MINIGOLF_FIELD(Image, color)
        .MINIGOLF_FIELD(Image, raycastTarget)
        .MINIGOLF_FIELD(Image, sprite)
        .MINIGOLF_FIELD(Image, fillMethod)
        .MINIGOLF_FIELD(Image, fillAmount)
        .MINIGOLF_FIELD(Image, preserveAspect);
    // The inherited color is listed again here, as it is for Image. raycastTarget is left out, so
    // registration offers no way to change the false set by Text's constructor.
    registry.add<Text>()
        .MINIGOLF_FIELD(Text, color)
        .MINIGOLF_FIELD(Text, text)
        .MINIGOLF_FIELD(Text, fontSize)
        .MINIGOLF_FIELD(Text, bold)
        .MINIGOLF_FIELD(Text, alignment)
        .MINIGOLF_FIELD(Text, wrap)
        .MINIGOLF_FIELD(Text, outline)
        .MINIGOLF_FIELD(Text, outlineColor);
    registry.add<Button>().MINIGOLF_FIELD(Button, interactable).MINIGOLF_FIELD(Button, onClick);
    // The value property calls setValue, which uses minValue, maxValue and fillRect as they are at
    // that moment. They should be set first: with the default range 0 to 1, a value of 5 is stored
    // as 1, and raising maxValue to 10 afterwards does not bring it back.
    registry.add<Slider>()
        .MINIGOLF_FIELD(Slider, minValue)
        .MINIGOLF_FIELD(Slider, maxValue)
        .MINIGOLF_FIELD(Slider, fillRect)
        .property<float>("value", [](Slider& s, const float& v) { s.setValue(v); });
    // The position property may be set before content: the setter stores the clamped number, apply
    // returns early without content, and Start places it later.
    registry.add<ScrollRect>()
        .MINIGOLF_FIELD(ScrollRect, content)
        .MINIGOLF_FIELD(ScrollRect, vertical)
        .MINIGOLF_FIELD(ScrollRect, horizontal)
        .property<float>("verticalNormalizedPosition",
                         [](ScrollRect& s, const float& v) { s.setVerticalNormalizedPosition(v); });
}

}  // namespace engine::ui
