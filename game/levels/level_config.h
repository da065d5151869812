#pragma once
// Settings on the root of every course template: where the ball starts, where the hole sits,
// and how many shots the slot gives (overwritten from the level order when loaded).
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class LevelConfig : public engine::Component {
    MINIGOLF_COMPONENT(LevelConfig)
public:
    engine::Ref<engine::GameObject> pos_ball;
    engine::Ref<engine::GameObject> pos_hole;
    int totalNumberofShots = 3;
};
