#pragma once
// The game as a whole: the component registry, the content, the save and the world, booted
// in the order they depend on each other and shut down with a final flush.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/files/folder_lock.h"
#include "engine/prefs/preference_store.h"
#include "sdk/cloud/analytics.h"
#include "sdk/cloud/analytics_uploader.h"
#include "sdk/cloud/remote_config.h"
#include "sdk/notify/local_notifications.h"

namespace app {

// The component registry and the checked templates of one content folder. Games that run one
// after another on one thread may share it (the bot starts a fresh game for every level):
// templates are immutable once checked, so every game after the first skips reading and
// checking the scenes and props it has in common with the earlier ones.
struct GameContent {
    explicit GameContent(const std::filesystem::path& contentDir);
    engine::content::ComponentRegistry registry;
    engine::content::ContentLibrary library;
};

class GameApp {
public:
    // Without shared content the game reads its own from options.contentDir.
    GameApp(const Options& options, engine::Clock& clock, std::shared_ptr<GameContent> content = nullptr);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Opens the save and loads the first scene; false with the reason logged. A data folder
    // another game is using is refused (startError() says so).
    bool start();
    const std::string& startError() const { return startError_; }
    // One frame of the game.
    void frame() { world_->tick(); }
    // Flushes the save; also done by the destructor.
    void shutdown();

    engine::World& world() { return *world_; }
    engine::content::ContentLibrary& content() { return content_->library; }
    engine::prefs::PreferenceStore& prefs() { return *prefs_; }
    sdk::cloud::RemoteConfigService* remoteConfig() { return remoteConfig_.get(); }
    sdk::notify::NotificationService* notifications() { return notifications_.get(); }
    // Null when no collector address is set (or the queue cannot be opened).
    sdk::cloud::AnalyticsQueue* analyticsQueue() { return analyticsQueue_.get(); }
    sdk::cloud::AnalyticsUploader* analyticsUploader() { return analyticsUploader_.get(); }
    const Options& options() const { return options_; }
    std::filesystem::path dataDir() const;

    // Handed to the save when start() opens it: told after each flush whether it was written.
    std::function<void(bool written)> saveFlushed;

private:
    bool openMenuOnArrival();
    void bringTheMenuController();
    void startNotifications();
    void configureAdNetwork();
    void startAnalyticsUpload();

    Options options_;
    std::string startError_;
    std::shared_ptr<GameContent> content_;
    std::unique_ptr<engine::files::FolderLock> saveLock_;  // before the save: released after it
    std::unique_ptr<engine::prefs::PreferenceStore> prefs_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<sdk::cloud::AnalyticsSink> analytics_;
    std::unique_ptr<sdk::cloud::AnalyticsQueue> analyticsQueue_;
    std::unique_ptr<sdk::cloud::AnalyticsUploader> analyticsUploader_;
    std::unique_ptr<sdk::cloud::AnalyticsSink> uploadingSink_;
    std::unique_ptr<sdk::cloud::RemoteConfigService> remoteConfig_;
    std::unique_ptr<sdk::notify::NotificationService> notifications_;
    bool shutDown_ = false;
};

}  // namespace app
