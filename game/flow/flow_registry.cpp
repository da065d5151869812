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

void registerLevelScreens(engine::content::ComponentRegistry& registry) {
    registry.add<GameplayUIManager>()
        .field("shootsImg", &GameplayUIManager::shootsImg)
        .field("shotValue", &GameplayUIManager::shotValue)
        .field("isLevleUnlocked", &GameplayUIManager::isLevleUnlocked)
        .field("tutorial", &GameplayUIManager::tutorial)
        .field("BallTrailMat", &GameplayUIManager::BallTrailMat)
        .field("shotStatus", &GameplayUIManager::shotStatus)
        .field("ShotImg", &GameplayUIManager::ShotImg)
        .field("Ball", &GameplayUIManager::Ball)
        .field("mainObj", &GameplayUIManager::mainObj)
        .field("levelText", &GameplayUIManager::levelText)
        .method("UpdateText", &GameplayUIManager::UpdateText)
        .method("PauseMenuClicked", &GameplayUIManager::PauseMenuClicked)
        .method("ShopBtn", &GameplayUIManager::ShopBtn)
        .method("LoadGameEndMenu", &GameplayUIManager::LoadGameEndMenu);
    registry.add<PauseMenuListener>()
        .field("MainObject", &PauseMenuListener::MainObject)
        .method("RestartButtonClicked", &PauseMenuListener::RestartButtonClicked)
        .method("HomeButtonClicked", &PauseMenuListener::HomeButtonClicked)
        .method("ResumeButtonClicked", &PauseMenuListener::ResumeButtonClicked);
    registry.add<GameEndMenuListener>()
        .field("coinsText", &GameEndMenuListener::coinsText)
        .method("RestartButtonClicked", &GameEndMenuListener::RestartButtonClicked)
        .method("HomeButtonClicked", &GameEndMenuListener::HomeButtonClicked)
        .method("NextButtonClicked", &GameEndMenuListener::NextButtonClicked)
        .method("Get300Coins", &GameEndMenuListener::Get300Coins);
    registry.add<GameOverScript>()
        .field("txt_Title", &GameOverScript::txt_Title)
        .field("txt_Level", &GameOverScript::txt_Level)
        .field("levelToUnlocked", &GameOverScript::levelToUnlocked)
        .field("golfBalls", &GameOverScript::golfBalls);
    registry.add<ReviveTimer>()
        .field("uiFill", &ReviveTimer::uiFill)
        .field("uiText", &ReviveTimer::uiText)
        .field("revivebtn", &ReviveTimer::revivebtn)
        .field("MainObject", &ReviveTimer::MainObject)
        .field("time", &ReviveTimer::time)
        .field("shotsText", &ReviveTimer::shotsText)
        .method("OnTimerComplete", &ReviveTimer::OnTimerComplete);
    registry.add<FailMenuListener>()
        .field("MainObject", &FailMenuListener::MainObject)
        .method("RestartButtonClicked", &FailMenuListener::RestartButtonClicked)
        .method("HomeButtonClicked", &FailMenuListener::HomeButtonClicked)
        .method("ResumeButtonClicked", &FailMenuListener::ResumeButtonClicked)
        .method("SkipButtonClicked", &FailMenuListener::SkipButtonClicked);
    registry.add<SkipMenuListener>()
        .field("skipButton", &SkipMenuListener::skipButton)
        .field("restartButton", &SkipMenuListener::restartButton)
        .field("pauseButton", &SkipMenuListener::pauseButton)
        .field("shotImg", &SkipMenuListener::shotImg)
        .field("shopBtn", &SkipMenuListener::shopBtn)
        .method("RestartButtonClicked", &SkipMenuListener::RestartButtonClicked)
        .method("SkipButtonClicked", &SkipMenuListener::SkipButtonClicked)
        .method("ResumeButtonClicked", &SkipMenuListener::ResumeButtonClicked);
}

void registerCutscenes(engine::content::ComponentRegistry& registry) {
    registry.add<CutsceneManager>();
    registry.add<CutSceneActivePlayer>()
        .field("playableDirector", &CutSceneActivePlayer::playableDirector)
        .field("gamePlayers", &CutSceneActivePlayer::gamePlayers)
        .method("SkipToEnd", &CutSceneActivePlayer::SkipToEnd);
    registry.add<CutsceneHandler>()
        .field("isEndCutScene", &CutsceneHandler::isEndCutScene)
        .method("SkipCutScene", &CutsceneHandler::SkipCutScene);
}

}  // namespace

void registerFlowComponents(engine::content::ComponentRegistry& registry) {
    registerLevelScreens(registry);
    registerCutscenes(registry);
}
