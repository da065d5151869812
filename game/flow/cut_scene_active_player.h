#pragma once
// On a cutscene template: binds every character output of its timeline to a fresh copy of
// the selected character, dressed in the player's selections, and plays the timeline.
#include <vector>

#include "engine/anim/timeline.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"

class PlayerCustomization;

class CutSceneActivePlayer : public engine::Component {
    MINIGOLF_COMPONENT(CutSceneActivePlayer)
public:
    engine::Ref<engine::PlayableDirector> playableDirector;
    std::vector<engine::content::TemplateRef> gamePlayers;  // by character index

    void Start() override;
    // The skip control of a cutscene whose end object ends it: jump to the last frame.
    void SkipToEnd();

private:
    void BindCharacters(engine::PlayableDirector& director);
    static void PaintStageBall(engine::PlayableDirector& director, PlayerCustomization& looks);
};
