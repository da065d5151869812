#pragma once
// Retained UI elements. Layout is in logical screen pixels with the origin at the top left
// and y growing downwards; each UI object's RectLayout places it inside its parent's rect.
// Screen-space canvases cover the whole logical screen; a world-space canvas is placed by its
// transform in the 3D scene (the force slider at the ball).
#include <glm/glm.hpp>
#include <string>

#include "engine/content/content_event.h"
#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine::ui {

class Canvas : public Component {
    MINIGOLF_COMPONENT(Canvas)
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;           // higher draws on top
    float unitsPerPixel = 0.01f;    // world-space canvases: world size of one canvas pixel
    Ref<Camera> worldCamera;        // world-space canvases: the camera they face (else the main one)
};

// Anything drawn: colour and whether it catches the pointer.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
};

class Image : public Graphic {
    MINIGOLF_COMPONENT(Image)
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    std::string sprite;  // a generated sprite: "" (plain), "rounded", "circle", "ring", "padlock", ...
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
};

class Text : public Graphic {
    MINIGOLF_COMPONENT(Text)
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    std::string text;
    float fontSize = 48.0f;
    bool bold = false;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    bool outline = false;  // a dark outline so titles read over the 3D scene
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.6f};
    Text() { raycastTarget = false; }
};

class Button : public Component {
    MINIGOLF_COMPONENT(Button)
public:
    bool interactable = true;
    content::ContentEvent onClick;
    bool pressed() const { return pressed_; }
    // Presses it as a tap would: nothing happens when it is not interactable or not active.
    bool Click();

private:
    friend class UiSystem;
    bool pressed_ = false;
};

// A horizontal bar whose fill object stretches with the value.
class Slider : public Component {
    MINIGOLF_COMPONENT(Slider)
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Ref<GameObject> fillRect;

    float value() const { return value_; }
    void setValue(float v);
    float normalizedValue() const;

private:
    float value_ = 0.0f;
};

// A viewport that shows part of a taller (or wider) content object and scrolls it; what lies
// outside the viewport is clipped. Normalized positions run 0..1, vertical 1 at the top.
class ScrollRect : public Component {
    MINIGOLF_COMPONENT(ScrollRect)
public:
    Ref<GameObject> content;
    bool vertical = true;
    bool horizontal = false;

    float verticalNormalizedPosition() const { return vertical_; }
    float horizontalNormalizedPosition() const { return horizontal_; }
    void setVerticalNormalizedPosition(float v);
    void setHorizontalNormalizedPosition(float h);
    float decelerationRate = 0.135f;  // share of a fling's speed left after one second
    // Moves the content by a drag of this many screen pixels.
    void scrollBy(glm::vec2 pixels);
    // A finger's drag: each frame's move while held, then the release, which lets the content
    // glide on at the finger's speed and slow down; a new press stops it.
    void dragBy(glm::vec2 pixels, float seconds);
    void endDrag() { dragging_ = false; }
    void stopMovement() { velocity_ = glm::vec2(0.0f); }
    glm::vec2 velocity() const { return velocity_; }  // px/s of the glide
    // How far the content can move, in screen pixels.
    glm::vec2 scrollRange() const;

    void Start() override { apply(); }
    void Update() override;
    // Places the content for the current positions (done by every change; callers that
    // measure the content before the view's first frame call it first).
    void apply();

private:
    float vertical_ = 1.0f;
    float horizontal_ = 0.0f;
    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
};

}  // namespace engine::ui
