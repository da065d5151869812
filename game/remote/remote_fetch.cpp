/*
 * Runs a remote configuration fetch in two steps. StartRemoteFetch asks the service and reports
 * the task's end to the caller, who then calls SettleRemoteFetch to read the fetch status and
 * follow the success, failure or pending path. On success the values are activated first and
 * handed out from the activation callback. Callbacks given to the service are wrapped so that they
 * do nothing once the caller is gone.
 */
#include "game/remote/remote_fetch.h"

#include <memory>
#include <string>

#include "engine/core/log.h"

namespace {

// Runs `step` only while the caller lives.
template <class... A>
std::function<void(A...)> whileAlive(const engine::Object& caller, std::function<void(A...)> step) {
    // A weak pointer watches the caller without prolonging its life. Steps may capture the
    // caller's raw `this`, which would dangle if they ran after its destruction.
    std::weak_ptr<const void> life = caller.lifeToken();
    return [life, step = std::move(step)](A... args) {
        if (!life.expired() && step) step(args...);
    };
}

}  // namespace

const char* FetchEndText(sdk::cloud::TaskEnd end) {
    switch (end) {
        case sdk::cloud::TaskEnd::Cancelled: return "Fetch canceled.";
        case sdk::cloud::TaskEnd::Faulted: return "Fetch encountered an error.";
        case sdk::cloud::TaskEnd::Completed: break;
    }
    return "Fetch completed successfully!";
}

bool StartRemoteFetch(const engine::Object& caller, std::function<void(sdk::cloud::TaskEnd)> ended) {
    auto* service = sdk::cloud::RemoteConfigService::Shared();
    if (!service) return false;
    service->fetch(0.0, whileAlive(caller, std::move(ended)));
    return true;
}

void SettleRemoteFetch(const engine::Object& caller, RemoteFetchOutcome outcome) {
    auto* service = sdk::cloud::RemoteConfigService::Shared();
    if (!service) return;
    // A snapshot taken before activation; the lambda below copies it, so the logged fetch time
    // belongs to this fetch.
    sdk::cloud::FetchInfo info = service->info();
    switch (info.lastFetchStatus) {
        case sdk::cloud::LastFetchStatus::Success: {
            // The values are handed out once activation has made them the active ones.
            std::function<void(bool)> done = [info, activated = std::move(outcome.activated)](bool) {
                // Looked up again because activation reports through a callback, and the service
                // may no longer be there by then.
                auto* active = sdk::cloud::RemoteConfigService::Shared();
                if (!active) return;
                engine::log::info("Remote data loaded and ready (last fetch time " + std::to_string(info.fetchTime) + ").");
                if (activated) activated(active->allValues());
            };
            service->activate(whileAlive(caller, std::move(done)));
            break;
        }
        case sdk::cloud::LastFetchStatus::Failure:
            if (outcome.failed) outcome.failed(info);
            break;
        case sdk::cloud::LastFetchStatus::Pending:
            engine::log::info("Latest Fetch call still pending.");
            if (outcome.pending) outcome.pending();
            break;
    }
}

// Logs nothing for reasons other than these two.
void LogFetchFailure(const sdk::cloud::FetchInfo& info) {
    if (info.lastFetchFailureReason == sdk::cloud::FetchFailureReason::Throttled)
        engine::log::info("Fetch throttled until " + std::to_string(info.throttledEndTime));
    else if (info.lastFetchFailureReason == sdk::cloud::FetchFailureReason::Error)
        engine::log::info("Fetch failed for unknown reason");
}
