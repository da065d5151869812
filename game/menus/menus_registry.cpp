/*
 * Registers the menu components with the content registry, together with the fields and methods
 * each one exposes. registerMenuComponents is the entry point and passes the same registry to
 * three helpers: one for the screens, one for the level list and one for the sound button.
 * LevelLock is described separately, by a record codec.
 */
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
#include "game/menus/locked_nudge.h"
#include "game/menus/main_menu_listerner.h"
#include "game/menus/menu_drawer.h"
#include "game/menus/menu_manager.h"
#include "game/menus/quit_game_handler.h"
#include "game/menus/loading_bar.h"
#include "game/menus/sounds_handler.h"
#include "game/menus/toast_menu_listener.h"

namespace engine::content {

// LevelLock is described as a record of three members, not as a component. C++ needs an explicit
// specialisation declared before the first use that would instantiate it, so keep it above the
// registration functions.
template <>
struct FieldCodec<LevelLock> : RecordFieldCodec<LevelLock> {
    static const RecordCodec<LevelLock>& codec() {
        // Built on the first call and reused afterwards, so callers share one codec.
        static const auto c = RecordCodec<LevelLock>()
                                  .member("LevelBtn", &LevelLock::LevelBtn)
                                  .member("LockImage", &LevelLock::LockImage)
                                  .member("SelectedImage", &LevelLock::SelectedImage);
        return c;
    }
};

}  // namespace engine::content

