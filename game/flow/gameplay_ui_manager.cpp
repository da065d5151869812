/*
 * Runs the gameplay HUD and routes its buttons. While enabled it listens to static events from the
 * golf rules and the shop, so the shot text, ball and controls change without those senders
 * knowing the HUD. Pause, shop and level end each go through the menu controller and skip that
 * step when there is none. A level end either plays the cutscene or opens the level-complete
 * screen, and both ways hide the ball and the controls when a menu controller exists.
 */
#include "game/flow/gameplay_ui_manager.h"

#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/economy/shop_slection_listner.h"
#include "game/flow/level_skip.h"
#include "game/flow/win_cutscene.h"
#include "game/golf/golf_camera.h"
#include "game/golf/golf_game_manager.h"
#include "game/progress/game_constants.h"
#include "game/menus/menu_manager.h"
#include "game/sound/button_sound.h"

void GameplayUIManager::Awake() {
    // A second HUD in the same world removes itself and leaves the first registered. OnDestroy
    // clears the pointer only for the registered one, so the duplicate's end does not unregister
    // the survivor.
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
}

void GameplayUIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameplayUIManager::OnEnable() {
    GolfGameManager::updateBallShots.add(this, &GameplayUIManager::UpdateText);
    ShopSlectionListner::onShowHudControls.add(this, &GameplayUIManager::ShowControls);
    ShopSlectionListner::onShowCourseBall.add(this, &GameplayUIManager::ShowBall);
    ListenForTheRevive(true);
}

void GameplayUIManager::OnDisable() {
    GolfGameManager::updateBallShots.remove(this, &GameplayUIManager::UpdateText);
    ShopSlectionListner::onShowHudControls.remove(this, &GameplayUIManager::ShowControls);
    ShopSlectionListner::onShowCourseBall.remove(this, &GameplayUIManager::ShowBall);
    ListenForTheRevive(false);
    // A rewarded ad may still be pending; its three handlers were added by AskForRevive, not
    // OnEnable, so they need their own removal.
    DropReviveReward();
}

void GameplayUIManager::Start() {
    // The slot counts from 0 and the player's number from 1: slot 0 reads "Level 1".
    if (auto* level = levelText.get()) level->text = "Level " + std::to_string(GameConstants::GetLevelToPlay() + 1);
    UpdateText();
}

void GameplayUIManager::UpdateText() {
    if (auto* status = shotStatus.get()) status->text = std::to_string(GolfGameManager::totalShots);
}

void GameplayUIManager::PauseMenuClicked() {
    if (LevelAlreadyWon(world())) return;  // a pause now would hold the win back, and home would lose it
    world().time().setTimeScale(0.0f);
    engine::setActiveIfPresent(mainObj, false);
    engine::setActiveIfPresent(Ball, false);
    // PauseMenuListener's resume sets this back to true, together with the time scale and the two
    // objects hidden here.
    GolfCamera::isStop = false;
    PlayButtonSound();
    AdController::Show(AdController::AdType::STATIC);
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::PAUSED);
}

void GameplayUIManager::ShopBtn() {
    if (LevelAlreadyWon(world())) return;
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::GamePlayShop);
}

void GameplayUIManager::LoadGameEndMenu() {
    if (GameConstants::EnableCutscene) {
        if (MenuManager::instance) {
            PlayWinCutscene(world());
            engine::setActiveIfPresent(Ball, false);
            // The controls would play over the cutscene (and a skip could pay for a won level).
            engine::setActiveIfPresent(mainObj, false);
            GolfCamera::isStop = false;
        }
        // Done with or without a menu controller, unlike the steps above.
        HideRunningCourse();
    } else {
        if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::GAMEEND);
        engine::setActiveIfPresent(ShotImg, false);
        engine::setActiveIfPresent(Ball, false);
        // The level's name and the paid skip would show through the screen's shade, the name
        // across its headline.
        engine::setActiveIfPresent(mainObj, false);
        GolfCamera::isStop = false;
    }
    if (SoundManager::instance) SoundManager::instance->PlayFx(SoundTypes::GAMECOMPLETE);
}
