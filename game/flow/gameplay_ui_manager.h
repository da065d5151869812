#pragma once
// The heads-up display of the gameplay scene: the shots left and the level number, the pause
// and in-level shop buttons, the turn of a won level into the level-complete screen (or the
// win cutscene), and of a lost one into the revive offer. Other screens hide and show the
// ball and the controls through it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"
#include "game/golf/golf_game_manager.h"

class GameplayUIManager : public engine::Component {
    MINIGOLF_COMPONENT(GameplayUIManager)
public:
    static inline engine::PerWorld<GameplayUIManager*> instance{nullptr};

    std::vector<engine::Ref<engine::GameObject>> shootsImg;
    int shotValue = 0;
    bool isLevleUnlocked = false;
    engine::Ref<engine::GameObject> tutorial;
    std::vector<std::string> BallTrailMat;  // material names
    engine::Ref<engine::ui::Text> shotStatus;
    engine::Ref<engine::GameObject> ShotImg;
    engine::Ref<engine::GameObject> Ball;
    engine::Ref<engine::GameObject> mainObj;
    engine::Ref<engine::ui::Text> levelText;  // "Level " + the slot shown to the player

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateText();
    void PauseMenuClicked();
    void ShopBtn();
    void LoadGameEndMenu();

private:
    using GolfGameManager = MyApp::Golf::GolfGameManager;

    // The in-level shop covers the controls and the ball while it is open.
    void ShowControls(bool shown) { engine::setActiveIfPresent(mainObj, shown); }
    void ShowBall(bool shown) { engine::setActiveIfPresent(Ball, shown); }

    // The revive offer (revive_offer.cpp): the screen after the last shot, its button, and the
    // rewarded ad that pays the revive.
    void OfferRevive(GolfGameManager& manager);
    void OfferAgain(GolfGameManager& manager);
    void AskForRevive(GolfGameManager& manager, GolfGameManager::RewardHandler reward);
    void GaveReviveReward();
    void DropReviveReward();
    void OnRevived();
    void CloseReviveScreen();
    void ListenForTheRevive(bool on);

    engine::Ref<GolfGameManager> reviving_;  // the level a pending rewarded ad revives
    GolfGameManager::RewardHandler reviveReward_ = nullptr;
};
