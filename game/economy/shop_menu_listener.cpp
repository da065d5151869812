/*
 * Drives the shop: paging moves an index, redraws the row, previews the item on the figure and
 * stores it as the selection if it is already unlocked. currentItem remembers the last row paged
 * or pack chosen, and both a coin purchase and an ad reward use it to find what they are for. For
 * outfits, sticks and balls, both ways of paying end in UnlockShownItem, which stores the item and
 * redraws its row. UpdateChracter has to run before the other row updates, because it finds the
 * catalogue they read.
 */
#include "game/economy/shop_menu_listener.h"

#include <string>

#include "game/ads/reward_ads.h"
#include "game/economy/player_customization.h"
#include "game/economy/player_manager.h"
#include "game/progress/game_constants.h"
#include "game/menus/alert_menu_listener.h"
#include "game/menus/header_menu_listener.h"
#include "game/menus/menu_manager.h"
#include "game/sound/button_sound.h"

using Method = PlayerCustomization::PurchaseMethod;

namespace {

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& value) {
    if (auto* text = label.get()) text->text = value;
}

void ShowLabel(const engine::Ref<engine::ui::Text>& label, bool visible) {
    if (auto* text = label.get()) text->gameObject().setActive(visible);
}

std::string Progress(int watched, int needed) { return std::to_string(watched) + "/" + std::to_string(needed); }

// A stored index the catalogue has no entry for (a hand-edited save, one from a larger
// catalogue) steps from the first entry.
int InRange(int index, int count) { return index >= 0 && index < count ? index : 0; }

// With 4 entries, index 3 stepped by 1 gives 0 and index 0 stepped by -1 gives 3. A stored index
// of 9 counts as 0 first, so a step of 1 gives 1. An overshoot lands on the first or last entry,
// not on a remainder, which suits steps of one. An empty list gives 0.
int Wrap(int index, int step, int count) {
    if (count <= 0) return 0;
    int next = InRange(index, count) + step;
    if (next >= count) return 0;
    if (next < 0) return count - 1;
    return next;
}

}  // namespace

// An unowned coin item at 100 reads "100 coins"; an unowned ad item with 1 of 3 ads watched reads
// "Ads 1/3". The price counts only for coin items, so an ad item passed with price 0 is not taken
// for a free one.
std::string ShopMenuListener::RowTag(bool owned, bool coinMethod, int price, int watched, int needed) {
    // A free item (a row's first) is the player's from the start, even before the shop marks it.
    if (owned || (coinMethod && price <= 0)) return "Owned \u2713";
    if (coinMethod) return std::to_string(price) + " coins";
    return "Ads " + Progress(watched, needed);
}

void ShopMenuListener::OnEnable() {
    // This subscription lasts as long as the screen is enabled and is not tied to one button
    // press, so a reward is matched to its item through currentItem alone.
    AdController::gaveRewardMethod.add(this, &ShopMenuListener::GaveReward);
    HeaderMenuListener::OnBackButtonClicked.add(this, &ShopMenuListener::OnBackButton);
}

void ShopMenuListener::OnDisable() {
    AdController::gaveRewardMethod.remove(this, &ShopMenuListener::GaveReward);
    HeaderMenuListener::OnBackButtonClicked.remove(this, &ShopMenuListener::OnBackButton);
}

void ShopMenuListener::Start() {
    cur_character_no = PlayerManager::currentPlayerIndex;
    cur_ball_no = GameConstants::GetSelectedBall(cur_character_no);
    // Goes first because it sets currentPlayer; without a catalogue the three row updates below
    // return without drawing anything.
    UpdateChracter();
    UpdateOutfit();
    UpdateBall();
    UpdateSticks();
    InitializeShop();
}