namespace {

// Run-time state is left out of these lists, such as LoadingAnimation's elapsed time; a new field
// meant for content has to be added to its chain.
void registerScreens(engine::content::ComponentRegistry& registry) {
    // isInstance defaults to false, and then Awake does not claim the instance and OnEnable, Start
    // and Update return early; the controller works only where this is set to true.
    registry.add<MenuManager>().MINIGOLF_FIELD(MenuManager, isInstance);
    registry.add<MainMenuListerner>()
        .MINIGOLF_METHOD(MainMenuListerner, PlayButtonClicked)
        .MINIGOLF_METHOD(MainMenuListerner, ShopButtonClicked)
        .MINIGOLF_METHOD(MainMenuListerner, LevelsButtonClicked)
        .MINIGOLF_METHOD(MainMenuListerner, FreeGiftButtonClicked);
    registry.add<HeaderMenuListener>()
        .MINIGOLF_FIELD(HeaderMenuListener, coinsText)
        .MINIGOLF_FIELD(HeaderMenuListener, settingsButton)
        .MINIGOLF_FIELD(HeaderMenuListener, backbButton)
        .MINIGOLF_FIELD(HeaderMenuListener, shopButton)
        .MINIGOLF_METHOD(HeaderMenuListener, UpdateHeader)
        .MINIGOLF_METHOD(HeaderMenuListener, SettingsButtonClicked)
        .MINIGOLF_METHOD(HeaderMenuListener, ProfileButtonClicked)
        .MINIGOLF_METHOD(HeaderMenuListener, CoinButtonClicked)
        .MINIGOLF_METHOD(HeaderMenuListener, BackButtonClicked);
    // No method is listed: scene requests reach this component through its static event, which it
    // joins in OnEnable.
    registry.add<LoadingMenuListener>()
        .MINIGOLF_FIELD(LoadingMenuListener, loadingDelay)
        .MINIGOLF_FIELD(LoadingMenuListener, loadingGameDelay);
    registry.add<LoadingAnimation>()
        .MINIGOLF_FIELD(LoadingAnimation, dots)
        .MINIGOLF_FIELD(LoadingAnimation, period)
        .MINIGOLF_FIELD(LoadingAnimation, swell);
    // Start also names LoadScene as a string in Invoke, so a rename must change that string too.
    registry.add<LoadSceneManager>()
        .MINIGOLF_FIELD(LoadSceneManager, delay)
        .MINIGOLF_FIELD(LoadSceneManager, sceneName)
        .MINIGOLF_METHOD(LoadSceneManager, LoadScene);
    // Both references are needed: Update leaves the bar as it is when either is missing.
    registry.add<LoadingBar>().MINIGOLF_FIELD(LoadingBar, loader).MINIGOLF_FIELD(LoadingBar, fill);
    registry.add<AlertMenuListener>()
        .MINIGOLF_FIELD(AlertMenuListener, headingText)
        .MINIGOLF_FIELD(AlertMenuListener, descriptionText)
        .MINIGOLF_FIELD(AlertMenuListener, mainObject)
        .MINIGOLF_METHOD(AlertMenuListener, OkButtonClicked);
    registry.add<ToastMenuListener>()
        .MINIGOLF_FIELD(ToastMenuListener, descriptionText)
        .MINIGOLF_FIELD(ToastMenuListener, mainObject)
        .MINIGOLF_FIELD(ToastMenuListener, toastTransform)
        .MINIGOLF_FIELD(ToastMenuListener, speedFactor)
        .MINIGOLF_FIELD(ToastMenuListener, delay)
        .MINIGOLF_METHOD(ToastMenuListener, OkButtonClicked);
    registry.add<QuitGameHandler>()
        .MINIGOLF_METHOD(QuitGameHandler, YesBtn)
        .MINIGOLF_METHOD(QuitGameHandler, NoBtnClick);
    registry.add<AssignCameratoCanvas>();
    // shouldOpen chooses where the first press goes: false moves the panel to endPos, true to
    // startPos, and each accepted press flips it. currentPos and timeOut belong to the running
    // move and are not listed.
    registry.add<MenuDrawer>()
        .MINIGOLF_FIELD(MenuDrawer, moveTransform)
        .MINIGOLF_FIELD(MenuDrawer, startPos)
        .MINIGOLF_FIELD(MenuDrawer, endPos)
        .MINIGOLF_FIELD(MenuDrawer, moveSpeed)
        .MINIGOLF_FIELD(MenuDrawer, shouldOpen)
        .MINIGOLF_METHOD(MenuDrawer, OpenCloseDrawer);
}

void registerLevelList(engine::content::ComponentRegistry& registry) {
    // Nudge starts no shake when lockImage is unset or inactive, or when seconds is 0 or less.
    registry.add<LockedNudge>()
        .MINIGOLF_FIELD(LockedNudge, lockImage)
        .MINIGOLF_FIELD(LockedNudge, seconds)
        .MINIGOLF_FIELD(LockedNudge, width)
        .MINIGOLF_FIELD(LockedNudge, beats)
        .MINIGOLF_METHOD(LockedNudge, Nudge);
    registry.add<LevelHandler>()
        .MINIGOLF_FIELD(LevelHandler, skyMat)
        .MINIGOLF_FIELD(LevelHandler, skymeshRenderer)
        .MINIGOLF_FIELD(LevelHandler, levels)
        .MINIGOLF_FIELD(LevelHandler, scroller)
        .MINIGOLF_METHOD(LevelHandler, LoadLevel)
        .MINIGOLF_METHOD(LevelHandler, LevelStatusUpdate)
        .MINIGOLF_METHOD(LevelHandler, GaveReward);
    registry.add<LevelsMenuListener>().MINIGOLF_METHOD(LevelsMenuListener, LoadLevel);
    // The references may be left unset, as Show skips missing texts and bars. currentLevel is
    // static and shared, so it is not listed as a field.
    registry.add<LevelsProgressHandler>()
        .MINIGOLF_FIELD(LevelsProgressHandler, curLevelTxt)
        .MINIGOLF_FIELD(LevelsProgressHandler, nextLvlTxt)
        .MINIGOLF_FIELD(LevelsProgressHandler, fillerBars);
}

void registerSound(engine::content::ComponentRegistry& registry) {
    registry.add<SoundsHandler>()
        .MINIGOLF_FIELD(SoundsHandler, soundOn)
        .MINIGOLF_FIELD(SoundsHandler, soundOff)
        .MINIGOLF_METHOD(SoundsHandler, SoundButtonClicked)
        .MINIGOLF_METHOD(SoundsHandler, UpdateSound);
}

}  // namespace

// A new menu component has to be added to one of these helpers to be registered through this call.
void registerMenuComponents(engine::content::ComponentRegistry& registry) {
    registerScreens(registry);
    registerLevelList(registry);
    registerSound(registry);
}
