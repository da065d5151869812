#include "game/menus/menu_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/template_provider.h"
#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/ads/plugin_callbacks_manager.h"
#include "game/progress/game_constants.h"
#include "game/menus/alert_menu_listener.h"
#include "game/menus/shop_tab.h"
#include "game/menus/toast_menu_listener.h"
#include "game/services/notification_manager.h"
#include "game/services/rate_prompt.h"
#include "sdk/store/store.h"

namespace {

using S = MenuManager::MenuStates;

constexpr std::array<const char*, 16> kStateNames = {
    "MAINMENU", "SHOP", "SETTINGS", "LEVELS", "PAUSED", "GAMEEND", "LOADING", "SKIP",
    "QUIT",     "ALERT", "TOAST",   "RATEUS", "FAIL",  "REVIVE",  "Gift",    "GamePlayShop"};

std::string ScreenPath(S state) { return std::string("Menus/") + MenuManager::StateName(state); }

}  // namespace

const char* MenuManager::StateName(MenuStates state) {
    auto i = static_cast<std::size_t>(state);
    return i < kStateNames.size() ? kStateNames[i] : "";
}

std::optional<MenuManager::MenuStates> MenuManager::StateNamed(std::string_view name) {
    for (std::size_t i = 0; i < kStateNames.size(); ++i)
        if (name == kStateNames[i]) return static_cast<MenuStates>(i);
    return std::nullopt;
}

bool MenuManager::IsOverlay(MenuStates state) { return state == S::ALERT || state == S::TOAST || state == S::RATEUS; }

void MenuManager::Awake() {
    if (!isInstance) return;
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    world().keepAcrossScenes(gameObject());
}

void MenuManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MenuManager::OnEnable() {
    if (instance != this) return;
    world().sceneLoaded.add(this, &MenuManager::OnSceneLoaded);
    NotificationManager::OnNotificationOpenedAndroid.add(this, &MenuManager::ShowNotification);
    PluginCallbacksManager::onToastRequested.add(this, &MenuManager::ShowToast);
    PluginCallbacksManager::onRateMenuRequested.add(this, &MenuManager::ShowRateMenu);
    // The desktop and the page have no store review sheet: a thank-you takes its place.
    engine::Ref<MenuManager> self(this);
    sdk::store::Store::onReviewShown = [self] {
        if (auto* menus = self.get()) menus->ShowReviewPlaceholder();
    };
}

void MenuManager::OnDisable() {
    world().sceneLoaded.remove(this, &MenuManager::OnSceneLoaded);
    NotificationManager::OnNotificationOpenedAndroid.remove(this, &MenuManager::ShowNotification);
    PluginCallbacksManager::onToastRequested.remove(this, &MenuManager::ShowToast);
    PluginCallbacksManager::onRateMenuRequested.remove(this, &MenuManager::ShowRateMenu);
    if (instance == this) sdk::store::Store::onReviewShown = nullptr;
}

void MenuManager::ShowReviewPlaceholder() {
    AlertMenuListener::heading = "Thank you!";
    AlertMenuListener::description = "Your stars help other players find Minigolf.";
    LoadNextMenu(S::ALERT);
}

void MenuManager::ShowNotification(const sdk::notify::Received& data) {
    ShowToast(data.text.empty() ? data.title : data.title + "\n" + data.text);
}

void MenuManager::ShowToast(const std::string& text) {
    ToastMenuListener::description = text;
    LoadNextMenu(S::TOAST);
}

void MenuManager::Start() {
    if (instance != this) return;
    if (!GameConstants::isPlayedFirstTime()) {
        GameConstants::SetPlayedFirstTime();
        return;
    }
    // From the second launch on: the welcome-back notification, then the rating prompt.
    if (NotificationManager::instance)
        NotificationManager::instance->SendInGameNotification(NotificationManager::InGameNotification::Welcomeback);
    if (AdController* ads = AdController::instance) ads->PromptRateMenu(false);
}