void ShopMenuListener::InitializeShop() {
    // The row updates in Start may just have shown a buy button. Both are hidden again here and
    // stay so until a row is next updated.
    engine::setActiveIfPresent(buy_Coins, false);
    engine::setActiveIfPresent(buy_Ad, false);
    // The real number of figures replaces the default, so that character paging and the unlock
    // loop below match the list.
    if (PlayerManager::instance) total_characer_no = static_cast<int>(PlayerManager::instance->GamePlayers.size());
    if (currentShop == ShopType::Coins) {
        OpenCoinsShop();
        return;
    }
    // Outfits are unlocked per character, hence the loop. Stick and ball unlocks take no character
    // index, so one call covers them for everyone.
    for (int c = 0; c < total_characer_no; ++c) GameConstants::SetOutfitUnlocked(c, 0);
    GameConstants::SetStickUnlocked(0);
    GameConstants::SetBallUnlocked(0);
    OpenCustomizationShop();
}

void ShopMenuListener::OpenCoinsShop() {
    SetText(coins100Text, Progress(cur_adCount_100Coins, adCount_coins100));
    SetText(coins300Text, Progress(cur_adCount_300Coins, adCount_coins300));
    SetText(coins500Text, Progress(cur_adCount_500Coins, adCount_coins500));
    PlayButtonSound();
    engine::setActiveIfPresent(customizationPanel, false);
    if (auto* tab = coinsBG.get()) tab->color = coinsSelectedBg;
    if (auto* tab = customizationBG.get()) tab->color = customizationIdleBg;
    // The figure belongs to the customization tab; OpenCustomizationShop brings it back through
    // UpdatePlayer.
    if (PlayerManager::instance) PlayerManager::instance->DisablePlayer();
    engine::setActiveIfPresent(coinsPanel, true);
}

void ShopMenuListener::OpenCustomizationShop() {
    PlayButtonSound();
    engine::setActiveIfPresent(customizationPanel, true);
    if (auto* tab = coinsBG.get()) tab->color = coinsIdleBg;
    if (auto* tab = customizationBG.get()) tab->color = customizationSelectedBg;
    if (PlayerManager::instance) PlayerManager::instance->UpdatePlayer(PlayerManager::PositionState::Customization);
    engine::setActiveIfPresent(coinsPanel, false);
}

void ShopMenuListener::Page(ItemType row, int step) {
    // Set even if the index ends up where it was, as on a row with one entry: a purchase or ad
    // reward that follows is meant for the row touched last.
    currentItem = row;
    PlayButtonSound();
    switch (row) {
        case ItemType::character:
            cur_character_no = Wrap(cur_character_no, step, total_characer_no);
            UpdateChracter();
            break;
        case ItemType::Outfits:
            cur_outfit_no = Wrap(cur_outfit_no, step, total_outfit_no);
            UpdateOutfit();
            break;
        case ItemType::Sticks:
            cur_sticks_no = Wrap(cur_sticks_no, step, total_sticks_no);
            UpdateSticks();
            break;
        case ItemType::Balls:
            cur_ball_no = Wrap(cur_ball_no, step, total_ball_no);
            UpdateBall();
            break;
        default: break;
    }
}

void ShopMenuListener::ChangeChracter_Next() { Page(ItemType::character, 1); }
void ShopMenuListener::ChangeChracter_Previous() { Page(ItemType::character, -1); }
void ShopMenuListener::ChangeOutfit_Next() { Page(ItemType::Outfits, 1); }
void ShopMenuListener::ChangeOutfit_Previous() { Page(ItemType::Outfits, -1); }
void ShopMenuListener::ChangeSticks_Next() { Page(ItemType::Sticks, 1); }
void ShopMenuListener::ChangeSticks_Previous() { Page(ItemType::Sticks, -1); }
void ShopMenuListener::ChangeBall_Next() { Page(ItemType::Balls, 1); }
void ShopMenuListener::ChangeBall_Previous() { Page(ItemType::Balls, -1); }

