/*
 * These tests cover the meter on the level-complete screen and the gift screen it leads to. A new
 * win adds a third to a stored slider value, the third win opens the gift, and the player then
 * claims the ball by an ad or declines it, after which the game returns to the level-complete
 * screen. The first fixture uses a small scene made for the tests and can install a silent ad
 * controller; the second repeats the main path on the shipped screens. Progress lives in
 * GameConstants' store, so the tests check stored keys beside what is shown.
 */
#include <gtest/gtest.h>

#include "game/ads/ad_controller.h"
#include "game/economy/gift_handler.h"
#include "game/economy/give_gift.h"
#include "game/economy/player_manager.h"
#include "tests/game/menus/menu_world.h"

namespace {

using S = MenuManager::MenuStates;

// Stands in for the ad network: it shows nothing, and the tests raise its reward event.
class QuietAds : public AdController {
    // The lifecycle methods are overridden as empty so that none of the base class's own code for
    // them runs in a test.
    MINIGOLF_COMPONENT(QuietAds)
public:
    void Awake() override {}
    void Start() override {}
    void OnDestroy() override {}
    void OnApplicationPause(bool) override {}

    void ShowAd(AdType /*type*/) override {}
    // Both kinds of ad are reported as ready, so a claim goes ahead and waits for the reward
    // event.
    bool IsRewardedAdAvailable() const override { return true; }
    bool IsRewardedInterstitialAdAvailable() const override { return true; }
    void PromptRateMenu(bool /*ratePopUp*/) override {}
};

// A small level-complete screen carrying the meter and a gift screen with three gift balls.
struct Gifts : ::testing::Test {
    testing_support::MenuWorld game{MINIGOLF_FIXTURE_DIR "/gifts"};

    QuietAds ads;

    void SetUp() override { ASSERT_TRUE(game.enter("MenuScene")); }
    // The pointer is cleared before the fixture's members are destroyed, so it cannot outlive the
    // controller it points to. Tests that never call withAds run with no controller at all.
    void TearDown() override { AdController::instance = nullptr; }
    void withAds() { AdController::instance = &ads; }
    MenuManager& menus() { return game.menus(); }
    engine::prefs::PreferenceStore& store() { return GameConstants::Store(); }
    GiftHandler* meter() { return game.world().findObjectOfType<GiftHandler>(); }
    // Null when no meter is in the world, so a test must assert on it before reading a value.
    engine::ui::Slider* slider() { return meter() ? meter()->giftSlider.get() : nullptr; }
    engine::ui::Button* button(const std::string& path) {
        engine::GameObject* object = game.world().find(path);
        return object ? object->getComponent<engine::ui::Button>() : nullptr;
    }
    // The level-complete screen after winning that level, left to fill for a while.
    void win(int level, double seconds = 3.0) {
        // The level is stored before the screen opens, because the meter remembers which levels it
        // has counted, under keys such as GiftLevel_4.
        GameConstants::SetLevelToPlay(level);
        menus().LoadNextMenu(S::GAMEEND);
        game.t.frames(1);
        // Three seconds cover the whole fill, and on a third win also the change to the gift
        // screen.
        game.t.seconds(seconds);
    }
};

TEST_F(Gifts, ThreeNewLevelsFillTheMeterByThirdsAndTheThirdOpensTheGift) {
    // The loop reads only the first two values. The third win is driven by hand below, because it
    // ends on another screen with the stored value gone.
    const float expected[] = {0.33f, 0.66f, 0.99f};
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        win(level);
        ASSERT_NE(slider(), nullptr);
        EXPECT_FLOAT_EQ(slider()->value(), expected[level]);
        EXPECT_FLOAT_EQ(store().getFloat("SliderValue"), expected[level]);
        EXPECT_EQ(store().getInt("GiftLevel_" + std::to_string(level)), 1);
        EXPECT_EQ(menus().currentState, S::GAMEEND);
    }
    // The third fill locks restart and home until it is done.
    GameConstants::SetLevelToPlay(2);
    menus().LoadNextMenu(S::GAMEEND);
    // Two frames catch the fill while it is moving; win() would run three seconds on and miss the
    // locked buttons.
    game.t.frames(2);
    EXPECT_FALSE(button("GAMEEND/Restart")->interactable);
    EXPECT_FALSE(button("GAMEEND/Home")->interactable);
    EXPECT_LT(slider()->value(), 0.99f);
    game.t.seconds(2.0);
    EXPECT_EQ(menus().currentState, S::Gift);
    // The key is removed rather than set to zero, so the next round starts from an absent value.
    EXPECT_FALSE(store().hasKey("SliderValue"));
}