void MenuManager::Update() {
    if (instance != this || !world().input().backPressed() || cur_Scene_Name != "MenuScene") return;
    // The loading screen is about to change scenes: a dialog opened now would vanish with it.
    if (currentState == S::LOADING) return;
    // The game is held while a full-screen ad covers it (until a rewarded one's outcome is
    // told): the ad takes the back key, as its own screen does on a phone, and the screen
    // under it, waiting for the reward, stays.
    if (world().time().held()) return;
    // Back on the quit dialog closes it, as its no button does; opening it again would make
    // the dialog its own previous state and the no button could never leave it.
    if (currentState == S::QUIT) {
        LoadPreviousMenu();
        return;
    }
    // Back on the rating prompt closes it, as its later button does: the quit dialog would
    // open under the prompt, out of the finger's reach.
    if (auto prompts = world().findObjectsOfType<NativeAndroidRateDialogListener>(); !prompts.empty()) {
        prompts.front()->laterBtnClicked();
        return;
    }
    LoadNextMenu(S::QUIT);
}

void MenuManager::OnSceneLoaded(const std::string& sceneName) {
    cur_Scene_Name = sceneName;
    // Pause, fail and the revive time-out go home with the game frozen; the menus and the
    // cutscenes must run again.
    if (sceneName == "MenuScene" || sceneName == "Cutscene") world().time().setTimeScale(1.0f);
    if (sceneName == "MenuScene") LoadNextMenu(currentState);
}

void MenuManager::LoadNextMenu(MenuStates state) {
    std::string path = ScreenPath(state);
    engine::TemplateProvider* content = world().templateProvider();
    if (!content || !content->templateExists(path)) {
        engine::log::error("No screen \"" + path + "\" to open; the menus stay on " + StateName(currentState));
        return;
    }
    if (IsOverlay(state)) {
        world().instantiate(path);
        return;
    }
    engine::GameObject* screen = world().instantiate(path);
    if (!screen) {
        engine::log::error("The screen \"" + path + "\" cannot open; the menus stay on " + StateName(currentState));
        return;
    }
    // The main menu is where every road back ends: the history starts again from it.
    if (state == S::MAINMENU) flowState.clear();
    if (std::find(flowState.begin(), flowState.end(), state) == flowState.end()) flowState.push_back(state);
    if (engine::GameObject* showing = currentSpawnedMenu.get()) world().destroy(*showing);
    currentSpawnedMenu = screen;
    previousState = currentState;
    currentState = state;
    onUpdateheader.raise();
    UpdatePlayerDisplay(state);
}

void MenuManager::UpdatePlayerDisplay(MenuStates state) {
    if (!onUpdatePlayer.hasListeners()) return;
    if (state == S::SHOP && ShopTab::currentShop == ShopTab::ShopType::Customization) {
        onUpdatePlayer.raise(PlayerPosition::Customization);
        return;
    }
    if (state == S::MAINMENU) {
        onUpdatePlayer.raise(PlayerPosition::Menu);
        return;
    }
    onHidePlayer.raise();
}

void MenuManager::LoadPreviousMenu() {
    MenuStates target = S::MAINMENU;
    if (engine::GameObject* showing = currentSpawnedMenu.get()) {
        world().destroy(*showing);
        currentSpawnedMenu.reset();
        std::erase(flowState, currentState);
        target = previousState;
        // One step back, to a menu screen of its own: never to the dialog or the loading
        // screen left behind, to a screen of a level, or to the screen being left (two
        // screens that were each other's previous one would swap for ever).
        bool menuScreen = target == S::SHOP || target == S::SETTINGS || target == S::LEVELS;
        if (!menuScreen || target == currentState) target = S::MAINMENU;
        if (flowState.size() <= 1 && target != S::MAINMENU) {
            previousState = S::MAINMENU;
            target = S::MAINMENU;
        }
    }
    LoadNextMenu(target);
    // The screen a back reached goes back to the main menu: two backs always get there.
    if (currentState == target) previousState = S::MAINMENU;
}
