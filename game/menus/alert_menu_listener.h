#pragma once
// The alert box overlay: a heading and a message set by the caller before opening ALERT.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"

class AlertMenuListener : public engine::Component {
    MINIGOLF_COMPONENT(AlertMenuListener)
public:
    static inline engine::PerWorld<std::string> heading{""};
    static inline engine::PerWorld<std::string> description{""};
    static inline engine::PerWorld<std::function<void()>> onOkButton{nullptr};  // run once by OK, then cleared
    engine::Ref<engine::ui::Text> headingText;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::GameObject> mainObject;

    void Start() override;
    void OkButtonClicked();
};
