#pragma once
// The one app-wide controller of menu screens: opens each state's screen ("Menus/" + the
// state's name), remembers where the player came from for the back step, and re-opens the
// current screen whenever the menu scene loads. Survives scene loads.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "sdk/notify/local_notifications.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"

// Where the menus ask the player figure (the economy's PlayerManager) to stand.
enum class PlayerPosition : std::int32_t { Menu = 0, Customization = 1 };

class MenuManager : public engine::Component {
    MINIGOLF_COMPONENT(MenuManager)
public:
    enum class MenuStates : std::int32_t {
        MAINMENU = 0, SHOP = 1, SETTINGS = 2, LEVELS = 3, PAUSED = 4, GAMEEND = 5, LOADING = 6, SKIP = 7,
        QUIT = 8, ALERT = 9, TOAST = 10, RATEUS = 11, FAIL = 12, REVIVE = 13, Gift = 14, GamePlayShop = 15
    };

    static inline engine::PerWorld<MenuManager*> instance{nullptr};

    MenuStates currentState = MenuStates::MAINMENU;
    MenuStates previousState = MenuStates::MAINMENU;
    static inline engine::Event<> onUpdateheader;  // after every full-screen transition
    std::vector<MenuStates> flowState;             // states visited, each once, in order
    engine::Ref<engine::GameObject> currentSpawnedMenu;
    // Asks the player display to place the figure; a screen without it raises onHidePlayer.
    static inline engine::Event<PlayerPosition> onUpdatePlayer;
    static inline engine::Event<> onHidePlayer;
    std::string cur_Scene_Name = "MenuScene";
    bool isInstance = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LoadNextMenu(MenuStates state);
    void LoadPreviousMenu();

    static const char* StateName(MenuStates state);
    static std::optional<MenuStates> StateNamed(std::string_view name);
    static bool IsOverlay(MenuStates state);

private:
    void OnSceneLoaded(const std::string& sceneName);
    // The ads' requests (PluginCallbacksManager): a toast, the rate-us screen.
    void ShowToast(const std::string& text);
    void ShowRateMenu() { LoadNextMenu(MenuStates::RATEUS); }
    // A delivered local notification is shown in the game as a toast.
    void ShowNotification(const sdk::notify::Received& data);
    void ShowReviewPlaceholder();
    void UpdatePlayerDisplay(MenuStates state);
};
