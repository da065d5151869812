#pragma once
// The sound switch of the settings screen: shows the stored setting and toggles it, which
// pauses or resumes every sound of the app.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class SoundsHandler : public engine::Component {
    MINIGOLF_COMPONENT(SoundsHandler)
public:
    engine::Ref<engine::GameObject> soundOn;
    engine::Ref<engine::GameObject> soundOff;

    void Start() override;
    void OnDisable() override;
    void SoundButtonClicked();
    void UpdateSound();
};
