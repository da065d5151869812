#pragma once
// The revive offer: a countdown on real time over the frozen level, standing still while a
// rewarded ad is on screen, that opens the fail screen when it runs out. The gameplay HUD
// (revive_offer.cpp) wires its revive button.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"

class ReviveTimer : public engine::Component {
    MINIGOLF_COMPONENT(ReviveTimer)
public:
    engine::Ref<engine::ui::Image> uiFill;  // the countdown ring
    engine::Ref<engine::ui::Text> uiText;   // whole seconds left
    engine::Ref<engine::ui::Button> revivebtn;
    engine::Ref<engine::GameObject> MainObject;
    static inline engine::PerWorld<ReviveTimer*> instance{nullptr};
    static inline engine::PerWorld<bool> stopTimerByAd{false};
    float time = 0.0f;  // s, the countdown's length
    float remaningTime = 0.0f;
    bool isDone = false;
    engine::Ref<engine::ui::Text> shotsText;  // the shots a revive gives back

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnRWShowing() { stopTimerByAd = true; }
    void OnSkip() { stopTimerByAd = false; }
    void OnTimerComplete();
    void TimeCalculation(float seconds) { remaningTime = seconds; }
};