TEST_F(Gifts, ALevelWonAgainAddsNothing) {
    win(4);
    // The second win finds GiftLevel_4 already stored, so the value stays at 0.33 instead of
    // reaching 0.66, and the meter offers an ad in place of the gift icon.
    win(4);
    EXPECT_FLOAT_EQ(slider()->value(), 0.33f);
    EXPECT_FLOAT_EQ(store().getFloat("SliderValue"), 0.33f);
    EXPECT_TRUE(game.showing("GAMEEND/Meter/Watch Ad"));
    EXPECT_FALSE(game.showing("GAMEEND/Meter/Gift Icon"));
}

TEST_F(Gifts, AFullValueLeftStoredStillOpensTheGiftInsteadOfStalling) {
    // The app closed during the final fill: 0.99 stays, and the next win aims past the end.
    store().setFloat("SliderValue", 0.99f);
    // A further third would aim at 0.99 + 0.33 = 1.32. A fill that waited to reach that figure
    // might never finish, so the gift has to open regardless.
    win(7);
    EXPECT_EQ(menus().currentState, S::Gift);
    EXPECT_FALSE(store().hasKey("SliderValue"));
}

TEST_F(Gifts, WithEveryBallReleasedTheMeterStaysAwayAndStoresNothing) {
    // With all 31 balls released there is nothing left to give, and the win must not even be
    // recorded as counted.
    for (int ball = 0; ball < 31; ++ball) GameConstants::SetBallReadyToBuy(ball);
    win(3);
    EXPECT_FALSE(store().hasKey("SliderValue"));
    EXPECT_FALSE(store().hasKey("GiftLevel_3"));
    EXPECT_TRUE(game.showing("GAMEEND/Meter/Watch Ad"));
}

TEST_F(Gifts, WithoutAnAdNetworkAClaimCountsAsNoAdAndTheScreenStays) {
    menus().LoadNextMenu(S::Gift);
    game.t.frames(1);
    game.tap("Gift/Claim");
    // With no controller the tap starts no claim, so this reward has nobody to pay and both
    // buttons stay up for another try.
    AdController::gaveRewardMethod.raise();
    EXPECT_FALSE(GameConstants::GetCurrentBallUnlocked(1));
    EXPECT_TRUE(game.showing("Gift/Claim"));
    EXPECT_TRUE(game.showing("Gift/No Thanks"));
}

TEST_F(Gifts, DecliningReleasesTheBallForSaleAndMovesTheSequenceOn) {
    menus().LoadNextMenu(S::Gift);
    game.t.frames(1);
    // Checked before any tap: opening the gift screen already releases the ball for sale, and
    // declining leaves it released but locked.
    EXPECT_TRUE(GameConstants::GetBallReadyToBuy(1));
    game.tap("Gift/No Thanks");
    EXPECT_FALSE(GameConstants::GetCurrentBallUnlocked(1));
    EXPECT_TRUE(GameConstants::GetBallReadyToBuy(1));
    EXPECT_EQ(GameConstants::GetGiftToUnlock(), 2);
    EXPECT_EQ(menus().currentState, S::GAMEEND);
}

