#pragma once
// The remote-configuration service: defaults, a fetched layer and an active layer. Fetching
// reads the source on a worker thread; every result is handed back through the main-thread
// dispatcher, so callbacks run on the main thread like the rest of the game.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/dispatcher.h"
#include "sdk/cloud/remote_config_source.h"
#include "sdk/cloud/remote_value.h"

namespace sdk::cloud {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
// How a fetch task ended.
enum class TaskEnd { Cancelled, Faulted, Completed };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    double throttledEndTime = 0.0;  // seconds of the service clock
    double fetchTime = 0.0;         // seconds of the service clock of the last good fetch
    std::string lastError;          // why the last fetch failed
};

using ValueList = std::vector<std::pair<std::string, RemoteValue>>;

class RemoteConfigService {
public:
    // `now` gives the seconds the cache expiration counts in (the game's real time).
    RemoteConfigService(engine::MainThreadDispatcher& dispatcher, std::unique_ptr<RemoteConfigSource> source,
                        std::function<double()> now);
    ~RemoteConfigService();  // cancels a fetch in flight and drops its result
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // The service of the current world: the app binds its own, tests theirs. Null when none
    // is bound; the binding ends with the world.
    static void Use(RemoteConfigService* service);
    static RemoteConfigService* Shared();

    void setDefaults(const std::map<std::string, RemoteValue>& defaults);
    // Reads the source unless the last good fetch is younger than the expiration (seconds).
    // `done` runs on the main thread. A source that cannot be read or parsed ends Completed
    // with the fetch status Failure and the reason logged; the layers stay as they were.
    void fetch(double cacheExpirationSeconds, std::function<void(TaskEnd)> done);
    FetchInfo info() const { return info_; }
    // Makes the fetched values the active ones; `done(true)` when anything was fetched.
    void activate(std::function<void(bool)> done);
    // The active configuration over the defaults, by key.
    ValueList allValues() const;
    bool fetchInFlight() const { return inFlight_; }

private:
    void finishFetch(SourceResult result);
    void joinWorker();

    engine::MainThreadDispatcher& dispatcher_;
    std::unique_ptr<RemoteConfigSource> source_;
    std::function<double()> now_;
    std::map<std::string, RemoteValue> defaults_;
    std::map<std::string, RemoteValue> fetched_;
    std::map<std::string, RemoteValue> active_;
    bool fetchedPending_ = false;  // fetched values not activated yet
    bool hasFetched_ = false;
    FetchInfo info_;
    bool inFlight_ = false;
    std::vector<std::function<void(TaskEnd)>> waiting_;
    std::thread worker_;
    // Posted work checks it, so a result arriving after the service is gone is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sdk::cloud
