/*
 * Turns a scene request into a delayed scene load. RequestScene raises a static event, the enabled
 * loading screen hears it, and its coroutine waits DelayFor() seconds before loading the scene.
 */
#include "game/menus/loading_menu_listener.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/menus/menu_manager.h"

void LoadingMenuListener::OnEnable() { onLoadingComplete.add(this, &LoadingMenuListener::OnLoadingComplete); }

void LoadingMenuListener::OnDisable() {
    onLoadingComplete.remove(this, &LoadingMenuListener::OnLoadingComplete);
    // The native banner shown over the loading screen goes with it.
    if (AdController* ads = AdController::instance) ads->HideBannerAd(AdController::BannerAdTypes::NATIVE);
}

const char* LoadingMenuListener::SceneName(SceneType scene) {
    switch (scene) {
        case SceneType::Gameplay: return "Gameplay";
        case SceneType::CutScene: return "Cutscene";
        case SceneType::MainMenu: break;
    }
    return "MenuScene";
}

void LoadingMenuListener::RequestScene(engine::World& world, SceneType scene, const std::string& direct) {
    // With a listener `direct` is ignored and SceneName picks the scene; without one `direct`
    // loads at once, with no delay.
    if (onLoadingComplete.hasListeners()) onLoadingComplete.raise(scene);
    else world.loadScene(direct);
}

float LoadingMenuListener::DelayFor() const {
    if (!MenuManager::instance) {
        engine::log::warning("Loading without a menu controller: waiting the full delay");
        return loadingDelay;
    }
    // LoadNextMenu has already moved the state on to LOADING, so previousState is the screen
    // before it: GAMEEND waits 0.2 s by default, others 4 s.
    return MenuManager::instance->previousState == MenuManager::MenuStates::GAMEEND ? loadingGameDelay : loadingDelay;
}

void LoadingMenuListener::OnLoadingComplete(SceneType scene) { StartCoroutine(LoadAfterDelay(scene)); }

engine::Routine LoadingMenuListener::LoadAfterDelay(SceneType scene) {
    co_await engine::WaitForSecondsRealtime(DelayFor());
    world().loadScene(SceneName(scene));
}
