#pragma once
// The toast overlay: a short message that drifts up for a few seconds and closes itself.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"

class ToastMenuListener : public engine::Component {
    MINIGOLF_COMPONENT(ToastMenuListener)
public:
    static inline engine::PerWorld<std::string> description{""};
    static inline engine::PerWorld<std::function<void()>> onOkButton{nullptr};
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::GameObject> mainObject;
    bool isMoving = false;
    engine::Ref<engine::GameObject> toastTransform;
    float speedFactor = 2.0f;  // UI units per second upwards
    float delay = 4.0f;        // s of real time on screen
    float speed = 0.0f;        // the last frame's step

    void OnEnable() override;
    void Update() override;
    void OkButtonClicked();

private:
    engine::Routine TimeOut();
};
