// The gameplay HUD's revive offer: what follows the last shot that missed the hole. The golf
// rules only raise that the shots ran out; the offer, its button and the rewarded ad that pays
// the revive are the level flow's.
#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/flow/gameplay_ui_manager.h"
#include "game/flow/revive_timer.h"
#include "game/flow/shots_out_screen.h"
#include "game/flow/skip_menu_listener.h"
#include "game/golf/golf_camera.h"

void GameplayUIManager::ListenForTheRevive(bool on) {
    if (on) {
        GolfGameManager::onShotsRanOut.add(this, &GameplayUIManager::OfferRevive);
        GolfGameManager::onLostLevelPressed.add(this, &GameplayUIManager::OfferAgain);
        GolfGameManager::onReviveAsked.add(this, &GameplayUIManager::AskForRevive);
        GolfGameManager::onRevived.add(this, &GameplayUIManager::OnRevived);
    } else {
        GolfGameManager::onShotsRanOut.remove(this, &GameplayUIManager::OfferRevive);
        GolfGameManager::onLostLevelPressed.remove(this, &GameplayUIManager::OfferAgain);
        GolfGameManager::onReviveAsked.remove(this, &GameplayUIManager::AskForRevive);
        GolfGameManager::onRevived.remove(this, &GameplayUIManager::OnRevived);
    }
}

void GameplayUIManager::OfferRevive(GolfGameManager& manager) {
    switch (OpenShotsOutScreen()) {
        case ShotsOutScreen::None:
            // A level started without the menus (a direct start) has no screen to offer: it
            // starts again after a pause rather than waiting for ever.
            manager.RestartSoon();
            return;
        case ShotsOutScreen::Fail: return;
        case ShotsOutScreen::Revive: break;
    }
    ReviveTimer* revive = ReviveTimer::instance;
    engine::ui::Button* button = revive ? revive->revivebtn.get() : nullptr;
    if (!button) return;
    button->onClick.removeAllListeners();
    engine::Ref<GolfGameManager> level(&manager);
    button->onClick.addListener([level] {
        if (GolfGameManager* lost = level.get()) lost->RequestRevive();
    });
}

// A lost level whose fail screen was closed: a press on the course or the back key brings the
// screen back.
void GameplayUIManager::OfferAgain(GolfGameManager& manager) {
    if (!ShotsOutScreenClosed()) return;
    GolfCamera::isStop = false;
    OfferRevive(manager);
}

void GameplayUIManager::AskForRevive(GolfGameManager& manager, GolfGameManager::RewardHandler reward) {
    ReviveTimer::stopTimerByAd = true;
    // Taps while the ad is coming subscribe once; a cancelled or missing ad drops the handler.
    DropReviveReward();
    reviving_ = &manager;
    reviveReward_ = reward;
    AdController::gaveRewardMethod.add(this, &GameplayUIManager::GaveReviveReward);
    AdController::cancelRewardedAdMethod.add(this, &GameplayUIManager::DropReviveReward);
    AdController::noRewardedVideoMethod.add(this, &GameplayUIManager::DropReviveReward);
    AdController::Show(AdController::AdType::REWARDED);
}

void GameplayUIManager::GaveReviveReward() {
    GolfGameManager* manager = reviving_.get();
    GolfGameManager::RewardHandler reward = reviveReward_;
    // The revive raises onRevived, which closes the screen and drops this handler.
    if (manager && reward) (manager->*reward)();
    else DropReviveReward();
}

void GameplayUIManager::DropReviveReward() {
    AdController::gaveRewardMethod.remove(this, &GameplayUIManager::GaveReviveReward);
    AdController::cancelRewardedAdMethod.remove(this, &GameplayUIManager::DropReviveReward);
    AdController::noRewardedVideoMethod.remove(this, &GameplayUIManager::DropReviveReward);
    reviving_.reset();
    reviveReward_ = nullptr;
}

void GameplayUIManager::OnRevived() {
    if (SkipMenuListener* bar = SkipMenuListener::instance) {
        bar->ShowPlayControls(true);
        GolfCamera::isStop = true;
    }
    CloseReviveScreen();
}

void GameplayUIManager::CloseReviveScreen() {
    DropReviveReward();
    if (ReviveTimer* revive = ReviveTimer::instance)
        if (auto* root = revive->MainObject.get()) world().destroy(*root);
}
