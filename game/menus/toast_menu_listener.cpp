/*
 * Moves a toast upwards in unscaled time and closes it after its delay. The shared description
 * must be set before enabling, since only OnEnable copies it to the text.
 */
#include "game/menus/toast_menu_listener.h"

#include "engine/core/world.h"

void ToastMenuListener::OnEnable() {
    if (auto* text = descriptionText.get()) text->text = description;
    StartCoroutine(TimeOut());
}

engine::Routine ToastMenuListener::TimeOut() {
    isMoving = true;
    co_await engine::WaitForSecondsRealtime(delay);
    isMoving = false;
    OkButtonClicked();
}

void ToastMenuListener::Update() {
    if (!isMoving) return;
    speed = speedFactor * time().unscaledDeltaTime();
    if (engine::GameObject* toast = toastTransform.get())
        toast->transform().ensureRect().anchoredPosition.y -= speed;  // screen y grows downwards
}

void ToastMenuListener::OkButtonClicked() {
    std::function<void()> action = std::move(onOkButton.value());
    // Emptied before the call, so a new action set by this one survives.
    onOkButton = nullptr;
    if (action) action();
    if (auto* box = mainObject.get()) world().destroy(*box);
}
