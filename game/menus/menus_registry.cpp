#include "game/menus/menus_registry.h"

#include "engine/content/registry.h"
#include "game/menus/alert_menu_listener.h"
#include "game/menus/assign_camerato_canvas.h"
#include "game/menus/header_menu_listener.h"
#include "game/menus/level_handler.h"
#include "game/menus/levels_menu_listener.h"
#include "game/menus/levels_progress_handler.h"
#include "game/menus/load_scene_manager.h"
#include "game/menus/loading_animation.h"
#include "game/menus/loading_menu_listener.h"
#include "game/menus/main_menu_listerner.h"
#include "game/menus/menu_drawer.h"
#include "game/menus/menu_manager.h"
#include "game/menus/quit_game_handler.h"
#include "game/menus/loading_bar.h"
#include "game/menus/sounds_handler.h"
#include "game/menus/toast_menu_listener.h"

namespace engine::content {

template <>
struct FieldCodec<LevelLock> {
    static const RecordCodec<LevelLock>& codec() {
        static const auto c = RecordCodec<LevelLock>()
                                  .member("LevelBtn", &LevelLock::LevelBtn)
                                  .member("LockImage", &LevelLock::LockImage)
                                  .member("SelectedImage", &LevelLock::SelectedImage);
        return c;
    }
    static bool compile(nlohmann::json& v, CompileContext& ctx) { return codec().compile(v, ctx); }
    static void apply(LevelLock& out, const nlohmann::json& v, ApplyContext& ctx) { codec().apply(out, v, ctx); }
};

}  // namespace engine::content

namespace {

void registerScreens(engine::content::ComponentRegistry& registry) {
    registry.add<MenuManager>().field("isInstance", &MenuManager::isInstance);
    registry.add<MainMenuListerner>()
        .method("PlayButtonClicked", &MainMenuListerner::PlayButtonClicked)
        .method("ShopButtonClicked", &MainMenuListerner::ShopButtonClicked)
        .method("LevelsButtonClicked", &MainMenuListerner::LevelsButtonClicked)
        .method("FreeGiftButtonClicked", &MainMenuListerner::FreeGiftButtonClicked);
    registry.add<HeaderMenuListener>()
        .field("coinsText", &HeaderMenuListener::coinsText)
        .field("settingsButton", &HeaderMenuListener::settingsButton)
        .field("backbButton", &HeaderMenuListener::backbButton)
        .field("shopButton", &HeaderMenuListener::shopButton)
        .method("UpdateHeader", &HeaderMenuListener::UpdateHeader)
        .method("SettingsButtonClicked", &HeaderMenuListener::SettingsButtonClicked)
        .method("ProfileButtonClicked", &HeaderMenuListener::ProfileButtonClicked)
        .method("CoinButtonClicked", &HeaderMenuListener::CoinButtonClicked)
        .method("BackButtonClicked", &HeaderMenuListener::BackButtonClicked);
    registry.add<LoadingMenuListener>()
        .field("loadingDelay", &LoadingMenuListener::loadingDelay)
        .field("loadingGameDelay", &LoadingMenuListener::loadingGameDelay);
    registry.add<LoadingAnimation>()
        .field("dots", &LoadingAnimation::dots)
        .field("period", &LoadingAnimation::period)
        .field("swell", &LoadingAnimation::swell);
    registry.add<LoadSceneManager>()
        .field("delay", &LoadSceneManager::delay)
        .field("sceneName", &LoadSceneManager::sceneName)
        .method("LoadScene", &LoadSceneManager::LoadScene);
    registry.add<LoadingBar>().field("loader", &LoadingBar::loader).field("fill", &LoadingBar::fill);
    registry.add<AlertMenuListener>()
        .field("headingText", &AlertMenuListener::headingText)
        .field("descriptionText", &AlertMenuListener::descriptionText)
        .field("mainObject", &AlertMenuListener::mainObject)
        .method("OkButtonClicked", &AlertMenuListener::OkButtonClicked);
    registry.add<ToastMenuListener>()
        .field("descriptionText", &ToastMenuListener::descriptionText)
        .field("mainObject", &ToastMenuListener::mainObject)
        .field("toastTransform", &ToastMenuListener::toastTransform)
        .field("speedFactor", &ToastMenuListener::speedFactor)
        .field("delay", &ToastMenuListener::delay)
        .method("OkButtonClicked", &ToastMenuListener::OkButtonClicked);
    registry.add<QuitGameHandler>()
        .method("YesBtn", &QuitGameHandler::YesBtn)
        .method("NoBtnClick", &QuitGameHandler::NoBtnClick);
    registry.add<AssignCameratoCanvas>();
    registry.add<MenuDrawer>()
        .field("moveTransform", &MenuDrawer::moveTransform)
        .field("startPos", &MenuDrawer::startPos)
        .field("endPos", &MenuDrawer::endPos)
        .field("moveSpeed", &MenuDrawer::moveSpeed)
        .field("shouldOpen", &MenuDrawer::shouldOpen)
        .method("OpenCloseDrawer", &MenuDrawer::OpenCloseDrawer);
}

void registerLevelList(engine::content::ComponentRegistry& registry) {
    registry.add<LevelHandler>()
        .field("skyMat", &LevelHandler::skyMat)
        .field("skymeshRenderer", &LevelHandler::skymeshRenderer)
        .field("levels", &LevelHandler::levels)
        .field("scroller", &LevelHandler::scroller)
        .method("LoadLevel", &LevelHandler::LoadLevel)
        .method("LevelStatusUpdate", &LevelHandler::LevelStatusUpdate)
        .method("GaveReward", &LevelHandler::GaveReward);
    registry.add<LevelsMenuListener>().method("LoadLevel", &LevelsMenuListener::LoadLevel);
    registry.add<LevelsProgressHandler>()
        .field("curLevelTxt", &LevelsProgressHandler::curLevelTxt)
        .field("nextLvlTxt", &LevelsProgressHandler::nextLvlTxt)
        .field("fillerBars", &LevelsProgressHandler::fillerBars);
}

void registerSound(engine::content::ComponentRegistry& registry) {
    registry.add<SoundsHandler>()
        .field("soundOn", &SoundsHandler::soundOn)
        .field("soundOff", &SoundsHandler::soundOff)
        .method("SoundButtonClicked", &SoundsHandler::SoundButtonClicked)
        .method("UpdateSound", &SoundsHandler::UpdateSound);
}

}  // namespace

void registerMenuComponents(engine::content::ComponentRegistry& registry) {
    registerScreens(registry);
    registerLevelList(registry);
    registerSound(registry);
}
