#pragma once
// The fail screen: restart, home, close, and the level skip paid by a rewarded ad (once per
// screen).
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class FailMenuListener : public engine::Component {
    MINIGOLF_COMPONENT(FailMenuListener)
public:
    engine::Ref<engine::GameObject> MainObject;
    bool isRewardGiven = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void RestartButtonClicked();
    void HomeButtonClicked();
    void ResumeButtonClicked();
    void SkipButtonClicked();
    void GaveReward();

private:
    void DropReward();
};
