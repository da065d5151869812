#pragma once
// The hole's flag and pole fade while they stand between the camera and the ball, so a ball
// that ran past the cup is never hidden behind them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"

class FlagFade : public engine::Component {
    MINIGOLF_COMPONENT(FlagFade)
public:
    std::vector<engine::Ref<engine::MeshRenderer>> parts;  // what fades (the pole, the flag)
    float fadedAlpha = 0.25f;  // opacity while in the way
    float fadeSeconds = 0.15f; // time to fade out or back in
    float margin = 24.0f;      // logical px round the ball that count as in the way
    float ballRadius = 0.2135f;

    void LateUpdate() override;

    // Whether a part covers the ball on screen and stands nearer the camera than it.
    bool InTheWay() const;

private:
    float alpha_ = 1.0f;
};
