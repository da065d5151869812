#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "tests/app/headless_road.h"

namespace {

using nlohmann::json;

// The shop as a player meets it: presses at the centres of the buttons' reported rects, on a
// save holding `startCoins` coins.
struct ShopRoad : testing_support::HeadlessRoad {
    int startCoins = 50;
    const std::string rows = "SHOP/Customization Panel/";

    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            engine::prefs::PreferenceStore save(dir / "prefs.db");
            save.setInt("PlayerCoins", startCoins);
            save.flush();
        }
        launch();
        if (HasFatalFailure()) return;
        run("seconds 3.5");  // the start-up scene hands over to the menu scene
        ASSERT_EQ(menu()["currentState"], "MAINMENU");
        press("MAINMENU/Shop");
        ASSERT_EQ(menu()["currentState"], "SHOP");
    }
    int coins() { return std::stoi(menu()["coinsText"].get<std::string>()); }
    bool visible(const std::string& path) {
        json now = state();
        for (const auto& button : now["buttons"])
            if (button["path"] == path) return true;
        return false;
    }
    bool wearing(const std::string& outfit) {
        engine::GameObject* look = game->world().find("Player Display/Sam/Outfits/" + outfit);
        return look && look->activeInHierarchy();
    }
};

struct RichShopRoad : ShopRoad {
    RichShopRoad() { startCoins = 200; }
};

TEST_F(RichShopRoad, AStickBoughtWithEnoughCoinsIsPaidSelectedAndUnlocked) {
    press(rows + "Stick Row/Next");  // stick 2: 150 coins
    ASSERT_TRUE(visible(rows + "Buy Coins"));
    press(rows + "Buy Coins");
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(storedInt("PlayerCoins"), 50);
    EXPECT_EQ(storedInt("UnlockedStick__1"), 1);
    EXPECT_EQ(storedInt("curentStick_0"), 1);
    EXPECT_FALSE(visible(rows + "Buy Coins")) << "an owned stick is not for sale";
}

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