void ShopMenuListener::UpdateChracter() {
    ShowLabel(unlockInfoText, false);
    PlayerManager* display = PlayerManager::instance;
    if (!display) return;
    int count = static_cast<int>(display->GamePlayers.size());
    // A stored character beyond the list falls back to the first one, and that fallback is what
    // gets stored further down.
    if (cur_character_no < 0 || cur_character_no >= count) cur_character_no = 0;
    // DisablePlayer hides the figure that currentPlayerIndex names, so it has to run before that
    // index changes.
    display->DisablePlayer();
    PlayerManager::currentPlayerIndex = cur_character_no;
    display->UpdatePlayer(PlayerManager::PositionState::Customization);
    SetText(characterText, std::to_string(cur_character_no + 1));
    // Characters have no unlock check: paging to one selects and stores it at once.
    GameConstants::SetSelectedPlayer(cur_character_no);
    // SelectedCustomization goes by currentPlayerIndex, so this lookup must follow the assignment
    // above. The row lengths, the stored picks and the row updates below all depend on the
    // catalogue it finds.
    currentPlayer = display->SelectedCustomization();
    if (PlayerCustomization* catalogue = currentPlayer.get()) {
        total_outfit_no = static_cast<int>(catalogue->Outfits.size());
        total_sticks_no = static_cast<int>(catalogue->sticks.size());
        total_ball_no = static_cast<int>(catalogue->ballsObj.size());
    }
    cur_outfit_no = GameConstants::GetSelectedOutfit(cur_character_no);
    cur_sticks_no = GameConstants::GetSelectedStick(cur_character_no);
    UpdateSticks();
    UpdateOutfit();
    // Each character keeps its own ball and carries its own ball models.
    if (started()) {
        cur_ball_no = GameConstants::GetSelectedBall(cur_character_no);
        UpdateBall();
    }
}


// At most one of the two buttons shows, the one that matches how the item is paid for, and an
// unlocked item hides both.
void ShopMenuListener::ShowBuyButtons(bool coinMethod, bool unlocked) {
    engine::setActiveIfPresent(buy_Coins, coinMethod && !unlocked);
    engine::setActiveIfPresent(buy_Ad, !coinMethod && !unlocked);
}

void ShopMenuListener::UpdateOutfit() {
    ShowLabel(unlockInfoText, false);
    PlayerCustomization* catalogue = currentPlayer.get();
    const auto* outfit = catalogue ? catalogue->GetCurrentPlayerOutfit(cur_outfit_no) : nullptr;
    // Without an entry at this index the row's texts, the buttons and the figure keep what they
    // showed before.
    if (!outfit) return;
    int c = PlayerManager::currentPlayerIndex;
    bool unlocked = GameConstants::GetCurrentOutfitUnlocked(c, cur_outfit_no);
    bool coinMethod = outfit->purchaseMethod == Method::Coins;
    ShowBuyButtons(coinMethod, unlocked);
    if (coinMethod) {
        SetText(buyCoinsText, std::to_string(outfit->outfitPrice));
    } else {
        // Copied from the catalogue because UpdateItemsAfterAd compares the watched ads with this
        // field, not with the entry. The row therefore has to be updated before a reward for it is
        // counted.
        adCount_OutFit = outfit->totalAdCounts;
        SetText(buyAdText, Progress(cur_adCount_Outfit, adCount_OutFit));
    }
    SetText(outfitTagText, RowTag(unlocked, coinMethod, outfit->outfitPrice, cur_adCount_Outfit, outfit->totalAdCounts));
    // Only an unlocked outfit becomes the stored selection. A locked one is still put on the
    // figure below as a preview, and the stored outfit returns through OnBackButton.
    if (unlocked) GameConstants::SetSelectedOutfit(c, cur_outfit_no);
    catalogue->SetOutFit(cur_outfit_no);
    SetText(outfitText, std::to_string(cur_outfit_no + 1));
}

void ShopMenuListener::UpdateSticks() {
    ShowLabel(unlockInfoText, false);
    PlayerCustomization* catalogue = currentPlayer.get();
    const auto* stick = catalogue ? catalogue->GetCurrentPlayerStick(cur_sticks_no) : nullptr;
    if (!stick) return;
    int c = PlayerManager::currentPlayerIndex;
    bool unlocked = GameConstants::GetCurrentStickUnlocked(cur_sticks_no);
    bool coinMethod = stick->purchaseMethod == Method::Coins;
    ShowBuyButtons(coinMethod, unlocked);
    if (coinMethod) {
        SetText(buyCoinsText, std::to_string(stick->stickPrice));
    } else {
        adCount_Sticks = stick->totalAdCounts;
        SetText(buyAdText, Progress(cur_adCount_Sticks, adCount_Sticks));
    }
    SetText(sticksTagText, RowTag(unlocked, coinMethod, stick->stickPrice, cur_adCount_Sticks, stick->totalAdCounts));
    // Unlocking and selecting have different reach: the unlock flag belongs to the stick alone,
    // while the choice is kept for the current character.
    if (unlocked) GameConstants::SetSelectedStick(c, cur_sticks_no);
    catalogue->SetStick(cur_sticks_no);
    SetText(sticksText, std::to_string(cur_sticks_no + 1));
}

