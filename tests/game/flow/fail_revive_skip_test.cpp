/*
 * Follows a lost level from the last shot through the revive offer to the fail screen, along with
 * the two ways to skip a level for a rewarded ad. A tap asks for an ad and registers a reward
 * handler; the static AdController events then report a reward, a cancelled ad or a missing one.
 * FakeAds only records requests, so the tests raise these outcomes themselves. A recurring rule is
 * that repeated taps may request several ads but one reward pays once.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout.h"
#include "game/flow/fail_menu_listener.h"
#include "game/flow/gameplay_ui_manager.h"
#include "game/flow/revive_timer.h"
#include "game/flow/skip_menu_listener.h"
#include "game/golf/golf_game_manager.h"
#include "tests/game/flow/flow_world.h"

namespace {

using testing_support::FlowTest;
using AdType = AdController::AdType;
using S = MenuManager::MenuStates;
using MyApp::Golf::GolfGameManager;

// Opens the revive screen with a chosen countdown and reads the number it shows.
struct Revive : FlowTest {
    // The revive screen with a countdown of `seconds`, as the level controller opens it.
    ReviveTimer& openRevive(float seconds) {
        menus().LoadNextMenu(S::REVIVE);
        ReviveTimer* timer = ReviveTimer::instance;
        // This is EXPECT rather than ASSERT because a fatal assertion can only be used in a
        // function returning void, and this one returns a reference.
        EXPECT_NE(timer, nullptr);
        // The duration is written after the menu has spawned the timer but before the first frame,
        // so the countdown starts from this value.
        timer->time = seconds;
        game.t.frames(1);
        return *timer;
    }
    std::string secondsShown() {
        return game.world().find("REVIVE/Box/Ring/Seconds")->getComponent<engine::ui::Text>()->text;
    }
};

TEST_F(Revive, TheCountdownRunsOnRealTimeAndOpensTheFailScreenFrozen) {
    playLevel(0);
    ReviveTimer& timer = openRevive(10.0f);
    EXPECT_EQ(secondsShown(), "10");
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(timer.uiFill->fillAmount, 1.0f);
    EXPECT_EQ(game.world().find("REVIVE/Box/Shots/Count")->getComponent<engine::ui::Text>()->text, "3 x");
    EXPECT_FALSE(SkipMenuListener::instance->pauseButton->activeSelf()) << "the HUD controls step aside";
    // The time scale is 0 here, so a countdown on scaled time would never move. After 4 of 10
    // seconds it shows 6 and the ring is filled to 6 / 10 = 0.6.
    game.t.seconds(4.0);
    EXPECT_EQ(secondsShown(), "6");
    EXPECT_NEAR(timer.uiFill->fillAmount, 0.6f, 0.01f);
    // This brings the total to 9.9 seconds, just short of the end; the 0.2 seconds further down
    // take it to 10.1 and open the fail screen.
    game.t.seconds(5.9);
    EXPECT_EQ(screen(), "REVIVE");
    // The button's rectangle is measured while the revive screen is still up, since the fail
    // screen replaces it before the comparison.
    const engine::ui::ScreenRect revive =
        engine::ui::rectOf(*game.world().find("REVIVE/Box/Revive"), game.world().screenSize());
    game.t.seconds(0.2);
    EXPECT_EQ(screen(), "FAIL");
    EXPECT_EQ(timeScale(), 0.0f);
    const engine::ui::ScreenRect skip = engine::ui::rectOf(*game.world().find("FAIL/Box/Skip"), game.world().screenSize());
    // Two rectangles overlap when their ranges cross on both axes. The strict comparisons let
    // buttons that merely share an edge pass.
    const bool overlap = skip.min.x < revive.max.x && revive.min.x < skip.max.x && skip.min.y < revive.max.y &&
                         revive.min.y < skip.max.y;
    EXPECT_FALSE(overlap) << "a late tap meant for Revive must not land on the paid skip";
}

TEST_F(Revive, AnAdOnScreenFreezesTheCountdownUntilItIsCancelledOrMissing) {
    playLevel(0);
    ReviveTimer& timer = openRevive(10.0f);
    game.t.seconds(2.0);
    AdController::rewardedAdShowingMethod.raise();
    float left = timer.remaningTime;
    // About 8 seconds are left at this point, so 30 seconds would run the countdown out and open
    // the fail screen if the ad did not hold it.
    game.t.seconds(30.0);
    EXPECT_FLOAT_EQ(timer.remaningTime, left);
    EXPECT_EQ(screen(), "REVIVE");
    AdController::cancelRewardedAdMethod.raise();
    game.t.seconds(1.0);
    EXPECT_NEAR(timer.remaningTime, left - 1.0f, 0.05f) << "on from where it stood";

    // The flag is set by hand, as a tap on the button would do. The missing-ad event has to clear
    // it, and one more second then brings the total run since the freeze to two.
    ReviveTimer::stopTimerByAd = true;  // the revive button asked for an ad...
    AdController::noRewardedVideoMethod.raise();  // ...and none came
    game.t.seconds(1.0);
    EXPECT_NEAR(timer.remaningTime, left - 2.0f, 0.05f) << "a missing ad must not freeze it for good";
}

TEST_F(Revive, TheReviveButtonPaysOnceAndGivesTheFullShotsBack) {
    installAds();
    playLevel(0);
    auto* manager = game.world().findObjectOfType<GolfGameManager>();
    ASSERT_NE(manager, nullptr);
    GolfGameManager::totalShots = 0;
    menus().LoadNextMenu(S::REVIVE);
    game.t.frames(1);
    // The button is wired directly to the manager's revive action, because the menu is opened here
    // without playing out a last shot. Clearing the listeners first keeps one tap from running two
    // actions.
    ReviveTimer::instance->revivebtn->onClick.removeAllListeners();
    ReviveTimer::instance->revivebtn->onClick.addListener([manager] { manager->OnRevive_BallStopped(); });
    game.tap("REVIVE/Box/Revive");
    // The second tap requests another ad but must not add a second reward handler, or one reward
    // would be handled twice.
    game.tap("REVIVE/Box/Revive");
    EXPECT_TRUE(ReviveTimer::stopTimerByAd);
    EXPECT_EQ(ads->count(AdType::REWARDED), 2);
    EXPECT_EQ(AdController::gaveRewardMethod.listenerCount(), 1u);
    // The reward refills the shots from 0 to 3, restarts time, closes the screen and removes its
    // own handler, so a later reward from another offer cannot revive again.
    AdController::gaveRewardMethod.raise();
    game.t.frames(1);
    EXPECT_EQ(GolfGameManager::totalShots, 3);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(game.showing("REVIVE"));
    EXPECT_TRUE(SkipMenuListener::instance->pauseButton->activeSelf());
    EXPECT_EQ(AdController::gaveRewardMethod.listenerCount(), 0u) << "the revive handler is gone after the reward";
}

struct Skip : FlowTest {};

TEST_F(Skip, TheFailScreensSkipUnlocksTheLevelAfterTheHighestAndPaysOnce) {
    installAds();
    // Slots 0 to 4 are open while slot 2 is played, which tells the two candidates apart: the skip
    // must open 5, after the highest, and not merely 3, after the played one.
    for (int slot = 0; slot <= 4; ++slot) GameConstants::SetLevelUnlocked(slot);
    playLevel(2);
    menus().LoadNextMenu(S::FAIL);
    game.t.frames(1);
    EXPECT_EQ(timeScale(), 0.0f);
    FailMenuListener* fail = game.world().findObjectOfType<FailMenuListener>();
    ASSERT_NE(fail, nullptr);
    game.tap("FAIL/Box/Skip");
    game.tap("FAIL/Box/Skip");
    EXPECT_EQ(ads->count(AdType::REWARDED), 2);
    int coins = GameConstants::GetCoins();
    AdController::gaveRewardMethod.raise();
    // Calling the method directly bypasses the event, so the screen's own guard is tested even if
    // its handler is already unregistered. A second payment would open slot 6.
    fail->GaveReward();  // a second reward on the same screen
    game.t.frames(1);
    EXPECT_TRUE(GameConstants::GetCurrentLevelUnlocked(5));
    EXPECT_FALSE(GameConstants::GetCurrentLevelUnlocked(6)) << "paid once";
    EXPECT_EQ(screen(), "GAMEEND");
    EXPECT_EQ(GameConstants::GetCoins(), coins + 100) << "the level-complete screen pays as usual";
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(Skip, TheHudSkipPaysOncePerLevelLoadAndDropsItsHandlerWithoutAnAd) {
    installAds();
    GameConstants::SetLevelUnlocked(1);
    playLevel(1);
    // The skip is offered from the third reset of the ball on (its state table is in the HUD's tests).
    for (int reset = 0; reset < 3; ++reset) GolfGameManager::ball->ResetBall();
    game.tap("HUD/Controls/Skip");
    // The missing ad has to drop the handler. The reward raised right after it would otherwise
    // unlock slot 2 without an ad having been watched.
    AdController::noRewardedVideoMethod.raise();
    AdController::gaveRewardMethod.raise();
    EXPECT_FALSE(GameConstants::GetCurrentLevelUnlocked(2)) << "no ad, no skip";

    game.tap("HUD/Controls/Skip");
    game.tap("HUD/Controls/Skip");
    AdController::gaveRewardMethod.raise();
    game.t.frames(1);
    EXPECT_TRUE(GameConstants::GetCurrentLevelUnlocked(2));
    EXPECT_EQ(screen(), "GAMEEND");
    EXPECT_FALSE(SkipMenuListener::instance->restartButton->activeSelf());
    // The direct call stands for a second reward in the same level load; slot 3 must stay locked.
    SkipMenuListener::instance->GaveReward();
    EXPECT_FALSE(GameConstants::GetCurrentLevelUnlocked(3));
}

// The last shot stops short of the hole.
void EndTheLastShot(testing_support::MenuWorld& game) {
    // One shot left, a finished ball and a stop event together make the manager treat the next
    // frame as the end of the level's last shot.
    GolfGameManager::totalShots = 1;
    auto* ball = GolfGameManager::ball.get();
    // A fatal assertion leaves only this helper; the calling test carries on with its own checks.
    ASSERT_NE(ball, nullptr);
    ball->ballState = MyApp::Golf::GolfBall::BallState::Finish;
    ball->ballEvent = MyApp::Golf::GolfBall::BallEvent::BallStopped;
    game.t.frames(1);
}

TEST_F(Skip, TheLastShotOpensTheReviveOfferOnlyWhenARewardedAdIsReady) {
    playLevel(0);
    // Three cases are played in turn: no ad controller, a controller without a ready ad, and one
    // with a ready ad. The last alone opens the revive screen.
    EndTheLastShot(game);
    EXPECT_EQ(screen(), "FAIL") << "no ad controller: no ad available";
    game.t.frames(1);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(GameplayUIManager::instance->Ball->activeSelf());
    game.tap("FAIL/Box/Close");
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(GameplayUIManager::instance->Ball->activeSelf()) << "the closed screen gives the ball back";
    EXPECT_TRUE(game.showing("HUD/Controls/Pause"));
    EXPECT_FALSE(game.showing("FAIL"));

    installAds();
    ads->rewardedReady = false;
    // Entering the scene again gives a fresh level to lose. The fake controller survives this
    // because installAds keeps it across scenes.
    ASSERT_TRUE(game.enter("Gameplay"));
    EndTheLastShot(game);
    EXPECT_EQ(screen(), "FAIL");

    ads->rewardedReady = true;
    ASSERT_TRUE(game.enter("Gameplay"));
    EndTheLastShot(game);
    EXPECT_EQ(screen(), "REVIVE");
    EXPECT_EQ(ReviveTimer::instance->revivebtn->onClick.size(), 1u) << "the controller's own action only";
    game.tap("REVIVE/Box/Revive");
    EXPECT_EQ(ads->count(AdType::REWARDED), 1);
    AdController::cancelRewardedAdMethod.raise();
    EXPECT_EQ(AdController::gaveRewardMethod.listenerCount(), 0u) << "a cancelled ad drops the revive handler";
}

}  // namespace
