#include "game/remote/remote_services_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/cloud/analytics.h"

const char* FetchEndText(sdk::cloud::TaskEnd end) {
    switch (end) {
        case sdk::cloud::TaskEnd::Cancelled: return "Fetch canceled.";
        case sdk::cloud::TaskEnd::Faulted: return "Fetch encountered an error.";
        case sdk::cloud::TaskEnd::Completed: break;
    }
    return "Fetch completed successfully!";
}

std::map<std::string, NumberEvent::Listener>& RemoteServicesManager::Receivers() {
    static std::map<std::string, NumberEvent::Listener> receivers;
    return receivers;
}

void RemoteServicesManager::AddReceiver(const std::string& name, NumberEvent::Listener listener) {
    Receivers()[name] = std::move(listener);
}

void RemoteServicesManager::Awake() {
    if (!isInstance) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    for (auto& entry : remote_Data)
        for (const auto& receiver : entry.receivers) {
            auto it = Receivers().find(receiver);
            if (it == Receivers().end()) {
                engine::log::error("Remote data \"" + entry.name + "\": no receiver \"" + receiver + "\"");
                continue;
            }
            entry.onFetched.AddListener(it->second);
        }
}

void RemoteServicesManager::Start() {
    if (fetchOnStart) FetchRemoteConfig();
}

void RemoteServicesManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RemoteServicesManager::SendLevelAnalytics(LevelAnalyticsState levelState, const std::string& levelno) {
    const char* parameter = levelState == LevelAnalyticsState::Started     ? "started"
                            : levelState == LevelAnalyticsState::Completed ? "completed"
                                                                           : nullptr;
    if (!parameter) return;
    sdk::cloud::logCloudEvent("levels_new", {{parameter, levelno}});
}

void RemoteServicesManager::FetchRemoteConfig() { FetchDataAsync(); }

void RemoteServicesManager::FetchDataAsync() {
    auto* service = sdk::cloud::RemoteConfigService::Shared();
    if (!service) {
        engine::log::error("No remote configuration service; the local level data stays active");
        return;
    }
    engine::Ref<RemoteServicesManager> self(this);
    service->fetch(0.0, [self](sdk::cloud::TaskEnd end) {
        if (auto* manager = self.get()) manager->FetchComplete(end);
    });
}

void RemoteServicesManager::FetchComplete(sdk::cloud::TaskEnd end) {
    engine::log::info(FetchEndText(end));
    auto* service = sdk::cloud::RemoteConfigService::Shared();
    if (!service) return;
    sdk::cloud::FetchInfo info = service->info();
    switch (info.lastFetchStatus) {
        case sdk::cloud::LastFetchStatus::Success: {
            engine::Ref<RemoteServicesManager> self(this);
            // The values are handed out once activation has made them the active ones.
            service->activate([self, info](bool) {
                engine::log::info("Remote data loaded and ready (last fetch time " + std::to_string(info.fetchTime) + ").");
                if (auto* manager = self.get()) manager->OnRemoteDataFetched();
            });
            break;
        }
        case sdk::cloud::LastFetchStatus::Failure:
            engine::log::warning("<color=red><b>Remote data fetch failed: the local JSON values stay active</b></color>");
            if (info.lastFetchFailureReason == sdk::cloud::FetchFailureReason::Throttled)
                engine::log::info("Fetch throttled until " + std::to_string(info.throttledEndTime));
            else if (info.lastFetchFailureReason == sdk::cloud::FetchFailureReason::Error)
                engine::log::info("Fetch failed for unknown reason");
            break;
        case sdk::cloud::LastFetchStatus::Pending: engine::log::info("Latest Fetch call still pending."); break;
    }
}

void RemoteServicesManager::OnRemoteDataFetched() {
    auto* service = sdk::cloud::RemoteConfigService::Shared();
    if (!service) return;
    for (const auto& [key, value] : service->allValues())
        for (auto& entry : remote_Data)
            // An entry takes every key its name contains ("level" feeds "levelSequence"); an
            // empty key names nothing.
            if (!key.empty() && entry.name.find(key) != std::string::npos) StoreFetchedValue(entry, value);
    engine::log::info("<color=green><b>Custom remote data fetched</b></color>");
}

void RemoteServicesManager::StoreFetchedValue(RemoteData& entry, const sdk::cloud::RemoteValue& value) {
    auto refuse = [&](const char* wanted) {
        // One bad value skips its entry only; the others still get theirs.
        engine::log::error("Remote data \"" + entry.name + "\": " + value.asString() + " is not " + wanted +
                           "; keeping " + "its current value");
    };
    switch (entry.type) {
        case DataType::NUMBER: {
            auto number = value.asDouble();
            auto whole = number ? sdk::cloud::truncateToInt32(*number) : std::nullopt;
            if (!whole) return refuse("a 32-bit integer");
            entry.DefaultValue_Number = *whole;
            break;
        }
        case DataType::STRING: entry.DefaultValue_String = value.asString(); break;
        case DataType::BOOLEAN: {
            auto flag = value.asBool();
            if (!flag) return refuse("a boolean");
            entry.DefaultValue_Boolean = *flag;
            break;
        }
        case DataType::JSON: entry.DefaultValue_Json = value.asString(); break;
    }
    entry.onFetched.Invoke(entry);
}
