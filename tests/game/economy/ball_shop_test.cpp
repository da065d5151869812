/*
 * These tests drive the in-level ball shop through real taps and check three things against each
 * other: what the screen shows, what GameConstants stores, and which look the course ball wears.
 * The fixture opens the menu scene and builds a course ball by hand. Each test then writes the
 * stored state before opening the shop, picks grid cells, buys or closes, and reads the result
 * back. Rewards come from raising AdController's event, so no ad is played. A second part tests
 * BallSelection alone, with no shop in the world.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/ads/ad_controller.h"
#include "game/progress/game_constants.h"
#include "game/economy/player_manager.h"
#include "game/economy/shop_slection_listner.h"
#include "game/economy/ball_selection.h"
#include "tests/game/menus/menu_world.h"
#include "tests/support/test_world.h"

namespace {

using S = MenuManager::MenuStates;

// The shipped in-level ball shop over a course ball with one look per ball.
struct BallShop : ::testing::Test {
    testing_support::MenuWorld game{MINIGOLF_CONTENT_DIR};
    BallSelection* looks = nullptr;

    void SetUp() override {
        ASSERT_TRUE(game.enter("MenuScene"));
        game.world().find("Header")->setActive(false);  // a level has no header over the shop
        engine::GameObject& ball = game.world().createObject("Course Ball");
        looks = &ball.addComponent<BallSelection>();
        // The count matches the 31 grid cells the tests walk, so any index the shop can pick has a
        // look to show.
        for (int i = 0; i < 31; ++i) {
            engine::GameObject& look = game.world().createObject("Look " + std::to_string(i), &ball);
            // Looks start hidden, so one that shows later was turned on by BallSelection and not
            // by this setup.
            look.setActive(false);
            looks->balls.push_back(&look);
        }
        // BallSelection reads its list and the stored selection in its first frame, so the list
        // must be full before this runs.
        game.t.frames(1);
    }
    void open() {
        game.menus().LoadNextMenu(S::GamePlayShop);
        game.t.frames(1);
    }
    bool lookShows(int i) { return game.showing("Course Ball/Look " + std::to_string(i)); }
    static std::string grid(int i) { return "GamePlayShop/Grid/Content/Ball " + std::to_string(i); }
    bool locked(int i) { return game.showing(grid(i) + "/Lock"); }
    bool highlighted(int i) { return game.showing(grid(i) + "/Selected"); }
    void pick(int i) { game.tap(grid(i)); }
};

TEST_F(BallShop, LocksShowOnEveryBallNotUnlockedAndTheSelectionIsHighlighted) {
    GameConstants::SetBallUnlocked(2);
    GameConstants::SetSelectedBall(0, 2);
    open();
    for (int i = 0; i < 31; ++i) {
        SCOPED_TRACE(i);
        // Ball 0 is expected open although the test never unlocks it; ball 2 was unlocked above,
        // which leaves 29 locks showing.
        EXPECT_EQ(locked(i), i != 0 && i != 2);
        EXPECT_EQ(highlighted(i), i == 2);
    }
    EXPECT_TRUE(game.showing("GamePlayShop/Preview/Preview 2"));
    EXPECT_EQ(game.world().find("GamePlayShop/Coins/Amount")->getComponent<engine::ui::Text>()->text, "50");
}

TEST_F(BallShop, AnUnreleasedBallSaysLockedAndOffersNeitherButton) {
    // Plenty of coins rule out a low balance as the reason for refusing the ball.
    GameConstants::AddCoins(1000);
    open();
    pick(1);
    EXPECT_TRUE(game.showing("GamePlayShop/Unlock Info"));
    EXPECT_FALSE(game.showing("GamePlayShop/Buy Coins"));
    EXPECT_FALSE(game.showing("GamePlayShop/Buy Ad"));
    // The button is hidden, so the handler is called directly to show that it refuses by itself.
    // The reward raised next tries the ad route in the same way, and the balance stays at 50 +
    // 1000 = 1050.
    game.world().findObjectOfType<ShopSlectionListner>()->Buy_Customization_COINS();
    AdController::gaveRewardMethod.raise();
    EXPECT_FALSE(GameConstants::GetCurrentBallUnlocked(1));
    EXPECT_EQ(GameConstants::GetCoins(), 1050);
}

TEST_F(BallShop, AnUnlockedBallIsTakenAtOnceAndTheCourseBallWearsItOnClose) {
    GameConstants::SetBallUnlocked(3);
    open();
    pick(3);
    // Picking an unlocked ball stores it at once, before the shop closes; the course ball changes
    // its look on the close below.
    EXPECT_EQ(GameConstants::GetSelectedBall(0), 3);
    EXPECT_TRUE(highlighted(3));
    EXPECT_FALSE(highlighted(0));
    game.tap("GamePlayShop/Close");
    EXPECT_FALSE(game.showing("GamePlayShop"));
    EXPECT_TRUE(lookShows(3));
    EXPECT_FALSE(lookShows(0));
}

TEST_F(BallShop, ALockedBallPreviewedAndLeftUnboughtIsDroppedOnClose) {
    GameConstants::SetBallReadyToBuy(5);
    open();
    pick(5);  // released, for coins, too dear
    EXPECT_TRUE(game.showing("GamePlayShop/Buy Coins"));
    EXPECT_TRUE(game.showing("GamePlayShop/Preview/Preview 5"));
    // The tap must leave the 50 coins alone, and since the ball stays locked, the stored selection
    // stays at 0. Closing therefore puts look 0 back on the course ball.
    game.tap("GamePlayShop/Buy Coins");
    EXPECT_EQ(GameConstants::GetCoins(), 50);
    game.tap("GamePlayShop/Close");
    EXPECT_EQ(GameConstants::GetSelectedBall(0), 0);
    EXPECT_TRUE(lookShows(0));
    EXPECT_FALSE(lookShows(5));
}

TEST_F(BallShop, ABallBoughtWithCoinsOrAdsBecomesTheCourseBall) {
    // The starting 50 make this 300, and ball 1 costs 100, which leaves the 200 checked below.
    GameConstants::AddCoins(250);
    GameConstants::SetBallReadyToBuy(1);
    GameConstants::SetBallReadyToBuy(2);
    open();
    pick(1);
    game.tap("GamePlayShop/Buy Coins");  // 100 coins
    EXPECT_EQ(GameConstants::GetCoins(), 200);
    EXPECT_TRUE(GameConstants::GetCurrentBallUnlocked(1));
    EXPECT_FALSE(locked(1));
    pick(2);  // one rewarded ad
    EXPECT_TRUE(game.showing("GamePlayShop/Buy Ad"));
    // Buy Ad is checked but not tapped: with ball 2 picked, the reward event alone completes the
    // purchase and selects the ball.
    AdController::gaveRewardMethod.raise();
    EXPECT_TRUE(GameConstants::GetCurrentBallUnlocked(2));
    EXPECT_EQ(GameConstants::GetSelectedBall(0), 2);
    game.tap("GamePlayShop/Close");
    EXPECT_TRUE(lookShows(2));
}

TEST_F(BallShop, ASelectionPastTheScreensListShowsNoPreviewAndBreaksNothing) {
    // The screen lists indices 0 to 30, so 40 has no cell, lock or preview; picking ball 0
    // afterwards shows that the shop still responds.
    GameConstants::SetSelectedBall(0, 40);
    open();
    EXPECT_TRUE(game.showing("GamePlayShop"));
    pick(0);
    EXPECT_TRUE(highlighted(0));
}

}  // namespace

namespace {

TEST(BallLook, TheShopsBackButtonSwapsTheLookAndAnUnknownSelectionShowsTheFirst) {
    testing_support::TestWorld t;
    // Three looks give indices 0 to 2, so 7 falls back to look 0 and is logged.
    GameConstants::SetSelectedBall(0, 7);  // a save from a larger catalogue
    auto& ball = t.world.createObject("Ball");
    std::vector<engine::GameObject*> looks;
    for (const char* name : {"White", "Red", "Blue"}) {
        looks.push_back(&t.world.createObject(name, &ball));
        looks.back()->setActive(false);
    }
    auto& selection = ball.addComponent<BallSelection>();
    for (auto* look : looks) selection.balls.push_back(look);
    // The capture has to exist before the first frame, because that is when the unknown selection
    // is reported.
    engine::log::Capture log;
    t.frames(1);
    EXPECT_TRUE(looks[0]->activeSelf());
    EXPECT_TRUE(log.contains("no ball look 7"));

    // Store first, then raise: the event carries no index, so the ball reads the new selection
    // from the store when it fires.
    GameConstants::SetSelectedBall(0, 2);
    ShopSlectionListner::OnBackBtnClicked.raise();
    EXPECT_FALSE(looks[0]->activeSelf());
    EXPECT_FALSE(looks[1]->activeSelf());
    EXPECT_TRUE(looks[2]->activeSelf());
}

}  // namespace
