#pragma once
// The HUD's "Show me" control: after a missed shot it offers the course's recorded winning
// shots for a rewarded ad. The request follows the reward contract (one handler however often
// it is tapped, dropped on a closed ad or no ad); only an earned reward starts the ghost, which
// plays from the tee without touching the ball, the shots or the level. Requests and watched
// ghosts are analytics events ("show_me_requested", "show_me_watched").
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/golf/ghost_ball.h"

namespace MyApp::Golf {

class ShowMe : public engine::Component {
    MINIGOLF_COMPONENT(ShowMe)
public:
    engine::Ref<engine::GameObject> button;  // shown only while the offer stands
    engine::Ref<GhostBall> ghost;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowMeClicked();
    void GaveReward();
    void DropReward();

    // The recorded shots of the course being played, if the offer can stand now.
    const std::vector<RecordedShot>* Offer() const;

private:
    std::string Course() const;
    bool pending_ = false;
};

}  // namespace MyApp::Golf
