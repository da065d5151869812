#pragma once
#include "engine/core/per_world.h"
// The shop screen: a coins tab with three packs paid by rewarded ads, and a customization tab
// that pages through the characters and the shown character's outfits, sticks and balls, each
// unlocked with coins or rewarded ads. Unlocked items become the selection as soon as they
// show; the header's back button puts the stored selection back on the figure.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"
#include "game/menus/shop_tab.h"

class PlayerCustomization;

class ShopMenuListener : public engine::Component {
    MINIGOLF_COMPONENT(ShopMenuListener)
public:
    using ShopType = ShopTab::ShopType;
    // Which item the next ad reward or coin purchase is for.
    enum class ItemType : std::int32_t {
        Coins100 = 0, Coins300 = 1, Coins500 = 2, Outfits = 3, character = 4, Sticks = 5, Balls = 6
    };

    // The tab the next shop screen opens with; the main menu and the header choose it (the
    // menus own it: ShopTab).
    static inline engine::PerWorld<ShopType>& currentShop = ShopTab::currentShop;

    engine::Ref<engine::ui::Image> coinsBG;
    engine::Ref<engine::ui::Image> customizationBG;
    glm::vec4 coinsSelectedBg{1.0f};  // the tabs' two looks, as face colours
    glm::vec4 customizationSelectedBg{1.0f};
    glm::vec4 coinsIdleBg{0.7f, 0.7f, 0.7f, 1.0f};
    glm::vec4 customizationIdleBg{0.7f, 0.7f, 0.7f, 1.0f};
    engine::Ref<engine::GameObject> coinsPanel;
    engine::Ref<engine::GameObject> customizationPanel;

    engine::Ref<engine::ui::Text> coins100Text;
    engine::Ref<engine::ui::Text> coins300Text;
    engine::Ref<engine::ui::Text> coins500Text;
    engine::Ref<engine::ui::Text> buyAdText;
    engine::Ref<engine::ui::Text> buyCoinsText;
    engine::Ref<engine::ui::Text> unlockInfoText;

    int adCount_coins100 = 1;  // rewarded ads per pack
    int adCount_coins300 = 1;
    int adCount_coins500 = 1;

    engine::Ref<engine::ui::Text> outfitText;
    engine::Ref<engine::ui::Text> characterText;
    engine::Ref<engine::ui::Text> sticksText;
    engine::Ref<engine::ui::Text> BallsText;
    // Each row's own tag for the item it previews ("Owned", its price, its ads or "Locked"),
    // so a row paged earlier still tells its price while the buy button shows the last one.
    engine::Ref<engine::ui::Text> outfitTagText;
    engine::Ref<engine::ui::Text> sticksTagText;
    engine::Ref<engine::ui::Text> ballsTagText;
    static std::string RowTag(bool owned, bool coinMethod, int price, int watched, int needed);

    int adCount_OutFit = 0;
    int adCount_Shoes = 0;
    int adCount_Sticks = 0;
    int adCount_Balls = 0;
    int price_Outfit = 0;
    int price_character = 0;
    int price_Sticks = 0;
    int price_Balls = 0;

    engine::Ref<engine::GameObject> buy_Coins;
    engine::Ref<engine::GameObject> buy_Ad;

    // Ads watched towards the item shown; not stored, so progress ends with the screen.
    int cur_adCount_Outfit = 0;
    int cur_adCount_Shoes = 0;
    int cur_adCount_Sticks = 0;
    int cur_adCount_100Coins = 0;
    int cur_adCount_300Coins = 0;
    int cur_adCount_500Coins = 0;
    int cur_adcount_ball = 0;

    int cur_outfit_no = 0;
    int cur_character_no = 0;
    int cur_sticks_no = 0;
    int cur_ball_no = 0;

    // The row lengths follow the shown character's catalogue, so paging never passes its end.
    int total_outfit_no = 0;
    int total_characer_no = 2;
    int total_sticks_no = 0;
    int total_ball_no = 0;

    ItemType currentItem = ItemType::Coins100;
    engine::Ref<engine::ui::Button> chracterPreviousBtn;
    engine::Ref<engine::ui::Button> chracterNextBtn;
    engine::Ref<PlayerCustomization> currentPlayer;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OpenCoinsShop();
    void OpenCustomizationShop();
    void ChangeChracter_Next();
    void ChangeChracter_Previous();
    void ChangeOutfit_Next();
    void ChangeOutfit_Previous();
    void ChangeSticks_Next();
    void ChangeSticks_Previous();
    void ChangeBall_Next();
    void ChangeBall_Previous();
    void Buy_100Coins();
    void Buy_300Coins();
    void Buy_500Coins();
    void Buy_Customization_AD();
    void Buy_Customization_COINS();
    void GaveReward();
    void OnBackButton();

    void UpdateChracter();
    void UpdateOutfit();
    void UpdateSticks();
    void UpdateBall();
    void SetSelectedOutfit();
    void SetSelectedStick();
    void SetSelectedBall();
    void InitializeShop();
    void UpdateItemsAfterAd();

private:
    void Page(ItemType row, int step);
    void BuyPack(ItemType pack);
    void PayPack(int& counter, int needed, int coins);
    void ShowBuyButtons(bool coinMethod, bool unlocked);
    void UnlockShownItem();
};
