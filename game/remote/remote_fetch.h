#pragma once
// The one way the game reads remote configuration: fetch from the current world's service, then
// settle what the fetch brought (activate it on success). Each step reaches its caller only
// while the caller lives; the two components that read remote values both go through here.
#include <functional>

#include "engine/core/object.h"
#include "sdk/cloud/remote_config.h"

struct RemoteFetchOutcome {
    // The values are the active ones when this runs.
    std::function<void(const sdk::cloud::ValueList&)> activated;
    std::function<void(const sdk::cloud::FetchInfo&)> failed;
    std::function<void()> pending;
};

// Asks for a fetch that ignores the cache; `ended` hears how it ended. False, with nothing
// asked, when the world has no service.
bool StartRemoteFetch(const engine::Object& caller, std::function<void(sdk::cloud::TaskEnd)> ended);
// After `ended`: reads the fetch status and activates or reports it.
void SettleRemoteFetch(const engine::Object& caller, RemoteFetchOutcome outcome);

// Logs why a fetch failed (throttled, or an error).
void LogFetchFailure(const sdk::cloud::FetchInfo& info);
// The log line of how a fetch task ended.
const char* FetchEndText(sdk::cloud::TaskEnd end);
