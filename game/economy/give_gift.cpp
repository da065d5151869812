/*
 * Handles one visit to the gift screen: it picks the ball on offer, releases it for sale, and
 * either gives it away after a rewarded ad or moves on. The claim button subscribes GaveReward and
 * asks for an ad. The reward drops that subscription, stores the ball and starts a delayed close
 * that ends in NoThanks, which loads the game-end menu. curTex, read in Start, ties these steps
 * together.
 */
#include "game/economy/give_gift.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/ads/reward_ads.h"
#include "game/progress/gift_meter.h"
#include "game/economy/player_manager.h"
#include "game/levels/course_play.h"
#include "game/progress/game_constants.h"
#include "game/menus/menu_manager.h"
#include "game/services/notification_manager.h"

// A cancelled ad ends the request like a missing one: the next reward must come from a new tap.
void GiveGift::OnEnable() {
    AdController::noRewardedVideoMethod.add(this, &GiveGift::NoAdAvailable);
    AdController::cancelRewardedAdMethod.add(this, &GiveGift::NoAdAvailable);
}

void GiveGift::OnDisable() {
    AdController::noRewardedVideoMethod.remove(this, &GiveGift::NoAdAvailable);
    AdController::cancelRewardedAdMethod.remove(this, &GiveGift::NoAdAvailable);
    AdController::gaveRewardMethod.remove(this, &GiveGift::GaveReward);
}

void GiveGift::Start() {
    // Kept for the whole visit, because AdvanceGift moves the stored index on while this screen
    // still has to show and pay the same ball.
    curTex = GameConstants::GetGiftToUnlock();
    GameConstants::SetBallReadyToBuy(curTex);
    CoursePlay::isStop = false;
}

void GiveGift::OnCalimBtnClick() {
    // One subscription however often the button is pressed, so one ad pays once.
    AdController::gaveRewardMethod.remove(this, &GiveGift::GaveReward);
    AdController::gaveRewardMethod.add(this, &GiveGift::GaveReward);
    if (!ShowAdIfPossible(AdController::AdType::REWARDED)) NoAdAvailable();
}

void GiveGift::NoAdAvailable() { AdController::gaveRewardMethod.remove(this, &GiveGift::GaveReward); }

void GiveGift::AdvanceGift() const {
    // The last ball is offered again until every ball has been released.
    if (curTex < static_cast<int>(balls.size()) - 1) GameConstants::SetGiftToUnlock(curTex + 1);
}

void GiveGift::GaveReward() {
    AdController::gaveRewardMethod.remove(this, &GiveGift::GaveReward);
    if (auto* text = successText.get()) {
        text->text = "You've got a new Ball";
        text->gameObject().setActive(true);
    }
    engine::setActiveIfPresent(claimbutton, false);
    engine::setActiveIfPresent(nothanksButton, false);
    engine::setActiveIfPresent(rewardedImg, false);
    engine::setActiveIfPresent(ball, true);
    {
        // The ball, its selection and the next gift in one commit.
        GameConstants::Transaction gift;
        GameConstants::Store().deleteKey(GiftMeter::SliderValueKey);
        GameConstants::SetSelectedBall(PlayerManager::currentPlayerIndex, curTex);
        GameConstants::SetBallUnlocked(curTex);
        AdvanceGift();
    }
    engine::setActiveIfPresent(balls, curTex, true);
    StartCoroutine(CloseMenuafterDelay());
}

engine::Routine GiveGift::CloseMenuafterDelay() {
    co_await engine::WaitForSecondsRealtime(kCloseDelay);
    if (NotificationManager::instance)
        NotificationManager::instance->SendInGameNotification(NotificationManager::InGameNotification::Achievement);
    NoThanks();
}

void GiveGift::NoThanks() {
    engine::setActiveIfPresent(rewardedImg, false);
    AdvanceGift();
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::GAMEEND);
    // A refusal does not pass through GaveReward, so the meter's stored value has to be cleared
    // here too.
    GameConstants::Store().deleteKey(GiftMeter::SliderValueKey);
}
