/*
 * Enters the level-flow components, with chosen fields and methods, in the content registry. The
 * work is split into two local helpers, one for the level screens and one for the cutscenes, and
 * registerFlowComponents calls both on the same registry. A component added to this flow needs an
 * entry in one of them.
 */
#include "game/flow/flow_registry.h"

#include "engine/content/registry.h"
#include "game/flow/cut_scene_active_player.h"
#include "game/flow/cutscene_handler.h"
#include "game/levels/cutscene_manager.h"
#include "game/flow/fail_menu_listener.h"
#include "game/flow/game_end_menu_listener.h"
#include "game/flow/game_over_script.h"
#include "game/flow/gameplay_ui_manager.h"
#include "game/flow/pause_menu_listener.h"
#include "game/flow/revive_timer.h"
#include "game/flow/skip_menu_listener.h"

namespace {

// Each chain starts with the component type and lists the members the registry is to know. The
// macros take the class and member by name, so renaming or removing a listed member means changing
// its entry here as well.
void registerLevelScreens(engine::content::ComponentRegistry& registry) {
    registry.add<GameplayUIManager>()
        .MINIGOLF_FIELD(GameplayUIManager, shootsImg)
        .MINIGOLF_FIELD(GameplayUIManager, shotValue)
        .MINIGOLF_FIELD(GameplayUIManager, isLevleUnlocked)
        .MINIGOLF_FIELD(GameplayUIManager, tutorial)
        .MINIGOLF_FIELD(GameplayUIManager, BallTrailMat)
        .MINIGOLF_FIELD(GameplayUIManager, shotStatus)
        .MINIGOLF_FIELD(GameplayUIManager, ShotImg)
        .MINIGOLF_FIELD(GameplayUIManager, Ball)
        .MINIGOLF_FIELD(GameplayUIManager, mainObj)
        .MINIGOLF_FIELD(GameplayUIManager, levelText)
        .MINIGOLF_METHOD(GameplayUIManager, UpdateText)
        .MINIGOLF_METHOD(GameplayUIManager, PauseMenuClicked)
        .MINIGOLF_METHOD(GameplayUIManager, ShopBtn)
        .MINIGOLF_METHOD(GameplayUIManager, LoadGameEndMenu);
    // Only the root object and the three button handlers are listed.
    registry.add<PauseMenuListener>()
        .MINIGOLF_FIELD(PauseMenuListener, MainObject)
        .MINIGOLF_METHOD(PauseMenuListener, RestartButtonClicked)
        .MINIGOLF_METHOD(PauseMenuListener, HomeButtonClicked)
        .MINIGOLF_METHOD(PauseMenuListener, ResumeButtonClicked);
    // Get300Coins is listed because it starts the bonus offer. GaveReward and noAdAvailable are
    // left out, as the component subscribes them to the ad events itself.
    registry.add<GameEndMenuListener>()
        .MINIGOLF_FIELD(GameEndMenuListener, coinsText)
        .MINIGOLF_METHOD(GameEndMenuListener, RestartButtonClicked)
        .MINIGOLF_METHOD(GameEndMenuListener, HomeButtonClicked)
        .MINIGOLF_METHOD(GameEndMenuListener, NextButtonClicked)
        .MINIGOLF_METHOD(GameEndMenuListener, Get300Coins);
    // levelToUnlocked is listed, so a banner can be given a fixed level. Left at its default of
    // -1, it is worked out in Awake. No methods are needed, since all the work happens there.
    registry.add<GameOverScript>()
        .MINIGOLF_FIELD(GameOverScript, txt_Title)
        .MINIGOLF_FIELD(GameOverScript, txt_Level)
        .MINIGOLF_FIELD(GameOverScript, levelToUnlocked)
        .MINIGOLF_FIELD(GameOverScript, golfBalls);
    // OnTimerComplete is the one method listed here; the remaining entries are fields.
    registry.add<ReviveTimer>()
        .MINIGOLF_FIELD(ReviveTimer, uiFill)
        .MINIGOLF_FIELD(ReviveTimer, uiText)
        .MINIGOLF_FIELD(ReviveTimer, revivebtn)
        .MINIGOLF_FIELD(ReviveTimer, MainObject)
        .MINIGOLF_FIELD(ReviveTimer, time)
        .MINIGOLF_FIELD(ReviveTimer, shotsText)
        .MINIGOLF_METHOD(ReviveTimer, OnTimerComplete);
    // isRewardGiven and GaveReward stay out of the list: the first is state of the running screen,
    // and the second is reached through the reward event.
    registry.add<FailMenuListener>()
        .MINIGOLF_FIELD(FailMenuListener, MainObject)
        .MINIGOLF_METHOD(FailMenuListener, RestartButtonClicked)
        .MINIGOLF_METHOD(FailMenuListener, HomeButtonClicked)
        .MINIGOLF_METHOD(FailMenuListener, ResumeButtonClicked)
        .MINIGOLF_METHOD(FailMenuListener, SkipButtonClicked);
    registry.add<SkipMenuListener>()
        .MINIGOLF_FIELD(SkipMenuListener, skipButton)
        .MINIGOLF_FIELD(SkipMenuListener, restartButton)
        .MINIGOLF_FIELD(SkipMenuListener, pauseButton)
        .MINIGOLF_FIELD(SkipMenuListener, shotImg)
        .MINIGOLF_FIELD(SkipMenuListener, shopBtn)
        .MINIGOLF_METHOD(SkipMenuListener, RestartButtonClicked)
        .MINIGOLF_METHOD(SkipMenuListener, SkipButtonClicked)
        .MINIGOLF_METHOD(SkipMenuListener, ResumeButtonClicked);
}

// Helper for the components that run cutscenes, kept apart from the screens above.
void registerCutscenes(engine::content::ComponentRegistry& registry) {
    // Registered by type alone, with no fields or methods.
    registry.add<CutsceneManager>();
    // Both fields matter to Start: without a director it logs an error and stops, and without
    // characters it plays with nothing bound. SkipToEnd is listed as the entry point for a skip
    // control.
    registry.add<CutSceneActivePlayer>()
        .MINIGOLF_FIELD(CutSceneActivePlayer, playableDirector)
        .MINIGOLF_FIELD(CutSceneActivePlayer, gamePlayers)
        .MINIGOLF_METHOD(CutSceneActivePlayer, SkipToEnd);
    // isEndCutScene decides where the cutscene leads. It defaults to false, so an object that does
    // not set it goes on to the level.
    registry.add<CutsceneHandler>()
        .MINIGOLF_FIELD(CutsceneHandler, isEndCutScene)
        .MINIGOLF_METHOD(CutsceneHandler, SkipCutScene);
}

}  // namespace

void registerFlowComponents(engine::content::ComponentRegistry& registry) {
    registerLevelScreens(registry);
    registerCutscenes(registry);
}
