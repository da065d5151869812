#include "game/economy/economy_registry.h"

#include "engine/content/registry.h"
#include "game/economy/ball_selection.h"
#include "game/economy/gift_handler.h"
#include "game/economy/give_gift.h"
#include "game/economy/player_customization.h"
#include "game/economy/player_manager.h"
#include "game/economy/shop_menu_listener.h"
#include "game/economy/shop_slection_listner.h"

namespace engine::content {

using PC = PlayerCustomization;

template <>
struct EnumNames<PC::PurchaseMethod> {
    static constexpr std::pair<const char*, PC::PurchaseMethod> values[] = {
        {"RewardedAd", PC::PurchaseMethod::RewardedAd}, {"Coins", PC::PurchaseMethod::Coins}};
};

// The catalogue records are plain data in content.
template <class R>
struct RecordField {
    static bool compile(nlohmann::json& v, CompileContext& ctx) { return FieldCodec<R>::codec().compile(v, ctx); }
    static void apply(R& out, const nlohmann::json& v, ApplyContext& ctx) { FieldCodec<R>::codec().apply(out, v, ctx); }
};

template <>
struct FieldCodec<PC::PlayerOutfits> : RecordField<PC::PlayerOutfits> {
    static const RecordCodec<PC::PlayerOutfits>& codec() {
        static const auto c = RecordCodec<PC::PlayerOutfits>()
                                  .member("purchaseMethod", &PC::PlayerOutfits::purchaseMethod)
                                  .member("outfit", &PC::PlayerOutfits::outfit)
                                  .member("outfitPrice", &PC::PlayerOutfits::outfitPrice)
                                  .member("totalAdCounts", &PC::PlayerOutfits::totalAdCounts);
        return c;
    }
};

template <>
struct FieldCodec<PC::PlayerSticks> : RecordField<PC::PlayerSticks> {
    static const RecordCodec<PC::PlayerSticks>& codec() {
        static const auto c = RecordCodec<PC::PlayerSticks>()
                                  .member("purchaseMethod", &PC::PlayerSticks::purchaseMethod)
                                  .member("stickTex", &PC::PlayerSticks::stickTex)
                                  .member("stickPrice", &PC::PlayerSticks::stickPrice)
                                  .member("totalAdCounts", &PC::PlayerSticks::totalAdCounts);
        return c;
    }
};

template <>
struct FieldCodec<PC::PlayerBalls> : RecordField<PC::PlayerBalls> {
    static const RecordCodec<PC::PlayerBalls>& codec() {
        static const auto c = RecordCodec<PC::PlayerBalls>()
                                  .member("purchaseMethod", &PC::PlayerBalls::purchaseMethod)
                                  .member("ballTex", &PC::PlayerBalls::ballTex)
                                  .member("ballPrice", &PC::PlayerBalls::ballPrice)
                                  .member("totalAdCounts", &PC::PlayerBalls::totalAdCounts);
        return c;
    }
};

template <>
struct FieldCodec<PC::Balls> : RecordField<PC::Balls> {
    static const RecordCodec<PC::Balls>& codec() {
        static const auto c = RecordCodec<PC::Balls>()
                                  .member("purchaseMethod", &PC::Balls::purchaseMethod)
                                  .member("ballObj", &PC::Balls::ballObj)
                                  .member("ballPrice", &PC::Balls::ballPrice)
                                  .member("totalAdCounts", &PC::Balls::totalAdCounts);
        return c;
    }
};

template <>
struct FieldCodec<PlayerManager::Players> : RecordField<PlayerManager::Players> {
    static const RecordCodec<PlayerManager::Players>& codec() {
        static const auto c = RecordCodec<PlayerManager::Players>()
                                  .member("player", &PlayerManager::Players::player)
                                  .member("menuPosition", &PlayerManager::Players::menuPosition)
                                  .member("shopPostion", &PlayerManager::Players::shopPostion);
        return c;
    }
};

}  // namespace engine::content

