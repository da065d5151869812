#pragma once
// The ball's look on the course: one child object per ball index, the selected one shown.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class BallSelection : public engine::Component {
    MINIGOLF_COMPONENT(BallSelection)
public:
    std::vector<engine::Ref<engine::GameObject>> balls;  // one look per ball index
    int curTex = 0;  // the look shown

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void UpdateBall();

private:
    int LookFor(int selected) const;
};
