/*
 * Drives the menu state machine and compares its current state, previous state, visited list and
 * spawned screen with what a player's steps should leave. Steps go in as LoadNextMenu,
 * LoadPreviousMenu or the back key, followed by a frame before results are read. Full screens
 * replace one another and enter the visited list, while alerts and toasts lie on top and change
 * neither. Later cases carry the controller through scene changes and time the loading screen,
 * whose wait depends on the state it was opened from.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/menus/loading_menu_listener.h"
#include "tests/game/menus/menu_world.h"

namespace {

using S = MenuManager::MenuStates;

// Turns a braced list into a vector, because EXPECT_EQ cannot deduce a type from bare braces.
std::vector<S> flow(std::initializer_list<S> states) { return states; }

// Stub screens for every state the tests open, so the state machine is seen on its own.
struct StateMachine : ::testing::Test {
    testing_support::MenuWorld game{MINIGOLF_FIXTURE_DIR "/menus"};

    void SetUp() override { ASSERT_TRUE(game.enter("MenuScene")); }
    MenuManager& menus() { return game.menus(); }
    // The frame after the request lets the replaced screen go away before a case looks at the
    // result.
    void open(S state) {
        menus().LoadNextMenu(state);
        game.t.frames(1);
    }
    // Gives an empty name when no screen is held, for instance after it was destroyed, so a
    // comparison fails instead of reading through an empty reference.
    std::string screen() { return menus().currentSpawnedMenu ? menus().currentSpawnedMenu->name() : ""; }
};

TEST_F(StateMachine, TheMenuSceneOpensTheMainMenuAndTheFirstLaunchIsRemembered) {
    EXPECT_EQ(menus().currentState, S::MAINMENU);
    EXPECT_EQ(screen(), "MAINMENU");
    EXPECT_EQ(menus().flowState, flow({S::MAINMENU}));
    EXPECT_TRUE(GameConstants::isPlayedFirstTime());
}

TEST_F(StateMachine, OverlaysStackOverTheScreenAndLeaveTheStatesAlone) {
    open(S::LEVELS);
    // The address is kept to show later that the very same screen is still there, not a new one of
    // the same name.
    engine::GameObject* levels = menus().currentSpawnedMenu.get();
    open(S::ALERT);
    open(S::TOAST);
    EXPECT_EQ(menus().currentState, S::LEVELS);
    EXPECT_EQ(menus().previousState, S::MAINMENU);
    EXPECT_EQ(menus().flowState, flow({S::MAINMENU, S::LEVELS}));
    EXPECT_EQ(menus().currentSpawnedMenu.get(), levels);
    EXPECT_TRUE(game.showing("LEVELS"));
    EXPECT_TRUE(game.showing("ALERT"));
    EXPECT_TRUE(game.showing("TOAST"));
}

TEST_F(StateMachine, ReopeningTheCurrentStateMakesAFreshScreenAndItsOwnPrevious) {
    open(S::LEVELS);
    // An engine::Ref turns empty when its object is destroyed, which is what the check below
    // relies on. A plain pointer would keep its old value.
    engine::Ref<engine::GameObject> first = menus().currentSpawnedMenu;
    open(S::LEVELS);
    EXPECT_FALSE(first) << "the first screen is destroyed";
    EXPECT_TRUE(menus().currentSpawnedMenu);
    // The previous state becomes LEVELS itself, yet the visited list does not get a second LEVELS
    // entry.
    EXPECT_EQ(menus().previousState, S::LEVELS);
    EXPECT_EQ(menus().flowState, flow({S::MAINMENU, S::LEVELS}));
}

TEST_F(StateMachine, AStateWithoutAScreenIsRefusedWithALogLine) {
    engine::log::Capture log;
    open(S::LEVELS);
    engine::GameObject* levels = menus().currentSpawnedMenu.get();
    // None of these has a screen in this content. The previous state is compared too, because a
    // refusal must leave it untouched along with the current state and the screen.
    for (S absent : {S::SKIP, S::FAIL, S::RATEUS}) {
        open(absent);
        EXPECT_EQ(menus().currentState, S::LEVELS);
        EXPECT_EQ(menus().previousState, S::MAINMENU);
        EXPECT_EQ(menus().currentSpawnedMenu.get(), levels);
    }
    EXPECT_EQ(menus().flowState, flow({S::MAINMENU, S::LEVELS}));
    EXPECT_TRUE(log.contains("No screen \"Menus/SKIP\" to open; the menus stay on LEVELS"));
    EXPECT_TRUE(log.contains("No screen \"Menus/RATEUS\""));
}

// Each case on a world of its own: the controller is one per app.
// The back step, by the table of who opens what: each row is a road of steps and where it ends.
TEST(StateMachineRoads, BackStepsFollowThePreviousStateAndTheVisitedCount) {
    // Only Open uses the state paired with it. For Back and BackKey the second value is filler, so
    // the MAINMENU or QUIT written there has no effect.
    enum class Step { Open, Back, BackKey };
    struct Case {
        const char* road;
        std::vector<std::pair<Step, S>> steps;
        S current;
        std::vector<S> visited;
        bool afterALevel = false;  // a level played first: the history holds its screens too
    };
    // The visited list is the one expected after the last step, oldest first. In "settings,
    // levels, back" it grows to MAINMENU, SETTINGS, LEVELS, and the back step takes LEVELS off
    // again. The quit dialog never shows up in an expected list.
    const std::vector<Case> cases = {
        {"main menu, shop, back", {{Step::Open, S::SHOP}, {Step::Back, S::MAINMENU}}, S::MAINMENU, {S::MAINMENU}},
        {"main menu, shop, back key, no",
         {{Step::Open, S::SHOP}, {Step::BackKey, S::QUIT}, {Step::Back, S::MAINMENU}},
         S::SHOP,
         {S::MAINMENU, S::SHOP}},
        {"quit dialog from the main menu, no", {{Step::BackKey, S::QUIT}, {Step::Back, S::MAINMENU}}, S::MAINMENU,
         {S::MAINMENU}},
        {"back key twice closes the dialog", {{Step::Open, S::SHOP}, {Step::BackKey, S::QUIT}, {Step::BackKey, S::QUIT}},
         S::SHOP,
         {S::MAINMENU, S::SHOP}},
        {"settings, levels, back goes to settings",
         {{Step::Open, S::SETTINGS}, {Step::Open, S::LEVELS}, {Step::Back, S::MAINMENU}},
         S::SETTINGS,
         {S::MAINMENU, S::SETTINGS}},
        {"settings, levels, back, back reaches the main menu",
         {{Step::Open, S::SETTINGS}, {Step::Open, S::LEVELS}, {Step::Back, S::MAINMENU}, {Step::Back, S::MAINMENU}},
         S::MAINMENU,
         {S::MAINMENU}},
        // Two screens that were each other's previous one used to swap for ever.
        {"levels, shop, shop, back three times",
         {{Step::Open, S::LEVELS}, {Step::Open, S::SHOP}, {Step::Open, S::SHOP}, {Step::Back, S::MAINMENU},
          {Step::Back, S::MAINMENU}, {Step::Back, S::MAINMENU}},
         S::MAINMENU,
         {S::MAINMENU}},
        {"after a level: settings, shop, back three times",
         {{Step::Open, S::SETTINGS}, {Step::Open, S::SHOP}, {Step::Back, S::MAINMENU}, {Step::Back, S::MAINMENU},
          {Step::Back, S::MAINMENU}},
         S::MAINMENU,
         {S::MAINMENU},
         true},
        {"after a level: shop, back",
         {{Step::Open, S::SHOP}, {Step::Back, S::MAINMENU}},
         S::MAINMENU,
         {S::MAINMENU},
         true},
        // The dialog's no used to make the dialog the previous screen: back opened it again.
        {"after a level: shop, back key, no, back",
         {{Step::Open, S::SHOP}, {Step::BackKey, S::QUIT}, {Step::Back, S::MAINMENU}, {Step::Back, S::MAINMENU}},
         S::MAINMENU,
         {S::MAINMENU},
         true},
        {"after a level: levels, settings, back key, back key, back, back",
         {{Step::Open, S::LEVELS}, {Step::Open, S::SETTINGS}, {Step::BackKey, S::QUIT}, {Step::BackKey, S::QUIT},
          {Step::Back, S::MAINMENU}, {Step::Back, S::MAINMENU}},
         S::MAINMENU,
         {S::MAINMENU},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        testing_support::MenuWorld fresh{MINIGOLF_FIXTURE_DIR "/menus"};
        ASSERT_TRUE(fresh.enter("MenuScene"));
        if (c.afterALevel) {
            // Runs through the states of a level without playing one: loading, the level scene,
            // pause, end, loading, home. The rows that use it still have to end on a visited list
            // of MAINMENU alone, so back steps must not lead into the level's screens.
            fresh.menus().LoadNextMenu(S::LOADING);
            ASSERT_TRUE(fresh.enter("Gameplay"));
            for (S screen : {S::PAUSED, S::GAMEEND, S::LOADING}) fresh.menus().LoadNextMenu(screen);
            fresh.menus().currentState = S::MAINMENU;  // home
            ASSERT_TRUE(fresh.enter("MenuScene"));
        }
        for (auto [step, state] : c.steps) {
            if (step == Step::Open) fresh.menus().LoadNextMenu(state);
            if (step == Step::Back) fresh.menus().LoadPreviousMenu();
            if (step == Step::BackKey) fresh.world().input().pressBack();
            // One frame per step, so two back key presses in a row arrive in separate frames and
            // count as two.
            fresh.t.frames(1);
        }
        EXPECT_EQ(fresh.menus().currentState, c.current);
        EXPECT_EQ(fresh.menus().flowState, c.visited);
        EXPECT_EQ(fresh.menus().currentSpawnedMenu->name(), MenuManager::StateName(c.current));
    }
}

TEST_F(StateMachine, BackWithNoScreenShowingOpensTheMainMenuWhereTheVisitsStartAgain) {
    open(S::SETTINGS);
    // Destroyed behind the controller's back: currentState still says SETTINGS while no screen is
    // left. The back step must then open the main menu instead of looking for a previous state.
    game.world().destroy(*menus().currentSpawnedMenu);
    game.t.frames(1);
    menus().LoadPreviousMenu();
    EXPECT_EQ(menus().currentState, S::MAINMENU);
    EXPECT_EQ(menus().flowState, flow({S::MAINMENU}));
}

TEST_F(StateMachine, TheBackKeyOpensTheQuitDialogInTheMenuSceneOnly) {
    game.world().input().pressBack();
    game.t.frames(1);
    EXPECT_EQ(menus().currentState, S::QUIT);

    open(S::LOADING);  // the scene is about to change: no dialog now
    game.world().input().pressBack();
    game.t.frames(1);
    EXPECT_EQ(menus().currentState, S::LOADING);

    ASSERT_TRUE(game.enter("Gameplay"));
    game.world().input().pressBack();
    game.t.frames(1);
    // The controller outlived the scene change with its state, so LOADING is still expected here,
    // while cur_Scene_Name already follows the new scene.
    EXPECT_EQ(menus().currentState, S::LOADING);
    EXPECT_EQ(menus().cur_Scene_Name, "Gameplay");
}

TEST_F(StateMachine, GoingHomeReopensTheMainMenuWithTheGameRunningAgain) {
    ASSERT_TRUE(game.enter("Gameplay"));
    open(S::PAUSED);
    // Freezes the game as a pause would. Coming home has to set the scale back to 1, or the menu
    // would open in a stopped world.
    game.world().time().setTimeScale(0.0f);
    open(S::LOADING);
    // Written directly instead of through LoadNextMenu, so the main menu screen comes from the
    // scene load that follows.
    menus().currentState = S::MAINMENU;
    ASSERT_TRUE(game.enter("MenuScene"));
    EXPECT_EQ(MenuManager::instance, &menus()) << "the controller survived the scene changes";
    EXPECT_EQ(screen(), "MAINMENU");
    EXPECT_EQ(menus().previousState, S::MAINMENU);
    EXPECT_FLOAT_EQ(game.world().time().timeScale(), 1.0f);
    EXPECT_EQ(game.world().findObjectsOfType<MenuManager>().size(), 1u) << "the scene's second copy removed itself";
}

TEST_F(StateMachine, TheHeaderEventFollowsFullScreenChangesOnly) {
    int raised = 0;
    // The address of the counter is the subscriber's key, and the same key removes it below. The
    // removal matters because the callback refers to a local variable.
    MenuManager::onUpdateheader.add(&raised, [&raised] { ++raised; });
    open(S::LEVELS);
    open(S::ALERT);
    open(S::SKIP);
    MenuManager::onUpdateheader.remove(&raised);
    // Only LEVELS counts: ALERT is an overlay, and SKIP has no screen in this content and is
    // refused.
    EXPECT_EQ(raised, 1);
}

// The loading wait runs on real time, so a frozen game (restart from pause) still moves on.
TEST(StateMachineRoads, TheLoadingWaitDependsOnWhereThePlayerComesFrom) {
    struct Case {
        S from;
        double waits;
    };
    for (const Case& c : {Case{S::GAMEEND, 0.2}, Case{S::PAUSED, 4.0}, Case{S::MAINMENU, 4.0}}) {
        SCOPED_TRACE(MenuManager::StateName(c.from));
        testing_support::MenuWorld fresh{MINIGOLF_FIXTURE_DIR "/menus"};
        ASSERT_TRUE(fresh.enter("MenuScene"));
        // Opened first, so that it is the state the loading screen is entered from.
        fresh.menus().LoadNextMenu(c.from);
        fresh.menus().LoadNextMenu(S::LOADING);
        fresh.world().time().setTimeScale(0.0f);
        LoadingMenuListener::RequestScene(fresh.world(), LoadingMenuListener::SceneType::Gameplay, "MenuScene");
        // Looks 0.05 s before the end of the wait and again 0.05 s after it: at 0.15 s and 0.25 s
        // coming from GAMEEND, at 3.95 s and 4.05 s from the others.
        fresh.t.seconds(c.waits - 0.05);
        EXPECT_EQ(fresh.world().activeSceneName(), "MenuScene");
        fresh.t.seconds(0.1);
        EXPECT_EQ(fresh.world().activeSceneName(), "Gameplay");
    }
}

TEST(LoadingScreen, WithoutAMenuControllerItWaitsTheFullDelay) {
    testing_support::MenuWorld game{MINIGOLF_FIXTURE_DIR "/menus"};
    ASSERT_TRUE(game.enter("Gameplay"));
    ASSERT_EQ(MenuManager::instance, nullptr);
    // Entering the level scene directly leaves no controller to open the screen, so it is created
    // by hand from its template.
    ASSERT_NE(game.world().instantiate("Menus/LOADING"), nullptr);
    game.t.frames(1);
    LoadingMenuListener::RequestScene(game.world(), LoadingMenuListener::SceneType::CutScene, "Gameplay");
    game.t.seconds(3.9);
    EXPECT_EQ(game.world().activeSceneName(), "Gameplay");
    // 3.9 + 0.2 = 4.1 s, past the same 4 s wait that a player coming from the main menu gets.
    game.t.seconds(0.2);
    EXPECT_EQ(game.world().activeSceneName(), "Cutscene");
}

}  // namespace
