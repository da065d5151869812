/*
 * Feeds remote configuration values into the level flow's entries and sends level analytics. Awake
 * binds each entry to its named receivers, and Start may begin a fetch. A fetch then runs through
 * FetchComplete, activation and OnRemoteDataFetched, which matches keys to entries;
 * StoreFetchedValue converts each value and raises the entry's event. When a fetch fails, the
 * entries keep the values they had.
 */
#include "game/remote/remote_services_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/remote/remote_fetch.h"
#include "sdk/cloud/analytics.h"

void RemoteServicesManager::AddReceiver(const std::string& name, NumberEvent::Listener listener) {
    // A second listener under the same name replaces the first. Managers that are already awake
    // keep the copy they bound.
    receivers_.value()[name] = std::move(listener);
}

void RemoteServicesManager::Awake() {
    // The flag comes from outside this class, and a component without it removes its whole object,
    // leaving `instance` untouched.
    if (!isInstance) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    for (auto& entry : remote_Data)
        for (const auto& receiver : entry.receivers) {
            const auto& receivers = receivers_.value();
            auto it = receivers.find(receiver);
            if (it == receivers.end()) {
                engine::log::error("Remote data \"" + entry.name + "\": no receiver \"" + receiver + "\"");
                // Skips just this name; the entry's other receivers are still bound.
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
    // A state outside the two known ones sends no event.
    if (!parameter) return;
    sdk::cloud::logCloudEvent("levels_new", {{parameter, levelno}});
}

void RemoteServicesManager::FetchRemoteConfig() { FetchDataAsync(); }

void RemoteServicesManager::FetchDataAsync() {
    // False means nothing was asked, so FetchComplete will not be called.
    if (!StartRemoteFetch(*this, [this](sdk::cloud::TaskEnd end) { FetchComplete(end); }))
        engine::log::error("No remote configuration service; the local level data stays active");
}

void RemoteServicesManager::FetchComplete(sdk::cloud::TaskEnd end) {
    engine::log::info(FetchEndText(end));
    // The branch taken depends on the service's own fetch status; `end` is only logged.
    SettleRemoteFetch(*this, {.activated = [this](const sdk::cloud::ValueList&) { OnRemoteDataFetched(); },
                              .failed =
                                  [](const sdk::cloud::FetchInfo& info) {
                                      engine::log::warning(
                                          "<color=red><b>Remote data fetch failed: the local JSON values stay "
                                          "active</b></color>");
                                      LogFetchFailure(info);
                                  },
                              .pending = nullptr});
}

void RemoteServicesManager::OnRemoteDataFetched() {
    auto* service = sdk::cloud::RemoteConfigService::Shared();
    if (!service) return;
    // Several keys can match one entry: "level" and "Sequence" both feed "levelSequence". Each
    // stored value raises the event, and the last one in the list's order remains.
    for (const auto& [key, value] : service->allValues())
        for (auto& entry : remote_Data)
            // An entry takes every key its name contains ("level" feeds "levelSequence"); an
            // empty key names nothing.
            if (!key.empty() && entry.name.find(key) != std::string::npos) StoreFetchedValue(entry, value);
    engine::log::info("<color=green><b>Custom remote data fetched</b></color>");
}

// Conversion comes before assignment, so a refused value leaves the entry unchanged and returns
// before its receivers are called.
void RemoteServicesManager::StoreFetchedValue(RemoteData& entry, const sdk::cloud::RemoteValue& value) {
    auto refuse = [&](const char* wanted) {
        // One bad value skips its entry only; the others still get theirs.
        engine::log::error("Remote data \"" + entry.name + "\": " + value.asString() + " is not " + wanted +
                           "; keeping " + "its current value");
    };
    switch (entry.type) {
        case DataType::NUMBER: {
            auto number = value.asDouble();
            // Empty both for a value that is not a number and for one truncateToInt32 turns down,
            // so one check refuses both.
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
    // Raised after the assignment because receivers get the entry itself and read the new value
    // from it. It also fires when the value equals the old one.
    entry.onFetched.Invoke(entry);
}
