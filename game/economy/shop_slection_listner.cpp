/*
 * Runs the ball shop around one index, cur_ball_no, which is the ball being previewed and also the
 * ball a purchase applies to. Start reads the stored selection, LoadBall moves the index, and
 * UpdateBall then redraws locks, highlight and buy buttons from the state held by GameConstants.
 * Coins and rewarded ads are two separate routes that meet in Unlock. Leaving the shop puts the
 * index back on the stored selection, so a locked ball that was only previewed is never carried
 * out.
 */
#include "game/economy/shop_slection_listner.h"

#include <string>

#include "engine/core/world.h"
#include "game/ads/reward_ads.h"
#include "game/economy/player_manager.h"
#include "game/progress/game_constants.h"
#include "game/menus/header_menu_listener.h"
#include "game/menus/menu_manager.h"

using Method = PlayerCustomization::PurchaseMethod;

void ShopSlectionListner::OnEnable() {
    AdController::gaveRewardMethod.add(this, &ShopSlectionListner::GaveReward);
    HeaderMenuListener::OnBackButtonClicked.add(this, &ShopSlectionListner::OnBackButton);
    onShowHudControls.raise(false);
}

void ShopSlectionListner::OnDisable() {
    AdController::gaveRewardMethod.remove(this, &ShopSlectionListner::GaveReward);
    HeaderMenuListener::OnBackButtonClicked.remove(this, &ShopSlectionListner::OnBackButton);
}

// Bounds check shared by the preview and purchase code: a negative index or one past the list
// gives null, and callers must test for that. The pointer refers into Balls, so it must not be
// kept across a change to that vector.
const PlayerCustomization::Balls* ShopSlectionListner::Record(int ball) const {
    if (ball < 0 || ball >= static_cast<int>(Balls.size())) return nullptr;
    return &Balls[static_cast<std::size_t>(ball)];
}

void ShopSlectionListner::Start() {
    // Ball 0 is everyone's; unlocked before the first lock pass, it shows no lock on a fresh install.
    GameConstants::SetBallUnlocked(0);
    // The index has to be set before ShowBall and UpdateBall, because the first receives it and
    // the second reads it to choose the highlight and buttons.
    cur_ball_no = GameConstants::GetSelectedBall(PlayerManager::currentPlayerIndex);
    if (auto* text = coinsText.get()) text->text = std::to_string(GameConstants::GetCoins());
    ShowBall(cur_ball_no);
    UpdateBall();
    InitializeShop();
    onShowCourseBall.raise(false);
}

// An index without a record leaves every preview object off, and curBall keeps its earlier value.
void ShopSlectionListner::ShowBall(int ball) {
    DisableAllBalls();
    if (const PlayerCustomization::Balls* record = Record(ball)) {
        curBall = record->ballObj;
        engine::setActiveIfPresent(curBall, true);
    }
}

void ShopSlectionListner::InitializeShop() {
    engine::setActiveIfPresent(buy_Coins, false);
    engine::setActiveIfPresent(buy_Ad, false);
    total_characer_no = PlayerManager::instance ? static_cast<int>(PlayerManager::instance->GamePlayers.size()) : 0;
    // The gameplay scene carries no player display; ball 0 is everyone's from the start anyway.
    GameConstants::SetBallUnlocked(0);
}

void ShopSlectionListner::LockAllBalls() {
    for (auto& lock : lockImg) engine::setActiveIfPresent(lock, true);
}

void ShopSlectionListner::DisableAllBalls() {
    for (auto& record : Balls) engine::setActiveIfPresent(record.ballObj, false);
}

// Rebuilds the grid and buttons from stored state, so it must run after each change to the index
// or to an unlock. It has three outcomes: a ball neither owned nor ready shows "Locked" and no buy
// button, a ready ball shows the one button matching its purchase method, and an owned ball shows
// neither button and becomes the selection.
void ShopSlectionListner::UpdateBall() {
    GameConstants::SetBallReadyToBuy(0);
    LockAllBalls();
    // All locks were just switched on, so this pass only has to switch off those of unlocked
    // balls. The loop follows the size of lockImg, not of Balls.
    for (int ball = 0; ball < static_cast<int>(lockImg.size()); ++ball)
        if (GameConstants::GetCurrentBallUnlocked(ball)) engine::setActiveIfPresent(lockImg, ball, false);
    bool unlocked = GameConstants::GetCurrentBallUnlocked(cur_ball_no);
    // This only ever turns a highlight on. LoadBall clears the previous one before it moves the
    // index.
    if (unlocked) engine::setActiveIfPresent(selectedBg, cur_ball_no, true);
    // An owned ball is never "Locked", however it was unlocked.
    if (!unlocked && !GameConstants::GetBallReadyToBuy(cur_ball_no)) {
        if (auto* text = unlockInfoText.get()) {
            text->text = "Locked";
            text->gameObject().setActive(true);
        }
        engine::setActiveIfPresent(buy_Ad, false);
        // Coins cannot buy a ball the gift meter has not released either.
        engine::setActiveIfPresent(buy_Coins, false);
        return;
    }
    if (auto* text = unlockInfoText.get()) text->gameObject().setActive(false);
    if (const PlayerCustomization::Balls* record = Record(cur_ball_no)) {
        bool coinMethod = record->purchaseMethod == Method::Coins;
        // At most one of the two buttons is active. For a coin ball not yet owned, the coin button
        // gets true and the ad button false; once it is owned, both get false.
        engine::setActiveIfPresent(buy_Coins, coinMethod && !unlocked);
        engine::setActiveIfPresent(buy_Ad, !coinMethod && !unlocked);
        if (!coinMethod) adCount_Balls = record->totalAdCounts;
        else if (auto* price = buyCoinsText.get()) price->text = std::to_string(record->ballPrice);
    }
    // Viewing an owned ball is enough to select it, with no separate confirm step. As a result,
    // only a locked preview can differ from the stored selection.
    if (unlocked) GameConstants::SetSelectedBall(PlayerManager::currentPlayerIndex, cur_ball_no);
}

