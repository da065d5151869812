#pragma once
// The control bar of the gameplay HUD: skip, restart, pause and shop buttons and the shot
// indicator. It offers the level skip for a rewarded ad (paid once per level load) and is
// the handle through which the other screens hide and show those controls.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class SkipMenuListener : public engine::Component {
    MINIGOLF_COMPONENT(SkipMenuListener)
public:
    static inline engine::PerWorld<SkipMenuListener*> instance{nullptr};

    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<engine::GameObject> restartButton;
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::GameObject> shotImg;
    engine::Ref<engine::GameObject> shopBtn;
    bool isRewardGiven = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RestartButtonClicked();
    void SkipButtonClicked();
    void ResumeButtonClicked();
    void GaveReward();
    void noAdAvailable();
    void OnMouseTouched();

    // Pause, shop and shot indicator: hidden while the revive or fail screen covers the level.
    void ShowPlayControls(bool shown);

private:
    // The ball's news: the restart shows while a shot rolls, the skip from the third reset.
    void ShowRestart(bool shown);
    void OfferSkip();
};
