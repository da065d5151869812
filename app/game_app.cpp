#include "app/game_app.h"

#include <ctime>

#include "engine/core/log.h"
#include "engine/ui/ui_system.h"
#include "game/economy/shop_menu_listener.h"
#include "game/progress/game_constants.h"
#include "game/menus/menu_manager.h"
#include "game/registry.h"
#include "sdk/notify/desktop_notifier.h"
#include "sdk/ads/ad_network.h"

namespace app {

namespace {

// The registry filled before the library that reads templates through it is made.
const engine::content::ComponentRegistry& withGameComponents(engine::content::ComponentRegistry& registry) {
    registerAllComponents(registry);
    return registry;
}

}  // namespace

GameContent::GameContent(const std::filesystem::path& contentDir)
    : library(contentDir, withGameComponents(registry)) {}

GameApp::GameApp(const Options& options, engine::Clock& clock, std::shared_ptr<GameContent> content)
    : options_(options), content_(content ? std::move(content) : std::make_shared<GameContent>(options_.contentDir)) {
    world_ = std::make_unique<engine::World>(clock);
    world_->setTemplateProvider(&content_->library);
    // Before any scene: presses reach the buttons through its hit-testing from the first frame.
    world_->system<engine::ui::UiSystem>();
    {
        engine::World::Scope scope(*world_);
        prepareGameWorld();
    }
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
    {
        // A fetch in flight ends (and its result is dropped) before the world's dispatcher goes.
        engine::World::Scope scope(*world_);
        sdk::cloud::RemoteConfigService::Use(nullptr);
        remoteConfig_.reset();
    }
    // Components may still read the store, and send analytics, while the world tears down: the
    // bindings of the save, the analytics sink and the notifications end with it.
    world_.reset();
    // Stops at once: a batch in flight stays queued for the next run.
    uploadingSink_.reset();
    analyticsUploader_.reset();
    analyticsQueue_.reset();
}

std::filesystem::path GameApp::dataDir() const {
    return options_.dataDir ? *options_.dataDir : engine::prefs::PreferenceStore::defaultDataDir();
}

bool GameApp::start() {
    engine::World::Scope scope(*world_);  // the save belongs to this game's world
    // A second game on the same save would overwrite what this one earns: it does not start.
    if (!options_.ephemeralSave) {
        std::string error;
        saveLock_ = engine::files::FolderLock::acquire(dataDir(), error);
        if (!saveLock_) {
            startError_ = "The game cannot start: " + error;
            engine::log::error(startError_);
            return false;
        }
    }
    prefs_ = options_.ephemeralSave ? std::make_unique<engine::prefs::PreferenceStore>()
                                    : std::make_unique<engine::prefs::PreferenceStore>(dataDir() / "prefs.db");
    prefs_->flushed = saveFlushed;
    GameConstants::UseStore(prefs_.get());
    // A game that keeps no save (the bot, --level without --data-dir) writes no analytics file.
    if (!options_.ephemeralSave) analytics_ = std::make_unique<sdk::cloud::JsonLinesSink>(dataDir() / "analytics.jsonl");
    sdk::cloud::useAnalyticsSink(analytics_.get());
    if (analytics_) startAnalyticsUpload();
    // Without a data folder of its own such a game leaves the player's folder alone (not even created).
    auto source = options_.ephemeralSave && !options_.dataDir && options_.remoteConfigUrl.empty()
                      ? std::make_unique<sdk::cloud::FixedSource>(sdk::cloud::SourceResult{})
                      : sdk::cloud::makeSource(options_.remoteConfigUrl, dataDir(),
                                               std::chrono::milliseconds(options_.remoteConfigTimeoutMs));
    remoteConfig_ = std::make_unique<sdk::cloud::RemoteConfigService>(
        world_->dispatcher(), std::move(source), [this] { return world_->time().realtimeSinceStartup(); });
    sdk::cloud::RemoteConfigService::Use(remoteConfig_.get());
    startNotifications();
    if (options_.levelToPlay) GameConstants::SetLevelToPlay(*options_.levelToPlay);
    if (!options_.startMenu.empty() && !openMenuOnArrival()) return false;
    if (options_.menusInLevel) bringTheMenuController();
    if (!world_->loadSceneNow(options_.startScene)) {
        engine::log::error("The game cannot start: scene \"" + options_.startScene + "\" did not load");
        return false;
    }
    return true;
}

// With a collector address (--analytics-url, else the data folder's analytics-upload.json) the
// events are queued beside the save too, and uploaded from there.
void GameApp::startAnalyticsUpload() {
    std::string error;
    sdk::cloud::UploadSettings settings = sdk::cloud::readUploadSettings(dataDir() / "analytics-upload.json", error);
    if (!error.empty()) engine::log::error("Analytics upload settings: " + error + "; none of its values are used");
    if (!options_.analyticsUrl.empty()) settings.url = options_.analyticsUrl;
    if (settings.url.empty()) return;
#ifdef __EMSCRIPTEN__
    engine::log::warning("Analytics upload is not available in the browser build");
#else
    analyticsQueue_ = sdk::cloud::AnalyticsQueue::open(dataDir() / "analytics-queue.db", settings.queueCap);
    if (!analyticsQueue_) return;
    analyticsUploader_ = std::make_unique<sdk::cloud::AnalyticsUploader>(*analyticsQueue_, std::move(settings));
    uploadingSink_ = std::make_unique<sdk::cloud::QueueingSink>(*analyticsQueue_, *analyticsUploader_, *analytics_);
    sdk::cloud::useAnalyticsSink(uploadingSink_.get());
#endif
}

void GameApp::startNotifications() {
    // The schedule is kept beside the save; a game without a save keeps it in memory.
    auto file = options_.ephemeralSave ? std::filesystem::path() : dataDir() / "notifications.json";
    notifications_ = std::make_unique<sdk::notify::NotificationService>(
        // Wall time at launch moved on by the game's real-time clock: reminders keep their
        // dates across runs, and a headless run on the virtual clock still sees them come due.
        file, [this, launch = static_cast<std::int64_t>(std::time(nullptr))] {
            return launch + static_cast<std::int64_t>(world_->time().realtimeSinceStartup());
        },
        static_cast<sdk::notify::PermissionStatus>(options_.notificationPermission));
    // Only a game on the player's screen reaches the desktop; headless runs stay quiet.
    if (!options_.headless && !options_.autoplay)
        if (std::string program = sdk::notify::findNotifySend(); !program.empty())
            notifications_->AddPresenter([program](const sdk::notify::Received& r) {
                if (!sdk::notify::showOnDesktop(program, r.title, r.text))
                    engine::log::warning("Desktop notification could not be shown: " + program + " did not start");
            });
    sdk::notify::NotificationService::Use(notifications_.get());
}

// The controller the menu scene carries, made here for a level started without it; it
// survives the scene load like the menu scene's own, which then steps aside for it.
void GameApp::bringTheMenuController() {
    auto controller = std::make_unique<MenuManager>();
    controller->isInstance = true;
    world_->createObject("Menu Manager").attach(std::move(controller));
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
    // The destructor calls this again after an explicit shutdown; the flag turns the repeat into
    // nothing.
    if (shutDown_) return;
    shutDown_ = true;
    if (prefs_) prefs_->flush();
}

}  // namespace app
