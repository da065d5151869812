/*
 * Shows or hides one figure object. While enabled, it listens to the menu manager's player
 * updates, and each update activates the figure whatever position state it carries. The first
 * component to wake becomes the world's instance; a later one destroys its own object.
 */
#include "game/menus/player_display_placeholder.h"

#include "engine/core/world.h"
#include "game/menus/menu_manager.h"

void PlayerDisplayPlaceholder::Awake() {
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
}

void PlayerDisplayPlaceholder::OnDestroy() {
    // A destroyed duplicate fails this check, so the surviving instance stays registered.
    if (instance == this) instance = nullptr;
}

void PlayerDisplayPlaceholder::OnEnable() { MenuManager::onUpdatePlayer.add(this, &PlayerDisplayPlaceholder::UpdatePlayer); }

void PlayerDisplayPlaceholder::OnDisable() {
    MenuManager::onUpdatePlayer.remove(this, &PlayerDisplayPlaceholder::UpdatePlayer);
}

void PlayerDisplayPlaceholder::UpdatePlayer(PlayerManager::PositionState /*state*/) {
    // One place for now: the menu and shop positions come with the figure's catalogue.
    if (auto* shown = figure.get()) shown->setActive(true);
}

void PlayerDisplayPlaceholder::DisablePlayer() {
    if (auto* shown = figure.get()) shown->setActive(false);
}
