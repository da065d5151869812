/*
 * Drives the shop of a running game by button presses and checks three things against each other:
 * what the screen shows, what the player model wears and what the save holds. Each test begins on
 * the open shop with a fresh save. Paging a row only previews an item; buying is what changes the
 * coins, the unlock and the selection.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_elements.h"
#include "tests/app/headless_road.h"

namespace {

using nlohmann::json;

// The shop as a player meets it: presses at the centres of the buttons' reported rects, on a
// save holding `startCoins` coins.
struct ShopRoad : testing_support::HeadlessRoad {
    // Read in SetUp, which gtest runs after the constructors, so a derived fixture can set another
    // balance in its constructor.
    int startCoins = 50;
    const std::string rows = "SHOP/Customization Panel/";

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            // The inner scope closes the store before the game is launched on the same folder.
            engine::prefs::PreferenceStore save(dir / "prefs.db");
            save.setInt("PlayerCoins", startCoins);
            save.flush();
        }
        launch();
        // A fatal failure inside launch() returns only from launch(), so it has to be checked
        // before going on.
        if (HasFatalFailure()) return;
        run("seconds 3.5");  // the start-up scene hands over to the menu scene
        ASSERT_EQ(menu()["currentState"], "MAINMENU");
        press("MAINMENU/Shop");
        ASSERT_EQ(menu()["currentState"], "SHOP");
    }
    int coins() { return std::stoi(menu()["coinsText"].get<std::string>()); }
    // A row's own tag: the previewed item's price, its ads or "Owned".
    std::string tag(const std::string& row) {
        // A missing label or text gives "(no tag)", so the comparison fails with a readable value
        // instead of following a null pointer.
        engine::GameObject* label = game->world().find(rows + row + " Row/Tag");
        auto* text = label ? label->getComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "(no tag)";
    }
    bool visible(const std::string& path) {
        // Kept in a variable because the loop walks into it; a temporary would be gone before the
        // first button is read.
        json now = state();
        for (const auto& button : now["buttons"])
            if (button["path"] == path) return true;
        return false;
    }
    bool wearing(const std::string& outfit) {
        engine::GameObject* look = game->world().find("Player Display/Sam/Outfits/" + outfit);
        // An outfit under a switched-off parent does not count as worn, even if its own object is
        // on.
        return look && look->activeInHierarchy();
    }
};

struct RichShopRoad : ShopRoad {
    RichShopRoad() { startCoins = 200; }
};

// 200 - 150 leaves 50, on screen and in the save. Stored indexes count from 0, so stick 2 is
// number 1 in both the unlock key and the selection.
TEST_F(RichShopRoad, AStickBoughtWithEnoughCoinsIsPaidSelectedAndUnlocked) {
    press(rows + "Stick Row/Next");  // stick 2: 150 coins
    ASSERT_TRUE(visible(rows + "Buy Coins"));
    press(rows + "Buy Coins");
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(storedInt("PlayerCoins"), 50);
    EXPECT_EQ(storedInt("UnlockedStick__1"), 1);
    EXPECT_EQ(storedInt("curentStick_0"), 1);
    EXPECT_FALSE(visible(rows + "Buy Coins")) << "an owned stick is not for sale";
    EXPECT_EQ(tag("Stick"), "Owned \u2713");
}

TEST_F(ShopRoad, EveryPreviewedRowTellsItsOwnPriceOrOwnershipNotOnlyTheLastOne) {
    EXPECT_EQ(tag("Outfit"), "Owned \u2713") << "the free first items are the player's";
    EXPECT_EQ(tag("Stick"), "Owned \u2713");
    EXPECT_EQ(tag("Ball"), "Owned \u2713");
    press(rows + "Stick Row/Next");       // stick 2: 150 coins
    // Previous on the first outfit wraps round to the last, outfit 4; the second press further
    // down steps back to outfit 3.
    press(rows + "Outfit Row/Previous");  // outfit 4: 500 coins
    press(rows + "Ball Row/Next");        // the red ball: not released by the gift meter yet
    EXPECT_EQ(tag("Stick"), "150 coins") << "still shown after another row was paged";
    EXPECT_EQ(tag("Outfit"), "500 coins");
    EXPECT_EQ(tag("Ball"), "Locked");
    press(rows + "Outfit Row/Previous");  // outfit 3: two rewarded ads
    EXPECT_EQ(tag("Outfit"), "Ads 0/2");
}

// The stick costs 150 and the balance is 50. Both stick keys read -1 here, where a completed
// purchase leaves 1.
TEST_F(ShopRoad, AStickDearerThanTheBalanceOpensTheCoinsTabAndChangesNothing) {
    press(rows + "Stick Row/Next");
    press(rows + "Buy Coins");
    EXPECT_TRUE(visible("SHOP/Coins Panel/Pack 100/Watch")) << "the coins tab opens";
    EXPECT_FALSE(visible(rows + "Buy Coins"));
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(storedInt("PlayerCoins"), 50);
    EXPECT_EQ(storedInt("UnlockedStick__1"), -1);
    EXPECT_EQ(storedInt("curentStick_0"), -1);
}

// The preview dresses the model without storing anything, so leaving the shop has to put the
// stored outfit back on.
TEST_F(ShopRoad, ALockedOutfitIsOnlyPreviewedAndHeaderBackPutsTheStoredOneOn) {
    press(rows + "Outfit Row/Previous");  // outfit 4: locked
    EXPECT_TRUE(wearing("Gold Suit"));
    EXPECT_TRUE(visible(rows + "Buy Coins"));
    press("Header/Back");
    EXPECT_EQ(menu()["currentState"], "MAINMENU");
    EXPECT_TRUE(wearing("Tee And Cap"));
    EXPECT_FALSE(wearing("Gold Suit"));
    EXPECT_EQ(storedInt("curentOutfit_0"), 0) << "the selection stays on the first outfit";
}

}  // namespace
