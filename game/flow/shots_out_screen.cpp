/*
 * Chooses what follows the last shot: the fail screen when no rewarded ad is ready, otherwise the
 * revive offer, and tells the caller which one it opened.
 */
#include "game/flow/shots_out_screen.h"

#include "game/ads/ad_controller.h"
#include "game/menus/menu_manager.h"

ShotsOutScreen OpenShotsOutScreen() {
    MenuManager* menus = MenuManager::instance;
    if (!menus) return ShotsOutScreen::None;
    if (!AdController::RewardedAdReady()) {
        menus->LoadNextMenu(MenuManager::MenuStates::FAIL);
        return ShotsOutScreen::Fail;
    }
    menus->LoadNextMenu(MenuManager::MenuStates::REVIVE);
    return ShotsOutScreen::Revive;
}

bool ShotsOutScreenClosed() {
    MenuManager* menus = MenuManager::instance;
    return menus && !menus->currentSpawnedMenu.get();
}
