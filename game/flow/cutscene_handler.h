#pragma once
// The end of a cutscene, on the object the timeline activates last: a start cutscene goes on
// to the level, a win cutscene opens the level-complete screen.
#include "engine/core/component.h"

class CutsceneHandler : public engine::Component {
    MINIGOLF_COMPONENT(CutsceneHandler)
public:
    bool isEndCutScene = false;  // a win cutscene

    void Start() override;
    void SkipCutScene();
};
