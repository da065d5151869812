/*
 * The in-level shop is tested here in the shipped gameplay scene, entered from the HUD's own
 * button. Opening it hides the controls and the course ball, and closing it brings both back, with
 * the ball wearing whichever selection is stored.
 */
#include <gtest/gtest.h>

#include "tests/game/menus/menu_world.h"

namespace {

// The shipped gameplay scene: the HUD's shop button, the in-level ball shop and the course ball.
struct LevelShop : ::testing::Test {
    testing_support::MenuWorld game{MINIGOLF_CONTENT_DIR};

    void SetUp() override {
        ASSERT_TRUE(game.enter("MenuScene"));
        ASSERT_TRUE(game.enter("Gameplay"));
        game.t.frames(30);
    }
    // Looks are named by colour here, not by index: in these tests ball 0 is white, 4 is green and
    // 7 is pink.
    bool look(const std::string& name) { return game.showing("Ball/Ball Look " + name); }
};

TEST_F(LevelShop, TheHudsShopPicksABallAndTheCourseBallWearsItWhenTheShopCloses) {
    GameConstants::SetBallUnlocked(4);
    EXPECT_TRUE(look("white"));
    game.tap("HUD/Controls/Shop");
    ASSERT_TRUE(game.showing("GamePlayShop"));
    EXPECT_FALSE(game.showing("HUD/Controls")) << "the HUD's controls make way";
    EXPECT_FALSE(game.showing("Ball")) << "so does the course ball";
    game.tap("GamePlayShop/Grid/Content/Ball 4");
    game.tap("GamePlayShop/Close");
    EXPECT_FALSE(game.showing("GamePlayShop"));
    EXPECT_TRUE(game.showing("HUD/Controls"));
    EXPECT_TRUE(game.showing("Ball"));
    EXPECT_TRUE(look("green"));
    EXPECT_FALSE(look("white"));
    EXPECT_EQ(GameConstants::GetSelectedBall(0), 4);
}

TEST_F(LevelShop, APreviewedBallLeftLockedGoesBackToTheStoredOneOnClose) {
    game.tap("HUD/Controls/Shop");
    // Ball 7 was never unlocked, so the tap changes only the preview; the stored selection stays 0
    // and decides the look on closing.
    game.tap("GamePlayShop/Grid/Content/Ball 7");
    EXPECT_TRUE(game.showing("GamePlayShop/Preview/Preview 7"));
    game.tap("GamePlayShop/Close");
    EXPECT_TRUE(look("white"));
    EXPECT_FALSE(look("pink"));
    EXPECT_EQ(GameConstants::GetSelectedBall(0), 0);
}

}  // namespace
