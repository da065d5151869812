#pragma once
// Stands in for the player display of the customization catalogue: shows the menu scene's
// figure where the menus ask for it and hides it on every other screen.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/economy/player_manager.h"

class PlayerDisplayPlaceholder : public engine::Component {
    MINIGOLF_COMPONENT(PlayerDisplayPlaceholder)
public:
    static inline engine::PerWorld<PlayerDisplayPlaceholder*> instance{nullptr};

    engine::Ref<engine::GameObject> figure;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdatePlayer(PlayerManager::PositionState state);
    void DisablePlayer();
};
