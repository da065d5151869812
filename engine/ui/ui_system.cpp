/*
 * Finds which UI object lies under a point and turns pointer and wheel input into clicks and
 * scrolling. The screen-space canvases are flattened into one list in draw order, and hit tests
 * read it backwards so that the topmost object wins. frameStart carries a gesture across frames: a
 * press picks a button and a scroll view, a long enough move hands the gesture to the scroll view,
 * and a release over the same button clicks it. The tap point searches use the same hit test, so
 * they report a point only where a press would reach the button.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/ui_elements.h"

namespace engine::ui {
namespace {

// The search starts at the object itself and passes over disabled canvases to one further up.
// Render mode is not checked, so world-space canvases count as well.
const Canvas* canvasOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->transform().parent())
        if (auto* canvas = o->getComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) return canvas;
    return nullptr;
}

bool isEmpty(const ScreenRect& r) { return r.size().x <= 0.0f || r.size().y <= 0.0f; }

// Rects that do not meet give min beyond max: x 0..100 with 150..200 becomes 150..100, a size of
// -50, which isEmpty reports and contains never matches.
ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// An object of a screen-space canvas as drawn: its rect and the part of the screen it may
// show in (scroll views clip what they hold).
struct Drawn {
    GameObject* object = nullptr;
    ScreenRect rect;
    ScreenRect clip;
};

// Adds a parent before its children, so later entries lie on top, and drops an inactive object
// with its whole subtree. A scroll view keeps the clip it was given and narrows it just for its
// descendants; nested views narrow it further.
void collect(GameObject& object, const ScreenRect& clip, glm::vec2 screen, std::vector<Drawn>& out) {
    if (!object.activeInHierarchy()) return;
    ScreenRect rect = rectOf(object, screen);
    out.push_back({&object, rect, clip});
    ScreenRect inner = object.getComponent<ScrollRect>() ? intersect(clip, rect) : clip;
    for (auto* child : object.transform().children()) collect(*child, inner, screen, out);
}

// Every object of the screen-space canvases, first drawn first.
std::vector<Drawn> screenObjectsInDrawOrder(World& world) {
    std::vector<Drawn> out;
    ScreenRect screen{{0.0f, 0.0f}, world.screenSize()};
    for (auto* canvas : UiSystem::canvasesInDrawOrder(world))
        if (canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay)
            collect(canvas->gameObject(), screen, world.screenSize(), out);
    return out;
}

// Text turns raycastTarget off by default, so a press on a label lands on what lies behind it. A
// button catches the pointer even without a graphic, and even when not interactable, so it still
// shields what is underneath.
bool catchesPointer(const GameObject& object) {
    for (auto* graphic : object.getComponents<Graphic>())
        if (graphic->raycastTarget && graphic->isActiveAndEnabled()) return true;
    auto* button = object.getComponent<Button>();
    return button && button->isActiveAndEnabled();
}

// A press goes to the nearest handler at or above what it landed on.
template <class T>
T* nearestAbove(GameObject& hit) {
    for (GameObject* o = &hit; o; o = o->transform().parent())
        if (auto* found = o->getComponent<T>(); found && found->isActiveAndEnabled()) return found;
    return nullptr;
}

// Tests the centre of the button's visible part and no other point. A button spanning y 800 to
// 1000 in a view clipped at 900 is tapped at y 850.
std::optional<glm::vec2> tapPointOf(World& world, Button& button, const std::string& name, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<glm::vec2> {
        if (error) *error = "button \"" + name + "\" " + why;
        return std::nullopt;
    };
    if (!button.interactable) return fail("is not interactable");
    auto drawn = screenObjectsInDrawOrder(world);
    auto entry = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& d) { return d.object == &button.gameObject(); });
    // The list holds screen-space canvases only, so a button on a world-space canvas ends here.
    if (entry == drawn.end()) return fail("is not on a screen canvas");
    ScreenRect part = intersect(entry->rect, entry->clip);
    if (isEmpty(part)) {
        ScreenRect screen{{0.0f, 0.0f}, world.screenSize()};
        return fail(isEmpty(intersect(entry->rect, screen)) ? "is off-screen" : "is scrolled out of view");
    }
    glm::vec2 point = part.center();
    GameObject* hit = UiSystem::hitAt(world, point);
    // The hit may be a child of the button, such as an image on it, so it is resolved upwards
    // before comparing.
    if (hit && nearestAbove<Button>(*hit) == &button) return point;
    return fail(hit ? "is covered by \"" + hit->path() + "\"" : "does not catch the pointer");
}

}  // namespace

bool UiSystem::visible(const GameObject& object) { return object.activeInHierarchy() && canvasOf(object); }

std::vector<Canvas*> UiSystem::canvasesInDrawOrder(World& world) {
    std::vector<Canvas*> canvases;
    for (auto* canvas : world.findObjectsOfType<Canvas>()) {
        bool nested = false;
        // Nested canvases are left out because collect reaches them through their parents; listing
        // them too would add their objects twice. Their sortingOrder therefore has no effect here.
        for (auto* p = canvas->gameObject().transform().parent(); p; p = p->transform().parent())
            if (p->getComponent<Canvas>()) nested = true;
        if (!nested) canvases.push_back(canvas);
    }
    // A stable sort keeps canvases of equal sortingOrder in the order the world returned them, so
    // their stacking does not change between calls.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

// Buttons that are clipped, off-screen or not interactable are included; tapPointOf tells those
// cases apart.
std::vector<Button*> UiSystem::visibleButtons(World& world) {
    std::vector<Button*> out;
    for (const Drawn& d : screenObjectsInDrawOrder(world))
        if (auto* button = d.object->getComponent<Button>(); button && button->isActiveAndEnabled()) out.push_back(button);
    return out;
}

// Unlike visibleButtons, this also covers world-space canvases, and the result follows the world's
// order, not the drawing order.
std::vector<Text*> UiSystem::visibleTexts(World& world) {
    std::vector<Text*> out;
    for (auto* t : world.findObjectsOfType<Text>())
        if (visible(t->gameObject()) && !t->text.empty()) out.push_back(t);
    return out;
}

GameObject* UiSystem::hitAt(World& world, glm::vec2 point) {
    auto drawn = screenObjectsInDrawOrder(world);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (it->rect.contains(point) && it->clip.contains(point) && catchesPointer(*it->object)) return it->object;
    return nullptr;
}

// A topmost button that is not interactable gives null; the search does not go on to a button
// beneath it.
Button* UiSystem::buttonAt(World& world, glm::vec2 point) {
    GameObject* hit = hitAt(world, point);
    Button* button = hit ? nearestAbove<Button>(*hit) : nullptr;
    return button && button->interactable ? button : nullptr;
}

std::string UiSystem::labelOf(const Button& button) {
    if (auto* text = const_cast<GameObject&>(button.gameObject()).getComponentInChildren<Text>()) return text->text;
    return {};
}

// The steps depend on their order: the press is recorded first and the release handled last, so a
// press and release reported in the same frame still click.
void UiSystem::frameStart(World& world) {
    constexpr float kDragStart = 24.0f;  // logical pixels before a press becomes a scroll
    Input& input = world.input();
    glm::vec2 at = input.pointerPosition();
    if (input.pointerDown()) {
        GameObject* hit = hitAt(world, at);
        Button* button = hit ? nearestAbove<Button>(*hit) : nullptr;
        if (button && button->interactable) {
            button->pressed_ = true;
            pressed_ = button;
        }
        // Chosen independently of the button, so a press on a button inside a list can still
        // become either a click or a scroll.
        scrolling_ = hit ? nearestAbove<ScrollRect>(*hit) : nullptr;
        dragging_ = false;
        if (ScrollRect* view = scrolling_.get()) view->stopMovement();  // a finger on a gliding list holds it
        pressAt_ = lastAt_ = at;
    }
    if (input.pointerHeld() && scrolling_) {
        if (!dragging_ && glm::distance(at, pressAt_) > kDragStart) {
            dragging_ = true;
            if (Button* b = pressed_.get()) b->pressed_ = false;  // a scroll is not a click
            pressed_.reset();
        }
        if (dragging_) scrolling_->dragBy(at - lastAt_, world.time().unscaledDeltaTime());
        // Updated before the threshold is passed too, so scrolling starts without a jump: with the
        // pointer 20 and then 30 pixels from the press, the second frame scrolls by 10, not 30.
        lastAt_ = at;
    }
    if (!input.pointerHeld()) {
        if (ScrollRect* view = scrolling_.get()) view->endDrag();
        scrolling_.reset();
    }
    if (input.wheel() != 0.0f && !dragging_) {
        constexpr float kWheelStep = 120.0f;  // logical pixels a notch moves a list
        GameObject* hit = hitAt(world, at);
        if (ScrollRect* view = hit ? nearestAbove<ScrollRect>(*hit) : nullptr) {
            view->stopMovement();
            // A positive wheel value moves towards the top: with a range of 600, one notch adds
            // 120 / 600 = 0.2 to the vertical position.
            view->scrollBy({0.0f, input.wheel() * kWheelStep});
        }
    }
    // Also entered when the pointer is neither held nor just released, which drops a leftover
    // press without clicking.
    if (input.pointerUp() || !input.pointerHeld()) {
        Button* b = pressed_.get();
        pressed_.reset();
        if (b) {
            b->pressed_ = false;
            // The hit test is repeated because the pointer may have left the button or something
            // may now cover it. The pressed state is already cleared when onClick runs, and only a
            // click that Click accepts is counted.
            if (input.pointerUp() && buttonAt(world, at) == b && b->Click()) ++clicks_;
        }
    }
}

std::optional<glm::vec2> UiSystem::tapPointOfPath(World& world, const std::string& path, std::string* error) {
    for (auto* b : visibleButtons(world))
        if (b->gameObject().path() == path) return tapPointOf(world, *b, path, error);
    if (error) *error = "no visible button at \"" + path + "\"";
    return std::nullopt;
}

// Goes from the topmost button down and returns the first that can be tapped. If two share a label
// and the upper one is scrolled out of view, the lower one's point is returned; if neither works,
// the error gives the upper one's reason.
std::optional<glm::vec2> UiSystem::tapPointOfText(World& world, const std::string& label, std::string* error) {
    auto buttons = visibleButtons(world);
    std::optional<std::string> topmostReason;
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (labelOf(**it) != label) continue;
        std::string why;
        if (auto point = tapPointOf(world, **it, label, &why)) return point;
        if (!topmostReason) topmostReason = why;
    }
    if (error) *error = topmostReason ? *topmostReason : "no visible button labelled \"" + label + "\"";
    return std::nullopt;
}

}  // namespace engine::ui
