/*
 * These tests work the shop screen of the menu scene through its buttons: paging the catalogue
 * rows, buying with coins or ads, earning coin packs and dressing the two figures. A test stores
 * its starting state, opens the shop on one tab, pages and buys, then compares labels, visible
 * objects and stored values. The open tab and the current character are static, so they outlast a
 * test and have to be put back. Ad rewards are raised as events, and the shop credits them to the
 * item or pack currently chosen.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>

#include "game/ads/ad_controller.h"
#include "game/economy/player_customization.h"
#include "game/economy/player_manager.h"
#include "game/economy/shop_menu_listener.h"
#include "game/menus/alert_menu_listener.h"
#include "tests/game/menus/menu_world.h"

namespace {

using S = MenuManager::MenuStates;
using Item = ShopMenuListener::ItemType;

// The shipped menu scene, its two dressed figures and the shop screen.
struct Shop : ::testing::Test {
    testing_support::MenuWorld game{MINIGOLF_CONTENT_DIR};
    // Common start of the paths to the customization rows and to the buy buttons beneath them.
    const std::string rows = "SHOP/Customization Panel/";

    void SetUp() override { ASSERT_TRUE(game.enter("MenuScene")); }
    // The tab is static and would otherwise decide which panel the next test's shop opens on.
    void TearDown() override { ShopMenuListener::currentShop = ShopMenuListener::ShopType::Coins; }
    MenuManager& menus() { return game.menus(); }
    void open(ShopMenuListener::ShopType tab) {
        // The tab has to be chosen before the menu loads, since the screen picks its panel as it
        // opens.
        ShopMenuListener::currentShop = tab;
        menus().LoadNextMenu(S::SHOP);
        game.t.frames(1);
    }
    void openCustomization() { open(ShopMenuListener::ShopType::Customization); }
    ShopMenuListener& shop() { return *game.world().findObjectOfType<ShopMenuListener>(); }
    std::string label(const std::string& path) {
        engine::GameObject* object = game.world().find(path);
        auto* text = object ? object->getComponent<engine::ui::Text>() : nullptr;
        // A missing object or text gives a string no test expects, so the comparison fails with a
        // readable message instead of following a null pointer.
        return text ? text->text : "<none>";
    }
    void page(const std::string& row, const std::string& way, int times = 1) {
        for (int i = 0; i < times; ++i) game.tap(rows + row + " Row/" + way);
    }
    bool wearing(const std::string& figure, const std::string& outfit) {
        return game.showing("Player Display/" + figure + "/Outfits/" + outfit);
    }
};

TEST_F(Shop, AFreshShopUnlocksTheFirstItemsAndShowsNoBuyButtonUntilThePlayerPages) {
    openCustomization();
    // Outfits are unlocked per character, so both are checked; sticks and balls take no character,
    // and one unlock serves all.
    EXPECT_TRUE(GameConstants::GetCurrentOutfitUnlocked(0, 0));
    EXPECT_TRUE(GameConstants::GetCurrentOutfitUnlocked(1, 0));
    EXPECT_TRUE(GameConstants::GetCurrentStickUnlocked(0));
    EXPECT_TRUE(GameConstants::GetCurrentBallUnlocked(0));
    EXPECT_FALSE(game.showing(rows + "Buy Coins"));
    EXPECT_FALSE(game.showing(rows + "Buy Ad"));
    EXPECT_TRUE(wearing("Sam", "Tee And Cap"));
}

TEST_F(Shop, PagingWrapsAroundEveryRow) {
    struct Case {
        std::string row;
        int count;
    };
    openCustomization();
    // Labels count from 1. From the first outfit, Previous wraps index 0 to 3 and shows 4, and
    // Next wraps back to 1. The character row comes last, so the other rows are all paged on the
    // first character.
    for (const Case& c : {Case{"Outfit", 4}, Case{"Stick", 5}, Case{"Ball", 31}, Case{"Character", 2}}) {
        SCOPED_TRACE(c.row);
        page(c.row, "Previous");
        EXPECT_EQ(label(rows + c.row + " Row/Number"), std::to_string(c.count));
        page(c.row, "Next");
        EXPECT_EQ(label(rows + c.row + " Row/Number"), "1");
    }
}

TEST_F(Shop, AStickBoughtWithEnoughCoinsIsPaidSelectedAndUnlockedForEveryone) {
    GameConstants::AddCoins(150);  // 200 with the 50 a new player has
    openCustomization();
    page("Stick", "Next");  // stick 2 (index 1): 150 coins
    ASSERT_TRUE(game.showing(rows + "Buy Coins"));
    EXPECT_EQ(label(rows + "Buy Coins/Price"), "150");
    game.tap(rows + "Buy Coins");
    EXPECT_EQ(GameConstants::GetCoins(), 50);
    EXPECT_EQ(GameConstants::GetSelectedStick(0), 1);
    // The key holds the stick's index and no character, which is what makes the unlock count for
    // everyone, while the selection above is stored for character 0 alone.
    EXPECT_EQ(GameConstants::Store().getInt("UnlockedStick__1"), 1);
    EXPECT_FALSE(game.showing(rows + "Buy Coins"));
    EXPECT_EQ(label("Header/Coins/Amount"), "50");
}

TEST_F(Shop, TooFewCoinsOpenTheCoinsTabAndChangeNothing) {
    openCustomization();
    page("Stick", "Next");
    // The stick costs 150 and a new player has 50. Instead of a purchase, the tap moves to the
    // coins tab, where the figure is hidden.
    game.tap(rows + "Buy Coins");
    EXPECT_EQ(GameConstants::GetCoins(), 50);
    EXPECT_FALSE(GameConstants::GetCurrentStickUnlocked(1));
    EXPECT_EQ(GameConstants::GetSelectedStick(0), 0);
    EXPECT_TRUE(game.showing("SHOP/Coins Panel"));
    EXPECT_FALSE(game.showing("SHOP/Customization Panel"));
    EXPECT_FALSE(game.showing("Player Display/Sam"));
}

TEST_F(Shop, AnUnlockedOutfitIsTakenAtOnceAndALockedOneOnlyPreviewedUntilHeaderBack) {
    GameConstants::SetOutfitUnlocked(0, 1);
    openCustomization();
    page("Outfit", "Next");
    EXPECT_EQ(GameConstants::GetSelectedOutfit(0), 1);
    page("Outfit", "Next");  // outfit 3: locked, for ads
    EXPECT_TRUE(wearing("Sam", "Checks And Bucket"));
    EXPECT_TRUE(game.showing(rows + "Buy Ad"));
    // The preview dresses the figure without touching the store, so the selection is still the
    // outfit taken one page earlier.
    EXPECT_EQ(GameConstants::GetSelectedOutfit(0), 1);
    // Leaving through the header dresses the figure from the stored selection again, which drops
    // the previewed outfit.
    game.tap("Header/Back");
    EXPECT_TRUE(wearing("Sam", "Polo And Visor"));
    EXPECT_FALSE(wearing("Sam", "Checks And Bucket"));
    EXPECT_EQ(menus().currentState, S::MAINMENU);
}

TEST_F(Shop, APackCountsItsAdsAndPaysOnTheLastOne) {
    struct Case {
        std::string pack;
        int needed;
        int coins;
    };
    open(ShopMenuListener::ShopType::Coins);
    // The name in the path is not the payout: pack 300 pays 350 coins after three ads.
    for (const Case& c : {Case{"100", 2, 100}, Case{"300", 3, 350}, Case{"500", 4, 500}}) {
        SCOPED_TRACE(c.pack);
        const std::string progress = "SHOP/Coins Panel/Pack " + c.pack + "/Progress";
        EXPECT_EQ(label(progress), "0/" + std::to_string(c.needed));
        // The tap chooses which pack the following rewards count towards.
        game.tap("SHOP/Coins Panel/Pack " + c.pack + "/Watch");
        // Read again for each pack, because the pack before it has already paid: the balance
        // starts at 50, then 150, then 500.
        int before = GameConstants::GetCoins();
        // Raises one reward fewer than needed; for pack 300 the label goes 1/3, 2/3 with no coins
        // paid, and the reward after the loop pays.
        for (int watched = 1; watched < c.needed; ++watched) {
            AdController::gaveRewardMethod.raise();
            EXPECT_EQ(label(progress), std::to_string(watched) + "/" + std::to_string(c.needed));
            EXPECT_EQ(GameConstants::GetCoins(), before);
        }
        AdController::gaveRewardMethod.raise();
        EXPECT_EQ(GameConstants::GetCoins(), before + c.coins);
        // The count starts over after paying, so the same pack can be earned again.
        EXPECT_EQ(label(progress), "0/" + std::to_string(c.needed));
        EXPECT_EQ(AlertMenuListener::description, "You earned " + std::to_string(c.coins) + " coins.");
        game.t.frames(1);
        // The alert is closed before the next pack's button is tapped.
        game.tap("ALERT/Box/OK");
    }
}

TEST_F(Shop, ABallTheGiftMeterHasNotReleasedCannotBeBoughtEitherWay) {
    GameConstants::AddCoins(5000);
    openCustomization();
    page("Ball", "Next");  // ball 2: coins, not released
    EXPECT_EQ(label(rows + "Unlock Info"), "Locked");
    EXPECT_TRUE(game.showing(rows + "Unlock Info"));
    EXPECT_FALSE(game.showing(rows + "Buy Coins"));
    EXPECT_FALSE(game.showing(rows + "Buy Ad"));
    // With the button hidden, the handler is called directly to show that the release check does
    // not depend on what is displayed.
    shop().Buy_Customization_COINS();
    page("Ball", "Next");  // ball 3: ads, not released
    for (int i = 0; i < 5; ++i) AdController::gaveRewardMethod.raise();
    EXPECT_FALSE(GameConstants::GetCurrentBallUnlocked(1));
    EXPECT_FALSE(GameConstants::GetCurrentBallUnlocked(2));
    // Neither route may take coins from the 50 + 5000.
    EXPECT_EQ(GameConstants::GetCoins(), 5050);
    // Released, the same ball sells.
    GameConstants::SetBallReadyToBuy(1);
    // From ball 3, Previous returns to ball 2, which is index 1, the one just released. Paging
    // also makes the row work out its buttons again.
    page("Ball", "Previous");
    ASSERT_TRUE(game.showing(rows + "Buy Coins"));
    game.tap(rows + "Buy Coins");
    EXPECT_TRUE(GameConstants::GetCurrentBallUnlocked(1));
    EXPECT_EQ(GameConstants::GetSelectedBall(0), 1);
}

TEST_F(Shop, AnAdItemUnlocksAfterItsCountOfRewards) {
    openCustomization();
    page("Stick", "Next", 2);  // stick 3: two ads
    EXPECT_EQ(label(rows + "Buy Ad/Progress"), "0/2");
    // The ad button is not tapped; while this stick is on show, each reward counts towards it, and
    // the second one unlocks and selects it.
    AdController::gaveRewardMethod.raise();
    EXPECT_EQ(label(rows + "Buy Ad/Progress"), "1/2");
    EXPECT_FALSE(GameConstants::GetCurrentStickUnlocked(2));
    AdController::gaveRewardMethod.raise();
    EXPECT_TRUE(GameConstants::GetCurrentStickUnlocked(2));
    EXPECT_EQ(GameConstants::GetSelectedStick(0), 2);
    EXPECT_FALSE(game.showing(rows + "Buy Ad"));
}

TEST_F(Shop, TheBalanceNeverGoesBelowZeroWhateverIsPressed) {
    // A fixed seed makes the sequence of presses the same on every run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    GameConstants::AddCoins(400);
    openCustomization();
    std::vector<std::string> buttons;
    // Hidden buttons are gathered too, since a press may reveal them later. Their paths are kept
    // instead of pointers, and each is looked up again when pressed.
    for (auto* button : game.world().findObjectsOfType<engine::ui::Button>(true))
        if (button->gameObject().transform().root() == menus().currentSpawnedMenu.get())
            buttons.push_back(button->gameObject().path());
    // Stops a near-empty list from passing with nothing tested, and keeps the modulo below from
    // dividing by zero.
    ASSERT_GT(buttons.size(), 10u);
    for (int press = 0; press < 400; ++press) {
        const std::string& path = buttons[random() % buttons.size()];
        // An alert left by the previous press is closed first, so it does not stay over the shop
        // for the rest of the run.
        if (game.showing("ALERT")) game.tap("ALERT/Box/OK");
        if (!game.showing(path)) continue;
        game.tap(path);
        // About one press in three is followed by a reward, mixing ad income and ad unlocks with
        // the coin purchases.
        if (random() % 3 == 0) AdController::gaveRewardMethod.raise();
        ASSERT_GE(GameConstants::GetCoins(), 0) << "after " << path;
    }
}

TEST_F(Shop, TheFigureStandsByScreenAndSwitchingCharactersDressesTheOther) {
    PlayerManager* display = PlayerManager::instance;
    ASSERT_NE(display, nullptr);
    // This reads where the figure stands; the twin below reads the marker objects placed for the
    // menu and the shop.
    auto at = [&](const std::string& figure) {
        return game.world().find("Player Display/" + figure)->transform().position();
    };
    auto spot = [&](const std::string& name) {
        return game.world().find("Player Display/" + name)->transform().position();
    };
    EXPECT_TRUE(game.showing("Player Display/Sam"));
    EXPECT_FALSE(game.showing("Player Display/Kiki"));
    EXPECT_EQ(at("Sam"), spot("Sam Menu Spot"));
    open(ShopMenuListener::ShopType::Coins);
    // The coins tab hides the figure; moving to the customization tab shows it again at its shop
    // spot.
    EXPECT_FALSE(game.showing("Player Display/Sam"));
    game.tap("SHOP/Tabs/Customize Tab");
    EXPECT_TRUE(game.showing("Player Display/Sam"));
    EXPECT_EQ(at("Sam"), spot("Sam Shop Spot"));
    page("Character", "Next");
    EXPECT_FALSE(game.showing("Player Display/Sam"));
    EXPECT_TRUE(game.showing("Player Display/Kiki"));
    // Paging the character row changes both the current index and the stored player, so the choice
    // lasts after the shop closes.
    EXPECT_EQ(PlayerManager::currentPlayerIndex, 1);
    EXPECT_EQ(GameConstants::GetSelectedPlayer(), 1);
    EXPECT_TRUE(wearing("Kiki", "Pink Dress"));
    game.tap("Header/Back");
    EXPECT_TRUE(game.showing("Player Display/Kiki"));
    EXPECT_EQ(at("Kiki"), spot("Kiki Menu Spot"));
    // TearDown resets only the shop tab, so the character index is put back here.
    PlayerManager::currentPlayerIndex = 0;
}

TEST_F(Shop, CatalogueSettersIgnoreAnIndexPastTheEnd) {
    auto* sam = game.world().find("Player Display/Sam")->getComponent<PlayerCustomization>();
    ASSERT_NE(sam, nullptr);
    // A valid item other than the first is set before each bad call, so an ignored call can be
    // told from a reset to the start.
    sam->SetOutFit(1);
    // The list size is the first index past the end, the closest a bad index can come to a valid
    // one.
    sam->SetOutFit(static_cast<int>(sam->Outfits.size()));
    EXPECT_TRUE(wearing("Sam", "Polo And Visor"));
    sam->SetStick(3);
    sam->SetStick(static_cast<int>(sam->sticks.size()));
    EXPECT_EQ(sam->stickMaterial->material(), "ring_gold");
    sam->SetBall(4);
    sam->SetBall(static_cast<int>(sam->ballsObj.size()));
    EXPECT_TRUE(game.showing("Player Display/Sam/Balls/Ball 4"));
    // 4, 5 and 31 are the sizes of the three lists, so the getters are tried at that same edge and
    // answer null.
    EXPECT_EQ(sam->GetCurrentPlayerOutfit(4), nullptr);
    EXPECT_EQ(sam->GetCurrentPlayerStick(5), nullptr);
    EXPECT_EQ(sam->GetCurrentBall(31), nullptr);
    // A stored selection past the lists (a save from a larger catalogue) keeps the look.
    GameConstants::SetSelectedOutfit(0, 9);
    // Index 9 has no outfit among the four, so opening the shop leaves on the figure what
    // SetOutFit(1) put there.
    openCustomization();
    EXPECT_TRUE(wearing("Sam", "Polo And Visor"));
}

// Stored indices at the int range's ends (a hand-edited save): paging either way lands on
// an entry of the row, with no arithmetic past the range.
TEST_F(Shop, PagingFromAStoredIndexOutsideTheCatalogueLandsInTheRow) {
    struct Case {
        std::string row;
        int count;
        std::function<void(int)> store;
    };
    // Each row carries its own setter, so one loop can plant the bad index for outfits, sticks and
    // balls alike.
    const Case cases[] = {{"Outfit", 4, [](int i) { GameConstants::SetSelectedOutfit(0, i); }},
                          {"Stick", 5, [](int i) { GameConstants::SetSelectedStick(0, i); }},
                          {"Ball", 31, [](int i) { GameConstants::SetSelectedBall(0, i); }}};
    for (const Case& c : cases) {
        for (int stored : {INT_MIN, INT_MAX, -1}) {
            SCOPED_TRACE(c.row + " " + std::to_string(stored));
            c.store(stored);
            openCustomization();
            page(c.row, "Previous");
            // A bad index is treated as the first item: Previous wraps to the last one, and Next
            // below reaches index 1, shown as 2.
            EXPECT_EQ(label(rows + c.row + " Row/Number"), std::to_string(c.count));
            game.tap("Header/Back");
            // Stored again so that Next also starts from the bad index, whatever the first half
            // left in the store.
            c.store(stored);
            openCustomization();
            page(c.row, "Next");
            EXPECT_EQ(label(rows + c.row + " Row/Number"), "2");
            game.tap("Header/Back");
        }
    }
}

}  // namespace
