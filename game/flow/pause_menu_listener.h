#pragma once
// The pause screen: restart, home and resume.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class PauseMenuListener : public engine::Component {
    MINIGOLF_COMPONENT(PauseMenuListener)
public:
    engine::Ref<engine::GameObject> MainObject;  // the screen's root, destroyed on resume

    void RestartButtonClicked();
    void HomeButtonClicked();
    void ResumeButtonClicked();
};
