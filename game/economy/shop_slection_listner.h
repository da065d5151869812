#pragma once
// The in-level ball shop: every ball in a grid with a lock on each one not yet unlocked and a
// highlight on the selected one. Picking a ball previews it; coins or rewarded ads unlock it by
// the rules of the shop's ball row. Closing tells the course's ball to take the selection.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"
#include "game/economy/player_customization.h"

class ShopSlectionListner : public engine::Component {
    MINIGOLF_COMPONENT(ShopSlectionListner)
public:
    enum class ItemType : std::int32_t { Balls = 0 };

    // Raised when the screen closes; the course's ball listens so a bought ball shows at once.
    static inline engine::Event<> OnBackBtnClicked;
    // Ask the gameplay HUD to hide (false) or show again (true) its controls and the course's
    // ball, which the shop covers.
    static inline engine::Event<bool> onShowHudControls;
    static inline engine::Event<bool> onShowCourseBall;

    engine::Ref<engine::ui::Text> unlockInfoText;
    engine::Ref<engine::ui::Text> coinsText;
    engine::Ref<engine::ui::Text> buyCoinsText;  // the price on the coin button
    int adCount_Balls = 0;  // ads needed for the ball shown, from its record
    int price_Balls = 0;    // not read
    engine::Ref<engine::GameObject> buy_Coins;
    engine::Ref<engine::GameObject> buy_Ad;
    int cur_adcount_ball = 0;  // ads watched towards the ball shown; not stored
    int cur_ball_no = 0;
    int total_characer_no = 0;
    int total_ball_no = 0;  // not read
    std::vector<PlayerCustomization::Balls> Balls;
    std::vector<engine::Ref<engine::GameObject>> lockImg;     // one per ball
    std::vector<engine::Ref<engine::GameObject>> selectedBg;  // one per ball
    ItemType currentItem = ItemType::Balls;
    engine::Ref<engine::GameObject> curBall;
    engine::Ref<engine::GameObject> mainObj;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void LoadBall(int BallNo);
    void Buy_Customization_COINS();
    void Buy_Customization_AD();
    void BackBtn();
    void GaveReward();
    void OnBackButton();

    void UpdateBall();
    void SetSelectedBall();
    void InitializeShop();
    void LockAllBalls();
    void DisableAllBalls();
    void UpdateItemsAfterAd();

private:
    const PlayerCustomization::Balls* Record(int ball) const;
    void ShowBall(int ball);
    void Unlock();
};
