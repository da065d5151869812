/*
 * Tells the content system how to read the economy's components and the records inside them. The
 * first half specializes the name table and codecs for the catalogue's enum and record types; the
 * second half registers the components with their fields and callable methods.
 * registerEconomyComponents is the entry point and passes one registry through the file-local
 * helpers. A new field or record member that content should set needs an entry here as well as its
 * declaration.
 */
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

// Pairs the words used in content with the enum's values. The word and the enumerator are written
// separately, so renaming the enumerator leaves existing content readable, while changing the word
// does not. A new purchase method needs its own row. An explicit specialization must be declared
// before the first use that would instantiate it, which is why this and the codecs stand ahead of
// the registration code.
template <>
struct EnumNames<PC::PurchaseMethod> {
    static constexpr std::pair<const char*, PC::PurchaseMethod> values[] = {
        {"RewardedAd", PC::PurchaseMethod::RewardedAd}, {"Coins", PC::PurchaseMethod::Coins}};
};

// The catalogue records are plain data in content.
template <>
struct FieldCodec<PC::PlayerOutfits> : RecordFieldCodec<PC::PlayerOutfits> {
    // The static local is built on the first call and then shared, so every later call returns a
    // reference to the same codec. C++ makes that first initialization thread-safe. Each member
    // call ties a content key to a struct member; the key is plain text the compiler cannot check
    // against the content, so the two must be changed together.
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
struct FieldCodec<PC::PlayerSticks> : RecordFieldCodec<PC::PlayerSticks> {
    // Uses the same purchaseMethod and totalAdCounts keys as the outfits, but the item and its
    // price have keys of their own, stickTex and stickPrice. An outfit record's keys therefore do
    // not fit a stick.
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
struct FieldCodec<PC::PlayerBalls> : RecordFieldCodec<PC::PlayerBalls> {
    // Describes a ball by ballTex. Its other three keys are the same as those of the Balls record
    // below, so ballTex is what tells the two kinds of record apart in content.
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
struct FieldCodec<PC::Balls> : RecordFieldCodec<PC::Balls> {
    // A separate type from PlayerBalls despite the similar name: this one carries ballObj where
    // the other carries ballTex. Swapping the two codecs' member pointers would not compile, since
    // each codec accepts members of its own record type.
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
struct FieldCodec<PlayerManager::Players> : RecordFieldCodec<PlayerManager::Players> {
    // The key shopPostion is spelled like the struct member. Correcting the spelling of the string
    // alone would stop matching content that uses the present key.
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

// Stands after the codecs so that registering these fields finds the specializations above. With a
// codec declared after its first use, the program would be ill-formed, and the compiler need not
// report it.
void registerCatalogue(engine::content::ComponentRegistry& registry) {
    registry.add<PlayerCustomization>()
        .MINIGOLF_FIELD(PlayerCustomization, updateOnAwake)
        .MINIGOLF_FIELD(PlayerCustomization, Outfits)
        .MINIGOLF_FIELD(PlayerCustomization, sticks)
        .MINIGOLF_FIELD(PlayerCustomization, stickMaterial)
        .MINIGOLF_FIELD(PlayerCustomization, balls)
        .MINIGOLF_FIELD(PlayerCustomization, ballMaterial)
        .MINIGOLF_FIELD(PlayerCustomization, ballsObj)
        .MINIGOLF_FIELD(PlayerCustomization, currentBall);
    registry.add<PlayerManager>().MINIGOLF_FIELD(PlayerManager, GamePlayers);
}

// Registers the two shop components, each in its own chain. They share several member names, such
// as buy_Ad, GaveReward and OnBackButton, so the class given to each entry decides whose member is
// meant. An entry has to sit in the chain of its own class.
void registerShop(engine::content::ComponentRegistry& registry) {
    using L = ShopMenuListener;
    registry.add<L>()
        .MINIGOLF_FIELD(L, coinsBG)
        .MINIGOLF_FIELD(L, customizationBG)
        .MINIGOLF_FIELD(L, coinsSelectedBg)
        .MINIGOLF_FIELD(L, customizationSelectedBg)
        .MINIGOLF_FIELD(L, coinsIdleBg)
        .MINIGOLF_FIELD(L, customizationIdleBg)
        .MINIGOLF_FIELD(L, coinsPanel)
        .MINIGOLF_FIELD(L, customizationPanel)
        .MINIGOLF_FIELD(L, coins100Text)
        .MINIGOLF_FIELD(L, coins300Text)
        .MINIGOLF_FIELD(L, coins500Text)
        .MINIGOLF_FIELD(L, buyAdText)
        .MINIGOLF_FIELD(L, buyCoinsText)
        .MINIGOLF_FIELD(L, unlockInfoText)
        .MINIGOLF_FIELD(L, adCount_coins100)
        .MINIGOLF_FIELD(L, adCount_coins300)
        .MINIGOLF_FIELD(L, adCount_coins500)
        .MINIGOLF_FIELD(L, outfitText)
        .MINIGOLF_FIELD(L, characterText)
        .MINIGOLF_FIELD(L, sticksText)
        .MINIGOLF_FIELD(L, BallsText)
        .MINIGOLF_FIELD(L, outfitTagText)
        .MINIGOLF_FIELD(L, sticksTagText)
        .MINIGOLF_FIELD(L, ballsTagText)
        .MINIGOLF_FIELD(L, buy_Coins)
        .MINIGOLF_FIELD(L, buy_Ad)
        .MINIGOLF_FIELD(L, total_characer_no)
        .MINIGOLF_FIELD(L, chracterPreviousBtn)
        .MINIGOLF_FIELD(L, chracterNextBtn)
        .MINIGOLF_METHOD(L, OpenCoinsShop)
        .MINIGOLF_METHOD(L, OpenCustomizationShop)
        .MINIGOLF_METHOD(L, ChangeChracter_Next)
        .MINIGOLF_METHOD(L, ChangeChracter_Previous)
        .MINIGOLF_METHOD(L, ChangeOutfit_Next)
        .MINIGOLF_METHOD(L, ChangeOutfit_Previous)
        .MINIGOLF_METHOD(L, ChangeSticks_Next)
        .MINIGOLF_METHOD(L, ChangeSticks_Previous)
        .MINIGOLF_METHOD(L, ChangeBall_Next)
        .MINIGOLF_METHOD(L, ChangeBall_Previous)
        .MINIGOLF_METHOD(L, Buy_100Coins)
        .MINIGOLF_METHOD(L, Buy_300Coins)
        .MINIGOLF_METHOD(L, Buy_500Coins)
        .MINIGOLF_METHOD(L, Buy_Customization_AD)
        .MINIGOLF_METHOD(L, Buy_Customization_COINS)
        .MINIGOLF_METHOD(L, GaveReward)
        .MINIGOLF_METHOD(L, OnBackButton);
    using B = ShopSlectionListner;
    registry.add<B>()
        .MINIGOLF_FIELD(B, unlockInfoText)
        .MINIGOLF_FIELD(B, coinsText)
        .MINIGOLF_FIELD(B, buyCoinsText)
        .MINIGOLF_FIELD(B, buy_Coins)
        .MINIGOLF_FIELD(B, buy_Ad)
        .MINIGOLF_FIELD(B, Balls)
        .MINIGOLF_FIELD(B, lockImg)
        .MINIGOLF_FIELD(B, selectedBg)
        .MINIGOLF_FIELD(B, curBall)
        .MINIGOLF_FIELD(B, mainObj)
        .MINIGOLF_METHOD(B, LoadBall)
        .MINIGOLF_METHOD(B, Buy_Customization_COINS)
        .MINIGOLF_METHOD(B, Buy_Customization_AD)
        .MINIGOLF_METHOD(B, BackBtn)
        .MINIGOLF_METHOD(B, GaveReward)
        .MINIGOLF_METHOD(B, OnBackButton);
}

// GiftHandler's targetValue and canFill are left out because its Start and Update work them out at
// run time; speed is listed, so content can tune the fill. GiftHandler exposes no methods, while
// GiveGift lists four beside its fields.
void registerGifts(engine::content::ComponentRegistry& registry) {
    registry.add<GiftHandler>()
        .MINIGOLF_FIELD(GiftHandler, Main)
        .MINIGOLF_FIELD(GiftHandler, giftSlider)
        .MINIGOLF_FIELD(GiftHandler, restartButton)
        .MINIGOLF_FIELD(GiftHandler, HomeButton)
        .MINIGOLF_FIELD(GiftHandler, rewardedImg)
        .MINIGOLF_FIELD(GiftHandler, rays)
        .MINIGOLF_FIELD(GiftHandler, watchAd)
        .MINIGOLF_FIELD(GiftHandler, speed);
    registry.add<GiveGift>()
        .MINIGOLF_FIELD(GiveGift, ball)
        .MINIGOLF_FIELD(GiveGift, rewardedImg)
        .MINIGOLF_FIELD(GiveGift, claimbutton)
        .MINIGOLF_FIELD(GiveGift, nothanksButton)
        .MINIGOLF_FIELD(GiveGift, balls)
        .MINIGOLF_FIELD(GiveGift, successText)
        .MINIGOLF_METHOD(GiveGift, OnCalimBtnClick)
        .MINIGOLF_METHOD(GiveGift, NoThanks)
        .MINIGOLF_METHOD(GiveGift, GaveReward)
        .MINIGOLF_METHOD(GiveGift, NoAdAvailable);
}

}  // namespace

// The one function here visible to other files; the helpers sit in an unnamed namespace.
// BallSelection is registered directly. Its curTex is listed too, but Start overwrites it with the
// saved selection, so a value from content does not last.
void registerEconomyComponents(engine::content::ComponentRegistry& registry) {
    registerCatalogue(registry);
    registerShop(registry);
    registerGifts(registry);
    registry.add<BallSelection>()
        .MINIGOLF_FIELD(BallSelection, balls)
        .MINIGOLF_FIELD(BallSelection, curTex)
        .MINIGOLF_METHOD(BallSelection, UpdateBall);
}
