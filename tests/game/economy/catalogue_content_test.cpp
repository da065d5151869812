/*
 * One long test checks shipped data rather than behaviour: the characters' catalogues, the
 * in-level shop's own ball list and the course ball's looks are kept separately and must agree by
 * index. It walks the characters in the menu scene, records the first one's ball methods and
 * prices, and then holds the shop and the gameplay scene to that record. Asserts guard the sizes
 * and pointers that later steps index or follow, so a short list stops the test before it is read
 * past its end.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/graphics/material_library.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/economy/player_customization.h"
#include "game/economy/player_manager.h"
#include "game/economy/shop_slection_listner.h"
#include "game/economy/ball_selection.h"
#include "tests/game/menus/menu_world.h"

namespace {

using Method = PlayerCustomization::PurchaseMethod;

// The shipped catalogue, whole: every row long enough, its first item free, every look drawn
// with a material that exists, and the in-level shop and the course ball in step with the
// characters' ball list, index for index.
TEST(CatalogueContent, EveryCharacterCarriesAFullCatalogueInStepWithTheBallShopAndTheCourse) {
    testing_support::MenuWorld game{MINIGOLF_CONTENT_DIR};
    ASSERT_TRUE(game.enter("MenuScene"));
    engine::graphics::MaterialLibrary materials;
    materials.loadFile(MINIGOLF_CONTENT_DIR "/Materials.json");
    ASSERT_NE(PlayerManager::instance, nullptr);
    const auto& players = PlayerManager::instance->GamePlayers;
    ASSERT_GE(players.size(), 2u);

    // These are copied values, not references into the catalogue, so they can still be compared
    // after the scene changes below.
    std::vector<std::pair<Method, int>> sold;  // the first character's balls: method and price
    for (const auto& entry : players) {
        ASSERT_TRUE(entry.player && entry.menuPosition && entry.shopPostion);
        SCOPED_TRACE(entry.player->name());
        auto* catalogue = entry.player->getComponent<PlayerCustomization>();
        ASSERT_NE(catalogue, nullptr);
        EXPECT_GE(catalogue->Outfits.size(), 4u);
        EXPECT_GE(catalogue->sticks.size(), 5u);
        // An exact size, unlike the minimums above, because the price loop below indexes this list
        // with the first character's count.
        ASSERT_EQ(catalogue->ballsObj.size(), 31u);
        EXPECT_EQ(catalogue->Outfits[0].purchaseMethod, Method::Coins);
        EXPECT_EQ(catalogue->Outfits[0].outfitPrice, 0);
        EXPECT_EQ(catalogue->sticks[0].stickPrice, 0);
        EXPECT_EQ(catalogue->ballsObj[0].ballPrice, 0);
        // Each stick sets one of the two flags, and both must be set by the end, so a catalogue
        // selling sticks in one way only fails.
        bool coins = false, ads = false;
        for (const auto& stick : catalogue->sticks) {
            EXPECT_TRUE(materials.contains(stick.stickTex)) << stick.stickTex;
            (stick.purchaseMethod == Method::Coins ? coins : ads) = true;
        }
        EXPECT_TRUE(coins && ads) << "sticks sell for coins and for ads";
        // Material names go into a set, so two balls sharing a material would leave 30 entries and
        // fail the count of 31.
        std::set<std::string> looks;
        for (std::size_t i = 0; i < catalogue->ballsObj.size(); ++i) {
            const auto& ball = catalogue->ballsObj[i];
            ASSERT_TRUE(ball.ballObj) << i;
            auto* mesh = ball.ballObj->getComponent<engine::MeshRenderer>();
            ASSERT_NE(mesh, nullptr);
            EXPECT_TRUE(materials.contains(mesh->material())) << mesh->material();
            looks.insert(mesh->material());
            EXPECT_GE(ball.ballPrice, 0);
            // Checked for coin balls as well, so no entry has an ad count of zero whatever its
            // purchase method.
            EXPECT_GE(ball.totalAdCounts, 1);
        }
        EXPECT_EQ(looks.size(), 31u) << "31 distinct balls";
        // Filled on the first pass only. The first character is then compared with itself, and
        // later ones with the first.
        if (sold.empty())
            for (const auto& ball : catalogue->ballsObj) sold.emplace_back(ball.purchaseMethod, ball.ballPrice);
        // Only prices are compared between characters; the purchase methods in the record are
        // checked against the shop further down.
        for (std::size_t i = 0; i < sold.size(); ++i)
            EXPECT_EQ(catalogue->ballsObj[i].ballPrice, sold[i].second) << "ball " << i << " costs the same for all";
    }

    game.menus().LoadNextMenu(MenuManager::MenuStates::GamePlayShop);
    game.t.frames(1);
    auto* ballShop = game.world().findObjectOfType<ShopSlectionListner>();
    ASSERT_NE(ballShop, nullptr);
    // This must stop the test on a mismatch, since the loop below reads both lists with one index.
    ASSERT_EQ(ballShop->Balls.size(), sold.size());
    EXPECT_EQ(ballShop->lockImg.size(), sold.size());
    EXPECT_EQ(ballShop->selectedBg.size(), sold.size());
    for (std::size_t i = 0; i < sold.size(); ++i) {
        EXPECT_EQ(ballShop->Balls[i].purchaseMethod, sold[i].first) << i;
        EXPECT_EQ(ballShop->Balls[i].ballPrice, sold[i].second) << i;
    }

    ASSERT_TRUE(game.enter("Gameplay"));
    auto* course = game.world().findObjectOfType<BallSelection>(true);
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(course->balls.size(), sold.size()) << "one course look per ball";
}

}  // namespace