TEST_F(Gifts, AClaimPaidByAnAdUnlocksSelectsAndClosesAfterThreeSeconds) {
    withAds();
    // With the second character current, the claimed ball must be stored as that character's
    // selection, which the check on GetSelectedBall(1) shows.
    PlayerManager::currentPlayerIndex = 1;
    menus().LoadNextMenu(S::Gift);
    game.t.frames(1);
    // A cancelled ad drops the claim; repeated taps subscribe once, so one reward pays once.
    game.tap("Gift/Claim");
    AdController::cancelRewardedAdMethod.raise();
    // No listener may remain after a cancel, or a later reward meant for something else would pay
    // this claim.
    EXPECT_EQ(AdController::gaveRewardMethod.listenerCount(), 0u);
    game.tap("Gift/Claim");
    game.tap("Gift/Claim");
    EXPECT_EQ(AdController::gaveRewardMethod.listenerCount(), 1u);
    AdController::gaveRewardMethod.raise();
    EXPECT_EQ(AdController::gaveRewardMethod.listenerCount(), 0u);
    EXPECT_TRUE(GameConstants::GetCurrentBallUnlocked(1));
    EXPECT_EQ(GameConstants::GetSelectedBall(1), 1);
    EXPECT_EQ(GameConstants::GetGiftToUnlock(), 2);
    EXPECT_TRUE(game.showing("Gift/Reveal/Ball 1"));
    EXPECT_TRUE(game.showing("Gift/Success"));
    EXPECT_FALSE(game.showing("Gift/Claim"));
    // 2.9 seconds and then 0.2 more bracket the three-second delay: still open at 2.9, closed by
    // 3.1.
    game.t.seconds(2.9);
    EXPECT_EQ(menus().currentState, S::Gift);
    game.t.seconds(0.2);
    EXPECT_EQ(menus().currentState, S::GAMEEND);
    // The index is static and outlives the fixture, so it is put back for the tests that follow.
    PlayerManager::currentPlayerIndex = 0;
}

TEST_F(Gifts, TheLastGiftBallIsOfferedAgainAndAnIndexPastTheListShowsNothing) {
    struct Case {
        int stored;
        int next;
    };
    withAds();
    // The fixture has three gift balls. Index 2 is the last, so the sequence stays at 2 instead of
    // moving on; index 9 lies past the list, and it too stays as stored while the claim still
    // unlocks that ball.
    for (const Case& c : {Case{2, 2}, Case{9, 9}}) {
        SCOPED_TRACE(c.stored);
        GameConstants::SetGiftToUnlock(c.stored);
        menus().LoadNextMenu(S::Gift);
        game.t.frames(1);
        game.tap("Gift/Claim");
        AdController::gaveRewardMethod.raise();
        EXPECT_EQ(GameConstants::GetGiftToUnlock(), c.next);
        EXPECT_TRUE(GameConstants::GetCurrentBallUnlocked(c.stored));
        // Lets the success screen time out, so the next case opens the gift screen afresh.
        game.t.seconds(3.1);
    }
}

}  // namespace

namespace {

// The shipped level-complete and gift screens, over the gameplay scene.
struct ShippedGifts : ::testing::Test {
    testing_support::MenuWorld game{MINIGOLF_CONTENT_DIR};

    void SetUp() override {
        ASSERT_TRUE(game.enter("MenuScene"));
        ASSERT_TRUE(game.enter("Gameplay"));
    }
};

TEST_F(ShippedGifts, ThreeNewWinsFillTheMeterOpenTheGiftAndDecliningMovesTheSequenceOn) {
    MenuManager& menus = game.menus();
    const float expected[] = {0.33f, 0.66f};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        GameConstants::SetLevelToPlay(level);
        menus.LoadNextMenu(S::GAMEEND);
        game.t.frames(1);
        game.t.seconds(3.0);
        // The third win has already replaced the level-complete screen, so there is no meter to
        // look up.
        if (level == 2) break;
        auto* meter = game.world().findObjectOfType<GiftHandler>();
        ASSERT_NE(meter, nullptr);
        EXPECT_FLOAT_EQ(meter->giftSlider->value(), expected[level]);
        EXPECT_TRUE(game.showing("GAMEEND/Box/Gift Meter/Gift Icon"));
    }
    EXPECT_EQ(menus.currentState, S::Gift);
    EXPECT_TRUE(GameConstants::GetBallReadyToBuy(1));
    game.tap("Gift/No Thanks");
    EXPECT_EQ(menus.currentState, S::GAMEEND);
    EXPECT_EQ(GameConstants::GetGiftToUnlock(), 2);
    EXPECT_FALSE(GameConstants::GetCurrentBallUnlocked(1));
    // The full fill time passes again, so an empty slider afterwards means nothing was added, not
    // that the fill had yet to start.
    game.t.seconds(3.0);
    // The meter is looked up again because the level-complete screen was opened anew after the
    // gift.
    auto* meter = game.world().findObjectOfType<GiftHandler>();
    ASSERT_NE(meter, nullptr);
    EXPECT_FLOAT_EQ(meter->giftSlider->value(), 0.0f) << "the level counted already: the meter starts empty";
    EXPECT_TRUE(game.showing("GAMEEND/Box/Gift Meter/Watch Ad"));
}

}  // namespace
