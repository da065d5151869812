/*
 * Keeps remote values in three layers and moves them from the source to the game. A fetch reads on
 * a worker thread and posts its result to the dispatcher, where finishFetch() fills the fetched
 * layer and answers the waiting callers. Those values show in allValues() only after activate()
 * copies them over the active layer. The layers have no lock: the worker touches only the source
 * and the dispatcher.
 */
#include "sdk/cloud/remote_config.h"

#include "engine/core/log.h"
#include "engine/core/per_world.h"

namespace sdk::cloud {

namespace {
engine::PerWorld<RemoteConfigService*> shared{nullptr};
}

void RemoteConfigService::Use(RemoteConfigService* service) { shared = service; }
RemoteConfigService* RemoteConfigService::Shared() { return shared; }

RemoteConfigService::RemoteConfigService(engine::MainThreadDispatcher& dispatcher,
                                         std::unique_ptr<RemoteConfigSource> source, std::function<double()> now)
    : dispatcher_(dispatcher), source_(std::move(source)), now_(std::move(now)) {}

RemoteConfigService::~RemoteConfigService() {
    *alive_ = false;
    // Cancelling has to come before the join, which would otherwise last as long as the read; the
    // join keeps the source alive until the worker is done with it.
    source_->cancel();  // a transfer in flight is dropped, not waited for
    joinWorker();
    // Leaves the binding alone if another service has been bound since.
    if (shared == this) shared = nullptr;
}

void RemoteConfigService::joinWorker() {
    if (worker_.joinable()) worker_.join();
}

void RemoteConfigService::setDefaults(const std::map<std::string, RemoteValue>& defaults) { defaults_ = defaults; }

void RemoteConfigService::fetch(double cacheExpirationSeconds, std::function<void(TaskEnd)> done) {
    waiting_.push_back(std::move(done));
    if (inFlight_) return;  // one read at a time; every caller hears its end
    inFlight_ = true;
    std::weak_ptr<bool> alive = alive_;
    // Fetched at 100 with an expiration of 60, the values are fresh at 130 but read again at 160.
    bool fresh = hasFetched_ && now_() - info_.fetchTime < cacheExpirationSeconds;
    if (fresh) {
        dispatcher_.post([this, alive] {
            if (auto a = alive.lock(); a && *a) finishFetch({SourceResult::Kind::NothingNew, {}, {}});
        });
        return;
    }
    // The earlier worker has already posted its result, so this is short; assigning over a thread
    // that is still joinable would end the program.
    joinWorker();
    RemoteConfigSource* source = source_.get();
    engine::MainThreadDispatcher* dispatcher = &dispatcher_;
    worker_ = std::thread([this, source, dispatcher, alive] {
        SourceResult result = source->read();
        dispatcher->post([this, alive, result = std::move(result)]() mutable {
            if (auto a = alive.lock(); a && *a) finishFetch(std::move(result));
        });
    });
}

void RemoteConfigService::finishFetch(SourceResult result) {
    inFlight_ = false;
    switch (result.kind) {
        case SourceResult::Kind::Failed:
            engine::log::error("Remote config fetch failed: " + result.error + "; the previous values stay");
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
            info_.lastError = result.error;
            break;
        case SourceResult::Kind::Document:
            // The document replaces the whole layer, so a key it no longer holds is gone rather
            // than kept from the last fetch.
            fetched_.clear();
            for (auto& [key, value] : result.document.items()) fetched_[key] = RemoteValue(value);
            fetchedPending_ = true;
            [[fallthrough]];
        case SourceResult::Kind::NothingNew:
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.lastError.clear();
            info_.fetchTime = now_();
            hasFetched_ = true;
            break;
    }
    // Moved out first, so a callback that calls fetch() joins a new list instead of growing the
    // one being walked.
    auto callbacks = std::move(waiting_);
    waiting_.clear();
    for (auto& callback : callbacks)
        if (callback) callback(TaskEnd::Completed);
}

void RemoteConfigService::activate(std::function<void(bool)> done) {
    // The layer switches at once and only the answer waits. A second call with no new document
    // between answers false.
    bool changed = fetchedPending_;
    if (changed) {
        active_ = fetched_;
        fetchedPending_ = false;
    }
    // Like the fetch, the answer comes in a later drain, never inside the caller.
    std::weak_ptr<bool> alive = alive_;
    dispatcher_.post([alive, changed, done = std::move(done)] {
        if (auto a = alive.lock(); a && *a && done) done(changed);
    });
}

ValueList RemoteConfigService::allValues() const {
    std::map<std::string, RemoteValue> merged = defaults_;
    for (const auto& [key, value] : active_) merged[key] = value;
    return {merged.begin(), merged.end()};
}

}  // namespace sdk::cloud
