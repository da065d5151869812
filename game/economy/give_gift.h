#pragma once
// The gift screen: offers the next ball of the gift sequence. Opening it releases that ball
// for sale in the shop; a watched rewarded ad gives it free, unlocked and selected.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_elements.h"

class GiveGift : public engine::Component {
    MINIGOLF_COMPONENT(GiveGift)
public:
    static constexpr float kCloseDelay = 3.0f;  // real seconds after a claim

    engine::Ref<engine::GameObject> ball;  // the revealed ball
    engine::Ref<engine::GameObject> rewardedImg;
    engine::Ref<engine::GameObject> claimbutton;
    engine::Ref<engine::GameObject> nothanksButton;
    std::vector<engine::Ref<engine::GameObject>> balls;  // one per gift ball index
    int curTex = 0;                                      // the gift ball index of this screen
    engine::Ref<engine::ui::Text> successText;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnCalimBtnClick();
    void NoThanks();
    void GaveReward();
    void NoAdAvailable();
    engine::Routine CloseMenuafterDelay();

private:
    void AdvanceGift() const;
};
