#include "app/game_app.h"

#include "engine/core/log.h"
#include "engine/ui/ui_system.h"
#include "game/levels/game_constants.h"
#include "game/menus/menu_manager.h"
#include "game/registry.h"
#include "sdk/ads/ad_network.h"

namespace app {

GameApp::GameApp(const Options& options, engine::Clock& clock) : options_(options) {
    registerAllComponents(registry_);
    content_ = std::make_unique<engine::content::ContentLibrary>(options_.contentDir, registry_);
    world_ = std::make_unique<engine::World>(clock);
    world_->setTemplateProvider(content_.get());
    // Before any scene: presses reach the buttons through its hit-testing from the first frame.
    world_->system<engine::ui::UiSystem>();
    configureAdNetwork();
}

// The player's own file in the data folder, or --ads-config, over the shipped default.
void GameApp::configureAdNetwork() {
    std::filesystem::path file = options_.contentDir / "Settings" / "ads.json";
    std::error_code ec;
    if (!options_.adsConfig.empty()) file = options_.adsConfig;
    else if (options_.dataDir && std::filesystem::is_regular_file(*options_.dataDir / "ads.json", ec))
        file = *options_.dataDir / "ads.json";
    sdk::ads::SettingsParse parsed = sdk::ads::loadNetworkSettings(file.string());
    if (!parsed.error.empty())
        engine::log::error("Ad network settings: " + parsed.error + "; the built-in defaults are used");
    world_->system<sdk::ads::AdNetwork>().configure(parsed.settings);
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
