#pragma once
// The menu scene's header bar: the coin balance, and the settings, profile, coin and back
// buttons. It follows every screen change through MenuManager::onUpdateheader.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_elements.h"

class HeaderMenuListener : public engine::Component {
    MINIGOLF_COMPONENT(HeaderMenuListener)
public:
    engine::Ref<engine::ui::Text> coinsText;
    engine::Ref<engine::GameObject> settingsButton;
    engine::Ref<engine::GameObject> backbButton;
    engine::Ref<engine::ui::Button> shopButton;
    // Raised before every back step; the shop screens drop their previews on it.
    static inline engine::Event<> OnBackButtonClicked;

    void OnEnable() override;
    void OnDisable() override;

    void UpdateHeader();
    void SettingsButtonClicked();
    void ProfileButtonClicked();
    void CoinButtonClicked();
    void BackButtonClicked();
};
