/*
 * Keeps the header bar in step with the menu state and turns its buttons into screen changes.
 * UpdateHeader derives everything it shows from the coin balance and MenuManager's current state,
 * so it can be called at any time. The click handlers ask MenuManager for the next screen and do
 * nothing further when there is no manager.
 */
#include "game/menus/header_menu_listener.h"

#include <string>

#include "game/ads/ad_controller.h"
#include "game/progress/game_constants.h"
#include "game/menus/menu_manager.h"
#include "game/menus/shop_tab.h"
#include "game/sound/button_sound.h"

using S = MenuManager::MenuStates;

// Added and removed in pairs, so a disabled header gets no calls.
void HeaderMenuListener::OnEnable() { MenuManager::onUpdateheader.add(this, &HeaderMenuListener::UpdateHeader); }

void HeaderMenuListener::OnDisable() { MenuManager::onUpdateheader.remove(this, &HeaderMenuListener::UpdateHeader); }

void HeaderMenuListener::UpdateHeader() {
    if (auto* text = coinsText.get()) text->text = std::to_string(GameConstants::GetCoins());
    MenuManager* menus = MenuManager::instance;
    // Disabled on the shop and settings screens; with no manager it stays usable.
    if (auto* shop = shopButton.get())
        shop->interactable = !(menus && (menus->currentState == S::SHOP || menus->currentState == S::SETTINGS));
    // A missing manager counts as the main menu, which shows the settings button and hides the
    // back button.
    bool onMainMenu = !menus || menus->currentState == S::MAINMENU;
    if (auto* settings = settingsButton.get()) settings->setActive(onMainMenu);
    if (auto* back = backbButton.get()) back->setActive(!onMainMenu);
}

void HeaderMenuListener::SettingsButtonClicked() {
    AdController::Show(AdController::AdType::STATIC);
    PlayButtonSound();
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(S::SETTINGS);
}

void HeaderMenuListener::ProfileButtonClicked() {
    PlayButtonSound();
    // The tab is chosen before the screen change, so the shop opens with it already set.
    ShopTab::currentShop = ShopTab::ShopType::Customization;
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(S::SHOP);
}

void HeaderMenuListener::CoinButtonClicked() {
    PlayButtonSound();
    ShopTab::currentShop = ShopTab::ShopType::Coins;
    if (MenuManager::instance) MenuManager::instance->LoadNextMenu(S::SHOP);
}

void HeaderMenuListener::BackButtonClicked() {
    PlayButtonSound();
    OnBackButtonClicked.raise();
    MenuManager* menus = MenuManager::instance;
    if (!menus) return;
    // The level list goes to the main menu by name, whatever screen came before it; other screens
    // step back to the previous one.
    if (menus->currentState == S::LEVELS) menus->LoadNextMenu(S::MAINMENU);
    else menus->LoadPreviousMenu();
}