namespace {

void registerCatalogue(engine::content::ComponentRegistry& registry) {
    registry.add<PlayerCustomization>()
        .field("updateOnAwake", &PlayerCustomization::updateOnAwake)
        .field("Outfits", &PlayerCustomization::Outfits)
        .field("sticks", &PlayerCustomization::sticks)
        .field("stickMaterial", &PlayerCustomization::stickMaterial)
        .field("balls", &PlayerCustomization::balls)
        .field("ballMaterial", &PlayerCustomization::ballMaterial)
        .field("ballsObj", &PlayerCustomization::ballsObj)
        .field("currentBall", &PlayerCustomization::currentBall);
    registry.add<PlayerManager>().field("GamePlayers", &PlayerManager::GamePlayers);
}

void registerShop(engine::content::ComponentRegistry& registry) {
    using L = ShopMenuListener;
    registry.add<L>()
        .field("coinsBG", &L::coinsBG)
        .field("customizationBG", &L::customizationBG)
        .field("coinsSelectedBg", &L::coinsSelectedBg)
        .field("customizationSelectedBg", &L::customizationSelectedBg)
        .field("coinsIdleBg", &L::coinsIdleBg)
        .field("customizationIdleBg", &L::customizationIdleBg)
        .field("coinsPanel", &L::coinsPanel)
        .field("customizationPanel", &L::customizationPanel)
        .field("coins100Text", &L::coins100Text)
        .field("coins300Text", &L::coins300Text)
        .field("coins500Text", &L::coins500Text)
        .field("buyAdText", &L::buyAdText)
        .field("buyCoinsText", &L::buyCoinsText)
        .field("unlockInfoText", &L::unlockInfoText)
        .field("adCount_coins100", &L::adCount_coins100)
        .field("adCount_coins300", &L::adCount_coins300)
        .field("adCount_coins500", &L::adCount_coins500)
        .field("outfitText", &L::outfitText)
        .field("characterText", &L::characterText)
        .field("sticksText", &L::sticksText)
        .field("BallsText", &L::BallsText)
        .field("buy_Coins", &L::buy_Coins)
        .field("buy_Ad", &L::buy_Ad)
        .field("total_characer_no", &L::total_characer_no)
        .field("chracterPreviousBtn", &L::chracterPreviousBtn)
        .field("chracterNextBtn", &L::chracterNextBtn)
        .method("OpenCoinsShop", &L::OpenCoinsShop)
        .method("OpenCustomizationShop", &L::OpenCustomizationShop)
        .method("ChangeChracter_Next", &L::ChangeChracter_Next)
        .method("ChangeChracter_Previous", &L::ChangeChracter_Previous)
        .method("ChangeOutfit_Next", &L::ChangeOutfit_Next)
        .method("ChangeOutfit_Previous", &L::ChangeOutfit_Previous)
        .method("ChangeSticks_Next", &L::ChangeSticks_Next)
        .method("ChangeSticks_Previous", &L::ChangeSticks_Previous)
        .method("ChangeBall_Next", &L::ChangeBall_Next)
        .method("ChangeBall_Previous", &L::ChangeBall_Previous)
        .method("Buy_100Coins", &L::Buy_100Coins)
        .method("Buy_300Coins", &L::Buy_300Coins)
        .method("Buy_500Coins", &L::Buy_500Coins)
        .method("Buy_Customization_AD", &L::Buy_Customization_AD)
        .method("Buy_Customization_COINS", &L::Buy_Customization_COINS)
        .method("GaveReward", &L::GaveReward)
        .method("OnBackButton", &L::OnBackButton);
    using B = ShopSlectionListner;
    registry.add<B>()
        .field("unlockInfoText", &B::unlockInfoText)
        .field("coinsText", &B::coinsText)
        .field("buyCoinsText", &B::buyCoinsText)
        .field("buy_Coins", &B::buy_Coins)
        .field("buy_Ad", &B::buy_Ad)
        .field("Balls", &B::Balls)
        .field("lockImg", &B::lockImg)
        .field("selectedBg", &B::selectedBg)
        .field("curBall", &B::curBall)
        .field("mainObj", &B::mainObj)
        .method("LoadBall", &B::LoadBall)
        .method("Buy_Customization_COINS", &B::Buy_Customization_COINS)
        .method("Buy_Customization_AD", &B::Buy_Customization_AD)
        .method("BackBtn", &B::BackBtn)
        .method("GaveReward", &B::GaveReward)
        .method("OnBackButton", &B::OnBackButton);
}

void registerGifts(engine::content::ComponentRegistry& registry) {
    registry.add<GiftHandler>()
        .field("Main", &GiftHandler::Main)
        .field("giftSlider", &GiftHandler::giftSlider)
        .field("restartButton", &GiftHandler::restartButton)
        .field("HomeButton", &GiftHandler::HomeButton)
        .field("rewardedImg", &GiftHandler::rewardedImg)
        .field("rays", &GiftHandler::rays)
        .field("watchAd", &GiftHandler::watchAd)
        .field("speed", &GiftHandler::speed);
    registry.add<GiveGift>()
        .field("ball", &GiveGift::ball)
        .field("rewardedImg", &GiveGift::rewardedImg)
        .field("claimbutton", &GiveGift::claimbutton)
        .field("nothanksButton", &GiveGift::nothanksButton)
        .field("balls", &GiveGift::balls)
        .field("successText", &GiveGift::successText)
        .method("OnCalimBtnClick", &GiveGift::OnCalimBtnClick)
        .method("NoThanks", &GiveGift::NoThanks)
        .method("GaveReward", &GiveGift::GaveReward)
        .method("NoAdAvailable", &GiveGift::NoAdAvailable);
}

}  // namespace

void registerEconomyComponents(engine::content::ComponentRegistry& registry) {
    registerCatalogue(registry);
    registerShop(registry);
    registerGifts(registry);
    registry.add<BallSelection>()
        .field("balls", &BallSelection::balls)
        .field("curTex", &BallSelection::curTex)
        .method("UpdateBall", &BallSelection::UpdateBall);
}
