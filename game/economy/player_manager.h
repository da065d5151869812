#pragma once
// The menu scene's player display: the character figures, which one is selected, and where
// the selected one stands on the main menu and in the shop.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "game/menus/menu_manager.h"

class PlayerCustomization;

class PlayerManager : public engine::Component {
    MINIGOLF_COMPONENT(PlayerManager)
public:
    // Where the menus ask the player figure to stand (their MenuManager::onUpdatePlayer).
    using PositionState = PlayerPosition;

    struct Players {
        engine::Ref<engine::GameObject> player;  // the character figure
        engine::Ref<engine::GameObject> menuPosition;
        engine::Ref<engine::GameObject> shopPostion;

        void SetPlayerMenuPosition() const { MoveTo(menuPosition); }
        void SetPlayerShopPosition() const { MoveTo(shopPostion); }

    private:
        void MoveTo(const engine::Ref<engine::GameObject>& target) const {
            engine::GameObject* figure = player.get();
            engine::GameObject* spot = target.get();
            if (figure && spot) figure->transform().setPosition(spot->transform().position());
        }
    };

    std::vector<Players> GamePlayers;  // one per character
    static inline engine::PerWorld<PlayerManager*> instance{nullptr};
    // The selected character; kept by the world, so the cutscene and gameplay scenes still read it.
    static inline engine::PerWorld<int> currentPlayerIndex{0};

    const std::vector<Players>& _GamePlayers() const { return GamePlayers; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdatePlayer(PositionState state);
    void DisablePlayer() {
        if (const Players* shown = Selected())
            if (engine::GameObject* figure = shown->player.get()) figure->setActive(false);
    }
    // The selected character's entry, or null when the index lies past the list.
    const Players* Selected() const {
        if (currentPlayerIndex < 0 || currentPlayerIndex >= static_cast<int>(GamePlayers.size())) return nullptr;
        return &GamePlayers[static_cast<std::size_t>(currentPlayerIndex)];
    }
    // The catalogue on the selected figure, or null.
    PlayerCustomization* SelectedCustomization() const;
};
