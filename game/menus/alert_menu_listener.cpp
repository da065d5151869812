/*
 * Fills the box from the shared texts once at start, so they must be set before it opens.
 */
#include "game/menus/alert_menu_listener.h"

#include "engine/core/world.h"

void AlertMenuListener::Start() {
    // An empty heading keeps the label's own text, while an empty description blanks its label.
    if (auto* text = headingText.get(); text && !heading.value().empty()) text->text = heading;
    if (auto* text = descriptionText.get()) text->text = description;
}

void AlertMenuListener::OkButtonClicked() {
    // Taken out and cleared before it runs, so the action can set a callback for a following alert
    // without losing it.
    std::function<void()> action = std::move(onOkButton.value());
    onOkButton = nullptr;
    if (action) action();
    if (auto* box = mainObject.get()) world().destroy(*box);
}
