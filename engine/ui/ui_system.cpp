#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/ui_elements.h"

namespace engine::ui {
namespace {

const Canvas* canvasOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->transform().parent())
        if (auto* canvas = o->getComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) return canvas;
    return nullptr;
}

bool onScreenCanvas(const GameObject& object) {
    const Canvas* canvas = canvasOf(object);
    return canvas && canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay;
}

// Draw order: canvases by sorting order, then creation order within; later is on top.
int sortKey(const GameObject& object) {
    const Canvas* canvas = canvasOf(object);
    return canvas ? canvas->sortingOrder : 0;
}

}  // namespace

bool UiSystem::visible(const GameObject& object) { return object.activeInHierarchy() && canvasOf(object); }

std::vector<Button*> UiSystem::visibleButtons(World& world) {
    std::vector<Button*> out;
    for (auto* b : world.findObjectsOfType<Button>())
        if (onScreenCanvas(b->gameObject())) out.push_back(b);
    std::stable_sort(out.begin(), out.end(),
                     [](Button* a, Button* b) { return sortKey(a->gameObject()) < sortKey(b->gameObject()); });
    return out;
}

std::vector<Text*> UiSystem::visibleTexts(World& world) {
    std::vector<Text*> out;
    for (auto* t : world.findObjectsOfType<Text>())
        if (visible(t->gameObject()) && !t->text.empty()) out.push_back(t);
    return out;
}

Button* UiSystem::buttonAt(World& world, glm::vec2 point) {
    auto buttons = visibleButtons(world);
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        if ((*it)->interactable && rectOf((*it)->gameObject(), world.screenSize()).contains(point)) return *it;
    return nullptr;
}

std::string UiSystem::labelOf(const Button& button) {
    if (auto* text = const_cast<GameObject&>(button.gameObject()).getComponentInChildren<Text>()) return text->text;
    return {};
}

void UiSystem::frameStart(World& world) {
    constexpr float kDragStart = 24.0f;  // logical pixels before a press becomes a scroll
    Input& input = world.input();
    glm::vec2 at = input.pointerPosition();
    if (input.pointerDown()) {
        if (Button* b = buttonAt(world, at)) {
            b->pressed_ = true;
            pressed_ = b;
        }
        scrolling_.reset();
        dragging_ = false;
        auto views = world.findObjectsOfType<ScrollRect>();
        for (auto it = views.rbegin(); it != views.rend(); ++it)
            if (visible((*it)->gameObject()) && rectOf((*it)->gameObject(), world.screenSize()).contains(at)) {
                scrolling_ = *it;
                scrolling_->stopMovement();  // a finger on a gliding list holds it
                break;
            }
        pressAt_ = lastAt_ = at;
    }
    if (input.pointerHeld() && scrolling_) {
        if (!dragging_ && glm::distance(at, pressAt_) > kDragStart) {
            dragging_ = true;
            if (Button* b = pressed_.get()) b->pressed_ = false;  // a scroll is not a click
            pressed_.reset();
        }
        if (dragging_) scrolling_->dragBy(at - lastAt_, world.time().unscaledDeltaTime());
        lastAt_ = at;
    }
    if (!input.pointerHeld()) {
        if (ScrollRect* view = scrolling_.get()) view->endDrag();
        scrolling_.reset();
    }
    if (input.pointerUp() || !input.pointerHeld()) {
        Button* b = pressed_.get();
        pressed_.reset();
        if (b) {
            b->pressed_ = false;
            if (input.pointerUp() && buttonAt(world, input.pointerPosition()) == b) b->Click();
        }
    }
}

bool UiSystem::tapPath(World& world, const std::string& path, std::string* error) {
    for (auto* b : visibleButtons(world))
        if (b->gameObject().path() == path) {
            if (!b->interactable) {
                if (error) *error = "button \"" + path + "\" is not interactable";
                return false;
            }
            b->Click();
            return true;
        }
    if (error) *error = "no visible button at \"" + path + "\"";
    return false;
}

bool UiSystem::tapText(World& world, const std::string& label, std::string* error) {
    bool sawDisabled = false;
    auto buttons = visibleButtons(world);
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (labelOf(**it) != label) continue;
        if (!(*it)->interactable) {
            sawDisabled = true;
            continue;
        }
        (*it)->Click();
        return true;
    }
    if (error) *error = sawDisabled ? "button \"" + label + "\" is not interactable" : "no visible button labelled \"" + label + "\"";
    return false;
}

}  // namespace engine::ui
