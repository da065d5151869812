/*
 * Keeps one player display per world and shows the selected character's figure where a menu asks
 * for it. OnEnable loads the stored selection before it subscribes to the menu events, so an
 * update raised through them finds the index in place. An update hides the other figures, then
 * shows and moves the selected one; an index outside the list changes nothing.
 */
#include "game/economy/player_manager.h"

#include "engine/core/world.h"
#include "game/ads/banner_handler.h"
#include "game/economy/player_customization.h"
#include "game/progress/game_constants.h"
#include "game/menus/menu_manager.h"

void PlayerManager::Awake() {
    // A second display destroys its own game object and leaves the first one registered.
    if (instance && instance != this) world().destroy(gameObject());
    else instance = this;
    BannerHandler::Disable(BannerBackgroundHandler::BannerType::Native);
}

void PlayerManager::OnDestroy() {
    // A duplicate on its way out must not clear the pointer to the display that stays.
    if (instance == this) instance = nullptr;
}

void PlayerManager::OnEnable() {
    currentPlayerIndex = GameConstants::GetSelectedPlayer();
    MenuManager::onUpdatePlayer.add(this, &PlayerManager::UpdatePlayer);
    MenuManager::onHidePlayer.add(this, &PlayerManager::DisablePlayer);
}

void PlayerManager::OnDisable() {
    MenuManager::onUpdatePlayer.remove(this, &PlayerManager::UpdatePlayer);
    MenuManager::onHidePlayer.remove(this, &PlayerManager::DisablePlayer);
}

void PlayerManager::UpdatePlayer(PositionState state) {
    const Players* shown = Selected();
    if (!shown) return;
    // The content carries every figure; only the selected one stands.
    for (const Players& other : GamePlayers)
        if (&other != shown)
            if (engine::GameObject* figure = other.player.get()) figure->setActive(false);
    if (engine::GameObject* figure = shown->player.get()) figure->setActive(true);
    if (state == PositionState::Customization) shown->SetPlayerShopPosition();
    else shown->SetPlayerMenuPosition();
}

PlayerCustomization* PlayerManager::SelectedCustomization() const {
    const Players* shown = Selected();
    engine::GameObject* figure = shown ? shown->player.get() : nullptr;
    return figure ? figure->getComponent<PlayerCustomization>() : nullptr;
}
