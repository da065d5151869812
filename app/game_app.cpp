#include "app/game_app.h"

#include "engine/core/log.h"
#include "engine/ui/ui_system.h"
#include "game/economy/shop_menu_listener.h"
#include "game/levels/game_constants.h"
#include "game/menus/menu_manager.h"
#include "game/registry.h"

namespace app {

GameApp::GameApp(const Options& options, engine::Clock& clock) : options_(options) {
    registerAllComponents(registry_);
    content_ = std::make_unique<engine::content::ContentLibrary>(options_.contentDir, registry_);
    world_ = std::make_unique<engine::World>(clock);
    world_->setTemplateProvider(content_.get());
    // Before any scene: presses reach the buttons through its hit-testing from the first frame.
    world_->system<engine::ui::UiSystem>();
}

GameApp::~GameApp() {
    shutdown();
    // Components may still read the store while the world tears down.
    world_.reset();
    GameConstants::UseStore(nullptr);
}

std::filesystem::path GameApp::dataDir() const {
    return options_.dataDir ? *options_.dataDir : engine::prefs::PreferenceStore::defaultDataDir();
}

bool GameApp::start() {
    prefs_ = options_.ephemeralSave ? std::make_unique<engine::prefs::PreferenceStore>()
                                    : std::make_unique<engine::prefs::PreferenceStore>(dataDir() / "prefs.db");
    GameConstants::UseStore(prefs_.get());
    if (options_.levelToPlay) GameConstants::SetLevelToPlay(*options_.levelToPlay);
    if (!options_.startMenu.empty() && !openMenuOnArrival()) return false;
    if (!world_->loadSceneNow(options_.startScene)) {
        engine::log::error("The game cannot start: scene \"" + options_.startScene + "\" did not load");
        return false;
    }
    return true;
}

bool GameApp::openMenuOnArrival() {
    auto state = MenuManager::StateNamed(options_.startMenu);
    if (!state) {
        engine::log::error("--menu: no menu state \"" + options_.startMenu + "\"");
        return false;
    }
    ShopMenuListener::currentShop = options_.shopTab == "Customization" ? ShopMenuListener::ShopType::Customization
                                                                        : ShopMenuListener::ShopType::Coins;
    // A frame after the menu scene has loaded, so the controller has opened its own screen first.
    world_->sceneLoaded.add(this, [this, state = *state](const std::string& scene) {
        if (scene != "MenuScene") return;
        world_->sceneLoaded.remove(this);
        world_->dispatcher().post([state] {
            if (MenuManager::instance) MenuManager::instance->LoadNextMenu(state);
        });
    });
    return true;
}

void GameApp::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    if (prefs_) prefs_->flush();
}

}  // namespace app
