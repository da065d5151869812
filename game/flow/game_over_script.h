#pragma once
// A level-cleared banner: unlocks its level, lights one ball icon per unlocked level and
// shows a random praise title.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"

class GameOverScript : public engine::Component {
    MINIGOLF_COMPONENT(GameOverScript)
public:
    engine::Ref<engine::ui::Text> txt_Title;
    engine::Ref<engine::ui::Text> txt_Level;
    // Below 0: the slot after the one just played (so the line names the played level by its
    // 1-based number).
    int levelToUnlocked = -1;
    std::vector<engine::Ref<engine::GameObject>> golfBalls;  // icon i stands for level index i + 1

    void Awake() override;
};
