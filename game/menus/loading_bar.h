#pragma once
// A bar that fills as the start-up loader's wait runs: it sets the fill image's fillAmount to
// the loader's progress every frame.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class LoadSceneManager;

namespace engine::ui {
class Image;
}

class LoadingBar : public engine::Component {
    MINIGOLF_COMPONENT(LoadingBar)
public:
    engine::Ref<LoadSceneManager> loader;
    engine::Ref<engine::ui::Image> fill;  // drawn with fillMethod "Horizontal"

    void Start() override;
    void Update() override;
};
