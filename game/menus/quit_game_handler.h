#pragma once
// The quit dialog: yes ends the app with the save written, no goes one step back.
#include "engine/core/component.h"

class QuitGameHandler : public engine::Component {
    MINIGOLF_COMPONENT(QuitGameHandler)
public:
    void YesBtn();
    void NoBtnClick();
};
