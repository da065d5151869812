#pragma once
// Pointer hit-testing for the screen-space UI, in the order it is drawn: a press lands on the
// topmost object that catches the pointer (a raycast-target image or text, or a button) and
// goes to the nearest button at or above it; a release over the same button clicks it. A
// press that lands on anything else (a panel, a disabled button) presses nothing below it.
// Also answers which texts and buttons are visible (for the headless protocol) and where a
// finger would press a button found by path or label.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world_system.h"
#include "engine/ui/layout.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class ScrollRect;
class Text;

class UiSystem final : public WorldSystem {
public:
    void frameStart(World& world) override;
    // Buttons clicked by the pointer so far.
    long long clicks() const { return clicks_; }

    // Visible: the object and its canvas are active; screen-space canvases only for buttons.
    static bool visible(const GameObject& object);
    // The outermost active canvases, first drawn first (nested canvases draw with their parent).
    static std::vector<Canvas*> canvasesInDrawOrder(World& world);
    // The topmost object of a screen-space canvas that catches the pointer at a point, or null.
    static GameObject* hitAt(World& world, glm::vec2 point);
    // The interactable button a press at a screen point would press, or null.
    static Button* buttonAt(World& world, glm::vec2 point);
    static std::vector<Button*> visibleButtons(World& world);
    static std::vector<Text*> visibleTexts(World& world);
    // The label of a button: the first visible text in its subtree.
    static std::string labelOf(const Button& button);

    // Where a finger presses a visible, interactable button found by object path or by label:
    // the centre of the part of it on screen (and inside any scroll view around it), when
    // nothing covers that point. None, with the reason, when it cannot be pressed.
    static std::optional<glm::vec2> tapPointOfPath(World& world, const std::string& path, std::string* error);
    static std::optional<glm::vec2> tapPointOfText(World& world, const std::string& label, std::string* error);

private:
    Ref<Button> pressed_;
    // A drag that began inside a scroll view scrolls it once it has moved far enough.
    Ref<ScrollRect> scrolling_;
    glm::vec2 pressAt_{0.0f};
    glm::vec2 lastAt_{0.0f};
    bool dragging_ = false;
    long long clicks_ = 0;
};

}  // namespace engine::ui