void ShopMenuListener::UpdateBall() {
    // Released before the check below, so the first ball does not depend on the gift sequence and
    // cannot show as "Locked".
    GameConstants::SetBallReadyToBuy(0);
    PlayerCustomization* catalogue = currentPlayer.get();
    const PlayerCustomization::Balls* ball = catalogue ? catalogue->GetCurrentBall(cur_ball_no) : nullptr;
    if (!ball) return;
    bool unlocked = GameConstants::GetCurrentBallUnlocked(cur_ball_no);
    // An owned ball is never "Locked", however it was unlocked.
    if (unlocked || GameConstants::GetBallReadyToBuy(cur_ball_no)) {
        ShowLabel(unlockInfoText, false);
        bool coinMethod = ball->purchaseMethod == Method::Coins;
        ShowBuyButtons(coinMethod, unlocked);
        if (coinMethod) {
            SetText(buyCoinsText, std::to_string(ball->ballPrice));
        } else {
            adCount_Balls = ball->totalAdCounts;
            SetText(buyAdText, Progress(cur_adcount_ball, adCount_Balls));
        }
        SetText(ballsTagText, RowTag(unlocked, coinMethod, ball->ballPrice, cur_adcount_ball, ball->totalAdCounts));
        if (unlocked) GameConstants::SetSelectedBall(PlayerManager::currentPlayerIndex, cur_ball_no);
    } else {
        // Not released by the gift meter yet: neither coins nor ads can buy it.
        SetText(unlockInfoText, "Locked");
        SetText(ballsTagText, "Locked");
        ShowLabel(unlockInfoText, true);
        engine::setActiveIfPresent(buy_Ad, false);
        engine::setActiveIfPresent(buy_Coins, false);
    }
    // A locked ball is previewed on the figure as well; only the selection and the buy buttons are
    // withheld from it.
    catalogue->SetBall(cur_ball_no);
    SetText(BallsText, std::to_string(cur_ball_no + 1));
}

void ShopMenuListener::Buy_Customization_COINS() {
    PlayerCustomization* catalogue = currentPlayer.get();
    if (!catalogue) return;
    // Starts at -1 to mean that nothing is for sale. Zero would not do, because it is a valid
    // price.
    int price = -1;
    switch (currentItem) {
        case ItemType::Outfits:
            if (auto* outfit = catalogue->GetCurrentPlayerOutfit(cur_outfit_no);
                outfit && outfit->purchaseMethod == Method::Coins &&
                !GameConstants::GetCurrentOutfitUnlocked(PlayerManager::currentPlayerIndex, cur_outfit_no))
                price = outfit->outfitPrice;
            break;
        case ItemType::Sticks:
            if (auto* stick = catalogue->GetCurrentPlayerStick(cur_sticks_no);
                stick && stick->purchaseMethod == Method::Coins &&
                !GameConstants::GetCurrentStickUnlocked(cur_sticks_no))
                price = stick->stickPrice;
            break;
        case ItemType::Balls:
            // Balls carry one more condition than outfits and sticks: they must have been
            // released. The check is repeated here so that the purchase does not rely on the
            // button being hidden.
            if (auto* ball = catalogue->GetCurrentBall(cur_ball_no);
                ball && ball->purchaseMethod == Method::Coins && GameConstants::GetBallReadyToBuy(cur_ball_no) &&
                !GameConstants::GetCurrentBallUnlocked(cur_ball_no))
                price = ball->ballPrice;
            break;
        default: return;
    }
    // Nothing on sale here (locked, owned or not a coin item); a negative price never pays out.
    if (price < 0) return;
    // With 80 coins and a price of 100 the coins tab opens and nothing is taken; exactly 100 coins
    // is enough to buy.
    if (GameConstants::GetCoins() < price) {
        OpenCoinsShop();
        return;
    }
    {
        // Taking the coins and unlocking the item belong to one transaction, so neither is stored
        // without the other. Its scope closes before the header is told to update, so the header
        // refresh comes after the commit.
        GameConstants::Transaction purchase;
        GameConstants::SubstractCoins(price);
        UnlockShownItem();
    }
    MenuManager::onUpdateheader.raise();
}