// Switches the preview to another ball and ignores an index without a record. The old highlight
// must be cleared while cur_ball_no still names the old ball; after the assignment the same line
// would act on the new one. Only an unlocked ball can have a highlight, hence the test.
void ShopSlectionListner::LoadBall(int BallNo) {
    if (!Record(BallNo)) return;
    DisableAllBalls();
    if (GameConstants::GetCurrentBallUnlocked(cur_ball_no)) engine::setActiveIfPresent(selectedBg, cur_ball_no, false);
    ShowBall(BallNo);
    cur_ball_no = BallNo;
    UpdateBall();
}

// Common end of both purchase routes, which make their checks before calling it. The unlock is
// stored before UpdateBall runs, so the redraw already sees an owned ball and removes its lock and
// buy button. The ad count returns to zero for the next ball.
void ShopSlectionListner::Unlock() {
    GameConstants::SetSelectedBall(PlayerManager::currentPlayerIndex, cur_ball_no);
    GameConstants::SetBallUnlocked(cur_ball_no);
    cur_adcount_ball = 0;
    UpdateBall();
}

void ShopSlectionListner::Buy_Customization_COINS() {
    if (currentItem != ItemType::Balls) return;
    const PlayerCustomization::Balls* record = Record(cur_ball_no);
    // A negative price is refused, since subtracting it would add coins. A price of 0 passes.
    if (!record || record->purchaseMethod != Method::Coins || record->ballPrice < 0) return;
    if (!GameConstants::GetBallReadyToBuy(cur_ball_no) || GameConstants::GetCurrentBallUnlocked(cur_ball_no)) return;
    // Having exactly the price is enough: 150 coins buy a ball costing 150, while 149 do not.
    if (GameConstants::GetCoins() < record->ballPrice) return;
    {
        // The transaction object lives for the payment and the unlock together, and its scope ends
        // before the header is told to refresh.
        GameConstants::Transaction purchase;
        GameConstants::SubstractCoins(record->ballPrice);
        Unlock();
    }
    MenuManager::onUpdateheader.raise();
    if (auto* text = coinsText.get()) text->text = std::to_string(GameConstants::GetCoins());
}

void ShopSlectionListner::Buy_Customization_AD() { ShowAdIfPossible(AdController::AdType::REWARDED); }

void ShopSlectionListner::GaveReward() { UpdateItemsAfterAd(); }

// The reward event does not say what the ad was for, so the ball on show is checked again here
// before the reward counts. With adCount_Balls at 3, the first two rewards raise the counter to 1
// and 2, and the third reaches 3 and unlocks the ball.
void ShopSlectionListner::UpdateItemsAfterAd() {
    if (currentItem != ItemType::Balls) return;
    const PlayerCustomization::Balls* record = Record(cur_ball_no);
    if (!record || record->purchaseMethod != Method::RewardedAd) return;
    if (!GameConstants::GetBallReadyToBuy(cur_ball_no) || GameConstants::GetCurrentBallUnlocked(cur_ball_no)) return;
    cur_adcount_ball += 1;
    if (cur_adcount_ball >= adCount_Balls) Unlock();
}

// The selection is settled before the last two events are raised, so their listeners see the
// stored ball and not a locked preview.
void ShopSlectionListner::BackBtn() {
    if (auto* root = mainObj.get()) world().destroy(*root);
    onShowHudControls.raise(true);
    SetSelectedBall();
    onShowCourseBall.raise(true);
    OnBackBtnClicked.raise();
}

void ShopSlectionListner::OnBackButton() { SetSelectedBall(); }

void ShopSlectionListner::SetSelectedBall() {
    cur_ball_no = GameConstants::GetSelectedBall(PlayerManager::currentPlayerIndex);
    UpdateBall();
}
