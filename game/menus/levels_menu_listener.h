#pragma once
// A plain level button action: plays the level it is given, locked or not.
#include "engine/core/component.h"

class LevelsMenuListener : public engine::Component {
    MINIGOLF_COMPONENT(LevelsMenuListener)
public:
    void LoadLevel(int levelno);
};