// The order inside each case matters. The row update reads the unlock flag and prints the ad
// counter, so the flag must be set and the counter cleared before it runs; otherwise the row would
// be drawn as still for sale or with the old count.
void ShopMenuListener::UnlockShownItem() {
    int c = PlayerManager::currentPlayerIndex;
    switch (currentItem) {
        case ItemType::Outfits:
            GameConstants::SetSelectedOutfit(c, cur_outfit_no);
            GameConstants::SetOutfitUnlocked(c, cur_outfit_no);
            cur_adCount_Outfit = 0;
            UpdateOutfit();
            break;
        case ItemType::Sticks:
            GameConstants::SetSelectedStick(c, cur_sticks_no);
            GameConstants::SetStickUnlocked(cur_sticks_no);
            cur_adCount_Sticks = 0;
            UpdateSticks();
            break;
        case ItemType::Balls:
            GameConstants::SetSelectedBall(c, cur_ball_no);
            GameConstants::SetBallUnlocked(cur_ball_no);
            cur_adcount_ball = 0;
            UpdateBall();
            break;
        default: break;
    }
}

// currentItem is left as paging set it, so the reward goes to the item on show. The unlock itself
// waits for GaveReward.
void ShopMenuListener::Buy_Customization_AD() { ShowAdIfPossible(AdController::AdType::REWARDED); }

void ShopMenuListener::BuyPack(ItemType pack) {
    // Chosen before the ad is requested, because the reward callback brings no item with it and
    // UpdateItemsAfterAd has only currentItem to go by.
    currentItem = pack;
    ShowAdIfPossible(AdController::AdType::REWARDED_INTERSTITIAL);
}

void ShopMenuListener::Buy_100Coins() { BuyPack(ItemType::Coins100); }
void ShopMenuListener::Buy_300Coins() { BuyPack(ItemType::Coins300); }
void ShopMenuListener::Buy_500Coins() { BuyPack(ItemType::Coins500); }

void ShopMenuListener::GaveReward() { UpdateItemsAfterAd(); }

// counter is a reference to the pack's own field, so progress carries over from one ad to the
// next. With needed at 3, the first two ads leave it at 1 and 2 and return here; the third goes on
// to the payout and sets it back to 0.
void ShopMenuListener::PayPack(int& counter, int needed, int coins) {
    counter += 1;
    if (counter < needed) return;
    if (MenuManager::onUpdateheader.hasListeners()) {
        GameConstants::AddCoins(coins);
        MenuManager::onUpdateheader.raise();
        // The alert's heading and description are static, so they are filled in before the alert
        // menu is loaded.
        AlertMenuListener::heading = "Congratulations!";
        AlertMenuListener::description = "You earned " + std::to_string(coins) + " coins.";
        if (MenuManager::instance) MenuManager::instance->LoadNextMenu(MenuManager::MenuStates::ALERT);
    }
    counter = 0;
}

