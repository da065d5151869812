#pragma once
// The gift meter on the level-complete screen: each level won for the first time fills it by
// a third; full, it opens the gift screen, which offers the next ball of the gift sequence.
// Its saved state and steps: GiftMeter (game/progress).

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"

class GiftHandler : public engine::Component {
    MINIGOLF_COMPONENT(GiftHandler)
public:
    engine::Ref<engine::GameObject> Main;  // destroyed when the meter fills
    engine::Ref<engine::ui::Slider> giftSlider;
    engine::Ref<engine::ui::Button> restartButton;
    engine::Ref<engine::ui::Button> HomeButton;
    engine::Ref<engine::GameObject> rewardedImg;  // the gift icon
    engine::Ref<engine::GameObject> rays;         // not read
    engine::Ref<engine::GameObject> watchAd;      // shown instead of the gift icon
    float curVelocity = 0.0f;                     // not read
    float targetValue = 0.0f;                     // where the fill stops
    float speed = 0.5f;                           // meter units per second of scaled time
    bool canFill = false;

    void Start() override;
    void Update() override;

private:
    void SetButtons(bool interactable);
};
