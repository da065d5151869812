#pragma once
// Pointer hit-testing for buttons: a press on a button's rect marks it pressed, a release over
// the same button clicks it. Also answers which texts and buttons are visible (for the
// headless protocol) and taps buttons by path or label.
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
class ScrollRect;
class Text;

class UiSystem final : public WorldSystem {
public:
    void frameStart(World& world) override;

    // Visible: the object and its canvas are active; screen-space canvases only for buttons.
    static bool visible(const GameObject& object);
    // The topmost interactable button under a screen point, or null.
    static Button* buttonAt(World& world, glm::vec2 point);
    static std::vector<Button*> visibleButtons(World& world);
    static std::vector<Text*> visibleTexts(World& world);
    // The label of a button: the first visible text in its subtree.
    static std::string labelOf(const Button& button);

    // Presses a visible, interactable button by object path or by label; false when none.
    static bool tapPath(World& world, const std::string& path, std::string* error);
    static bool tapText(World& world, const std::string& label, std::string* error);

private:
    Ref<Button> pressed_;
    // A drag that began inside a scroll view scrolls it once it has moved far enough.
    Ref<ScrollRect> scrolling_;
    glm::vec2 pressAt_{0.0f};
    glm::vec2 lastAt_{0.0f};
    bool dragging_ = false;
};

}  // namespace engine::ui