void ShopMenuListener::UpdateItemsAfterAd() {
    switch (currentItem) {
        case ItemType::Coins100:
            PayPack(cur_adCount_100Coins, adCount_coins100, 100);
            // Printed after PayPack, which may have reset the counter: a pack that needs 1 ad
            // reads "0/1" again once it has been paid.
            SetText(coins100Text, Progress(cur_adCount_100Coins, adCount_coins100));
            return;
        case ItemType::Coins300:
            PayPack(cur_adCount_300Coins, adCount_coins300, 350);
            SetText(coins300Text, Progress(cur_adCount_300Coins, adCount_coins300));
            return;
        case ItemType::Coins500:
            PayPack(cur_adCount_500Coins, adCount_coins500, 500);
            SetText(coins500Text, Progress(cur_adCount_500Coins, adCount_coins500));
            return;
        case ItemType::character: cur_adCount_Shoes += 1; return;
        default: break;
    }
    // Only an item on sale for ads counts a reward: not a coin item, an owned one, or a ball
    // the gift meter has not released.
    PlayerCustomization* catalogue = currentPlayer.get();
    if (!catalogue) return;
    int c = PlayerManager::currentPlayerIndex;
    // The switch below only picks the counter, the target and the tag of the row, so that the
    // counting after it is written once for all three kinds of item.
    int* counter = nullptr;
    int needed = 0;
    bool onSale = false;
    const engine::Ref<engine::ui::Text>* tag = nullptr;
    switch (currentItem) {
        case ItemType::Outfits:
            // An index without an entry leaves onSale false, and the reward is then dropped
            // without touching the counter.
            if (auto* outfit = catalogue->GetCurrentPlayerOutfit(cur_outfit_no))
                onSale = outfit->purchaseMethod == Method::RewardedAd &&
                         !GameConstants::GetCurrentOutfitUnlocked(c, cur_outfit_no);
            counter = &cur_adCount_Outfit;
            needed = adCount_OutFit;
            tag = &outfitTagText;
            break;
        case ItemType::Sticks:
            if (auto* stick = catalogue->GetCurrentPlayerStick(cur_sticks_no))
                onSale = stick->purchaseMethod == Method::RewardedAd &&
                         !GameConstants::GetCurrentStickUnlocked(cur_sticks_no);
            counter = &cur_adCount_Sticks;
            needed = adCount_Sticks;
            tag = &sticksTagText;
            break;
        case ItemType::Balls:
            if (auto* ball = catalogue->GetCurrentBall(cur_ball_no))
                onSale = ball->purchaseMethod == Method::RewardedAd && GameConstants::GetBallReadyToBuy(cur_ball_no) &&
                         !GameConstants::GetCurrentBallUnlocked(cur_ball_no);
            counter = &cur_adcount_ball;
            needed = adCount_Balls;
            tag = &ballsTagText;
            break;
        default: return;
    }
    if (!onSale) return;
    *counter += 1;
    // Remembered before UnlockShownItem resets the counter; comparing again afterwards would
    // overwrite the "Owned" tag with an ad count. With needed at 2, the first ad gives a counter
    // of 1 and the tag "Ads 1/2". The second makes it 2, the item unlocks, the counter returns to
    // 0, and the tag drawn by the row update stays.
    const bool paidOff = *counter >= needed;
    if (paidOff) UnlockShownItem();  // resets the counter and shows the row afresh, tag and all
    SetText(buyAdText, Progress(*counter, needed));
    if (!paidOff) SetText(*tag, RowTag(false, false, 0, *counter, needed));
}

// Each call drops one row's preview. A locked item that was only being shown gives way to the
// stored one, so the figure again wears what was last selected.
void ShopMenuListener::OnBackButton() {
    SetSelectedOutfit();
    SetSelectedStick();
    SetSelectedBall();
}

// Reads the stored selection back into the row and writes no new choice of its own; UpdateOutfit
// then dresses the figure with it.
void ShopMenuListener::SetSelectedOutfit() {
    cur_outfit_no = GameConstants::GetSelectedOutfit(PlayerManager::currentPlayerIndex);
    UpdateOutfit();
}

void ShopMenuListener::SetSelectedStick() {
    cur_sticks_no = GameConstants::GetSelectedStick(PlayerManager::currentPlayerIndex);
    UpdateSticks();
}

void ShopMenuListener::SetSelectedBall() {
    cur_ball_no = GameConstants::GetSelectedBall(PlayerManager::currentPlayerIndex);
    // Going through the full row update, not just SetBall, also brings the number, the tag and the
    // buy buttons back in line with the ball on the figure.
    UpdateBall();
}
