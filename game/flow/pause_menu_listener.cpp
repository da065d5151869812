#include "game/flow/pause_menu_listener.h"

#include "engine/core/world.h"
#include "game/flow/gameplay_ui_manager.h"
#include "game/flow/leave_level.h"
#include "game/flow/skip_menu_listener.h"
#include "game/golf/golf_camera.h"
#include "game/sound/button_sound.h"

using Scene = LoadingMenuListener::SceneType;

// The gameplay scene sets the time scale back to 1 when it starts.
void PauseMenuListener::RestartButtonClicked() { LeaveLevel(world(), Scene::Gameplay); }

void PauseMenuListener::HomeButtonClicked() { LeaveLevel(world(), Scene::MainMenu); }

void PauseMenuListener::ResumeButtonClicked() {
    PlayButtonSound();
    DisableBanners(false);
    // Both are checked: the bar tells the HUD's controls exist, the HUD holds the objects.
    if (SkipMenuListener::instance && GameplayUIManager::instance) {
        engine::setActiveIfPresent(GameplayUIManager::instance->mainObj, true);
        engine::setActiveIfPresent(GameplayUIManager::instance->Ball, true);
        GolfCamera::isStop = true;
    }
    world().time().setTimeScale(1.0f);
    if (auto* root = MainObject.get()) world().destroy(*root);
}
