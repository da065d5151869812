#pragma once
// The loading screen's sign of life: its dots swell one after another, in real time, so
// they keep moving while the game is frozen.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class LoadingAnimation : public engine::Component {
    MINIGOLF_COMPONENT(LoadingAnimation)
public:
    std::vector<engine::Ref<engine::GameObject>> dots;
    float period = 1.2f;  // s for one wave across the dots
    float swell = 0.45f;  // extra scale at the top of a dot's beat

    void Update() override;

private:
    float elapsed_ = 0.0f;
};
