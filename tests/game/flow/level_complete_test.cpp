/*
 * Covers what follows a won level: the coins paid, the bonus ad, the rating prompt, the banner,
 * the Next button and the ad shown on leaving. Opening the GAMEEND menu pays and fills in the
 * screen, so most tests open it directly and then step one frame. A win in play goes through
 * GameplayUIManager, which may run a win cutscene first. Progress, coins and the ad alternation
 * are shared static state, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "game/flow/game_end_menu_listener.h"
#include "game/flow/game_over_script.h"
#include "game/flow/gameplay_ui_manager.h"
#include "game/levels/switch_level.h"
#include "game/menus/alert_menu_listener.h"
#include "tests/game/flow/flow_world.h"

namespace {

using testing_support::FlowTest;
using AdType = AdController::AdType;
using S = MenuManager::MenuStates;

TEST(LeavingAd, FollowsTheLevelIndexAndAlternatesFromAnInterstitial) {
    // This test has no fixture, so it resets the shared switches itself; the alternation has to
    // start from its initial state for the first ad to be an interstitial.
    testing_support::ResetFlowStatics();
    testing_support::TestWorld t;
    auto& ads = t.world.createObject("Ads").addComponent<testing_support::FakeAds>();
    AdController::instance = &ads;
    struct Case {
        int level;
        std::vector<AdType> expected;
    };
    // Run in order: the alternation carries from one leave to the next.
    const Case cases[] = {{0, {}}, {2, {}}, {3, {AdType::INTERSTITIAL}}, {4, {AdType::STATIC}}, {5, {}},
                          {6, {AdType::INTERSTITIAL}}, {8, {}}, {9, {AdType::STATIC}}};
    // Indexes 0, 2, 5 and 8 bring no ad and leave the alternation where it was. Thus 3 gives an
    // interstitial, 4 a static ad, 6 an interstitial again and 9 a static ad.
    for (const Case& c : cases) {
        // The record is cleared for each case, while the alternation lives in the listener's
        // static state and carries on.
        ads.shown.clear();
        GameEndMenuListener::ShowLeavingAd(c.level);
        EXPECT_EQ(ads.shown, c.expected) << "leaving level index " << c.level;
    }
    // The controller pointer refers to an object in the local world, so it is cleared before that
    // world is destroyed.
    testing_support::ResetFlowStatics();
}

struct LevelComplete : FlowTest {};

TEST_F(LevelComplete, EachOpeningPaysButTheRatingIsAskedOncePerGameplayScene) {
    installAds();
    // The fixture starts with this switch off, and the prompt would not be expected without it.
    // Index 3 is odd, which the prompt also needs.
    AdConstants::shouldShowRateMenu = true;
    playLevel(3);
    int coins = GameConstants::GetCoins();
    menus().LoadNextMenu(S::GAMEEND);
    game.t.frames(1);
    EXPECT_EQ(ads->ratePrompts, 1);
    menus().LoadNextMenu(S::GAMEEND);  // back from the gift screen
    game.t.frames(1);
    EXPECT_EQ(ads->ratePrompts, 1) << "asked once in this gameplay scene";
    // Two openings at 100 coins each make 200. The limit of one per scene applies to the rating
    // prompt and not to the coins.
    EXPECT_EQ(GameConstants::GetCoins(), coins + 200);
    EXPECT_TRUE(game.showing("GAMEEND/Box/Coins/Amount"));
    EXPECT_EQ(game.world().find("GAMEEND/Box/Coins/Amount")->getComponent<engine::ui::Text>()->text,
              std::to_string(coins + 200));

    ASSERT_TRUE(game.enter("Gameplay"));  // a new gameplay scene may ask again
    menus().LoadNextMenu(S::GAMEEND);
    game.t.frames(1);
    EXPECT_EQ(ads->ratePrompts, 2);

    GameConstants::SetLevelToPlay(4);  // an even index never asks
    ASSERT_TRUE(game.enter("Gameplay"));
    menus().LoadNextMenu(S::GAMEEND);
    game.t.frames(1);
    EXPECT_EQ(ads->ratePrompts, 2);
}

TEST_F(LevelComplete, TheBonusPaysOnceForOneAdHoweverOftenItIsTapped) {
    installAds();
    playLevel(0);
    menus().LoadNextMenu(S::GAMEEND);
    game.t.frames(1);
    int coins = GameConstants::GetCoins();
    game.tap("GAMEEND/Box/Bonus");
    game.tap("GAMEEND/Box/Bonus");
    // Both taps reach the ad controller, yet the single reward below adds 100 coins rather than
    // 200.
    EXPECT_EQ(ads->count(AdType::REWARDED), 2);
    AdController::gaveRewardMethod.raise();
    game.t.frames(1);
    EXPECT_EQ(GameConstants::GetCoins(), coins + 100);
    EXPECT_EQ(AlertMenuListener::description, "You earned 100 coins.");
    EXPECT_TRUE(game.showing("ALERT"));
    // The first reward used up the offer, so this one finds no handler of the bonus and the coins
    // stay as they were.
    AdController::gaveRewardMethod.raise();  // a reward of another screen's ad
    EXPECT_EQ(GameConstants::GetCoins(), coins + 100);

    game.tap("ALERT/Box/OK");
    game.tap("GAMEEND/Box/Bonus");
    // The order is the point here: the failed ad comes first and must withdraw the offer, so that
    // the reward raised after it pays nothing.
    AdController::noRewardedVideoMethod.raise();
    AdController::gaveRewardMethod.raise();
    EXPECT_EQ(GameConstants::GetCoins(), coins + 100) << "a missing ad ends the offer";
    game.tap("GAMEEND/Box/Bonus");
    AdController::cancelRewardedAdMethod.raise();
    AdController::gaveRewardMethod.raise();
    EXPECT_EQ(GameConstants::GetCoins(), coins + 100) << "so does a cancelled one";
    game.tap("GAMEEND/Box/Bonus");
    AdController::gaveRewardMethod.raise();
    // The total rises from 100 to 200 above the start, which shows that paying or failing ends one
    // offer and does not disable the button.
    EXPECT_EQ(GameConstants::GetCoins(), coins + 200) << "a new tap after a paid ad pays again";
}

TEST_F(LevelComplete, TheClearedBannerLightsOneIconPerUnlockedLevel) {
    engine::World& world = game.world();
    for (int slot = 1; slot <= 3; ++slot) GameConstants::SetLevelUnlocked(slot);
    engine::GameObject& banner = world.createObject("Banner");
    std::vector<engine::GameObject*> icons;
    for (int i = 0; i < 5; ++i) {
        icons.push_back(&world.createObject("Icon " + std::to_string(i), &banner));
        // The icons start switched off, so a lit one can only be the script's work.
        icons.back()->setActive(false);
    }
    {
        // The target and the icons have to be in place before the script starts up at the end of
        // the scope. No frame is stepped before the checks, so the icons are lit by then.
        engine::World::ConstructionScope scope(world);
        auto& script = banner.addComponent<GameOverScript>();
        script.levelToUnlocked = 2;
        for (auto* icon : icons) script.golfBalls.push_back(icon);
    }
    // With slots 1 to 3 unlocked and a target of 2, icons 0, 1 and 2 are lit while 3 and 4 stay
    // dark.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(icons[i]->activeSelf(), i <= 2) << "icon " << i;
}

TEST_F(LevelComplete, NextOnTheLastLevelStaysThereAndGoesHome) {
    // Slots count from zero, so this is the last one. Next must not move the level to play past
    // it, as no such level exists.
    playLevel(GameConstants::totalLevels - 1);
    menus().LoadNextMenu(S::GAMEEND);
    game.t.frames(1);
    game.tap("GAMEEND/Box/Next");
    EXPECT_EQ(GameConstants::GetLevelToPlay(), GameConstants::totalLevels - 1);
    EXPECT_TRUE(GameConstants::GetCurrentLevelUnlocked(GameConstants::totalLevels - 1));
    EXPECT_EQ(menus().currentState, S::MAINMENU);
    game.t.seconds(0.3);  // the short wait after the level-complete screen
    EXPECT_EQ(game.world().activeSceneName(), "MenuScene");
    EXPECT_EQ(screen(), "MAINMENU");
}

TEST_F(LevelComplete, NextPlaysTheFollowingLevelAfterTheShortWait) {
    playLevel(4);
    menus().LoadNextMenu(S::GAMEEND);
    game.t.frames(1);
    game.tap("GAMEEND/Box/Next");
    EXPECT_EQ(GameConstants::GetLevelToPlay(), 5);
    // The wait is bracketed: at 0.15 seconds the loading screen is still up, and at 0.25 the scene
    // has been replaced. The scene is called Gameplay before and after, so the vanished screen is
    // what shows the reload.
    game.t.seconds(0.15);
    EXPECT_EQ(game.world().activeSceneName(), "Gameplay");
    EXPECT_EQ(screen(), "LOADING");
    game.t.seconds(0.1);
    EXPECT_EQ(screen(), "") << "the gameplay scene has loaded anew";
}

TEST_F(LevelComplete, TheBannerNamesThePlayedLevel) {
    playLevel(6);
    menus().LoadNextMenu(S::GAMEEND);
    game.t.frames(1);
    EXPECT_EQ(game.world().find("GAMEEND/Cleared/Level")->getComponent<engine::ui::Text>()->text, "Level 7 cleared");
    std::string title = game.world().find("GAMEEND/Cleared/Title")->getComponent<engine::ui::Text>()->text;
    // The headline may be any of three, so the test accepts each of them instead of expecting a
    // particular one.
    EXPECT_TRUE(title == "AWESOME" || title == "SPLENDID" || title == "SUPERB") << title;
}

TEST_F(LevelComplete, AWinOpensTheScreenOrTheWinCutsceneOfTheCountersParity) {
    playLevel(0);
    // The fixture leaves cutscenes disabled, so this first win goes straight to the level-complete
    // screen.
    GameplayUIManager::instance->LoadGameEndMenu();
    game.t.frames(1);
    EXPECT_EQ(screen(), "GAMEEND");
    EXPECT_FALSE(game.showing("HUD/Controls/Level")) << "the level's name would cross the screen's headline";
    EXPECT_FALSE(game.showing("HUD/Controls/Skip")) << "no paid skip under a won level's screen";

    struct Case {
        int counter;
        const char* cutscene;
    };
    // The counter decides and not the played slot, which stays 0 throughout: 4 is even and gives
    // WIN, 5 is odd and gives WINA.
    for (Case c : {Case{4, "WIN"}, Case{5, "WINA"}}) {
        GameConstants::EnableCutscene = true;
        LevelsProgressHandler::currentLevel = c.counter;
        ASSERT_TRUE(game.enter("Gameplay"));
        // The earlier win ended in the GAMEEND state. Starting from LOADING makes it visible that
        // the state does not change while the cutscene runs.
        menus().LoadNextMenu(S::LOADING);  // where the level starts from
        GameplayUIManager::instance->LoadGameEndMenu();
        game.t.frames(1);
        EXPECT_NE(game.world().find(c.cutscene), nullptr) << c.counter;
        EXPECT_FALSE(SwitchLevel::spawnedObject->activeSelf()) << "the course is hidden";
        EXPECT_EQ(menus().currentState, S::LOADING) << "no screen until the cutscene ends";
        game.t.seconds(3.4);
        EXPECT_EQ(screen(), "GAMEEND") << "the win cutscene ends on the level-complete screen";
    }
}

}  // namespace
