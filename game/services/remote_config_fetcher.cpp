/*
 * Copies remote values into typed variables and into the preference store. Start waits, checks
 * that the service exists, installs defaults and starts the fetch; FetchComplete reports how the
 * fetch ended and leaves activation to SettleRemoteFetch, whose callbacks lead to
 * FetchKeysFromRemote or to onDataFetchedFailed. Setting hasPluginRemoteConfig switches that chain
 * off, and values are then accepted through RemoteConfigSuccess instead. Since copied values are
 * also stored under the variable's name, updateDataFromPref can load them back without a fetch.
 */
#include "game/services/remote_config_fetcher.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/progress/game_constants.h"
#include "game/remote/remote_fetch.h"
#include "sdk/cloud/analytics.h"

void RemoteConfigFetcher::Awake() { Instance = this; }

void RemoteConfigFetcher::OnDestroy() {
    // Clears the slot only if another fetcher has not taken it over in its Awake.
    if (Instance == this) Instance = nullptr;
}

void RemoteConfigFetcher::Start() { StartCoroutine(WaitThenCheckService()); }

engine::Routine RemoteConfigFetcher::WaitThenCheckService() {
    co_await engine::WaitForSecondsRealtime(initialWaitForWait);
    // Read after the wait, so a flag set during the delay still stops the start-up fetch.
    if (hasPluginRemoteConfig) co_return;
    // The stand-in service is ready as soon as the app has bound it.
    dependencyStatus = sdk::cloud::RemoteConfigService::Shared() ? 0 : kStatusUnavailableOther;
    if (dependencyStatus != 0) {
        engine::log::error("Could not resolve all remote config dependencies: UnavailableOther");
        co_return;
    }
    InitializeRemoteConfig();
}

void RemoteConfigFetcher::InitializeRemoteConfig() {
    // The public steps of the chain test the flag again because they can be called directly, not
    // just from the one before.
    if (hasPluginRemoteConfig) return;
    auto* service = sdk::cloud::RemoteConfigService::Shared();
    if (!service) return;
    service->setDefaults({{"config_test_string", sdk::cloud::RemoteValue("default local string")},
                          {"config_test_int", sdk::cloud::RemoteValue(1)},
                          {"config_test_float", sdk::cloud::RemoteValue(1.0)},
                          {"config_test_bool", sdk::cloud::RemoteValue(false)}});
    FetchRemoteConfig();
}

void RemoteConfigFetcher::FetchRemoteConfig() {
    if (hasPluginRemoteConfig) return;
    FetchDataAsync();
}

void RemoteConfigFetcher::FetchDataAsync() {
    if (hasPluginRemoteConfig) return;
    // If the fetch cannot start, this method just logs it and raises neither the complete nor the
    // failed event, so listeners should not count on one of them arriving.
    if (!StartRemoteFetch(*this, [this](sdk::cloud::TaskEnd end) { FetchComplete(end); }))
        engine::log::error("No remote configuration service");
}

void RemoteConfigFetcher::FetchComplete(sdk::cloud::TaskEnd end) {
    // The flag may have been set while the fetch was under way; its result is then dropped without
    // an event.
    if (hasPluginRemoteConfig) return;
    // An end that is neither Cancelled nor Faulted counts as completed. This reports the fetch
    // alone; the "UNZIPPED" events below tell how the activation went.
    sendAnalytics(end == sdk::cloud::TaskEnd::Cancelled  ? "FETCH_CANCELED"
                  : end == sdk::cloud::TaskEnd::Faulted ? "FETCH_ERROR"
                                                        : "FETCH_COMPLETED");
    engine::log::info(FetchEndText(end));
    // Copying waits for the activation: before it ends the values are the old ones.
    SettleRemoteFetch(*this, {.activated =
                                  [this](const sdk::cloud::ValueList& values) {
                                      sendAnalytics("FETCH_COMPLETED_UNZIPPED");
                                      FetchKeysFromRemote(values);
                                  },
                              .failed =
                                  [this](const sdk::cloud::FetchInfo& info) {
                                      // Other failure reasons send no analytics event, but they
                                      // are still logged and still raise onDataFetchedFailed.
                                      if (info.lastFetchFailureReason == sdk::cloud::FetchFailureReason::Throttled)
                                          sendAnalytics("FETCH_COMPLETED_UNZIPPING_THROTTLED");
                                      else if (info.lastFetchFailureReason == sdk::cloud::FetchFailureReason::Error)
                                          sendAnalytics("FETCH_COMPLETED_UNZIPPING_ERROR");
                                      LogFetchFailure(info);
                                      onDataFetchedFailed.Invoke();
                                  },
                              .pending = [this] { sendAnalytics("FETCH_COMPLETED_UNZIPPED_PENDING"); }});
}

void RemoteConfigFetcher::RemoteConfigSuccess(const sdk::cloud::ValueList& values) {
    // The test is the reverse of the one in the other steps, so either the plugin or this class's
    // own fetch feeds the variables, not both.
    if (hasPluginRemoteConfig) FetchKeysFromRemote(values);
}

// For each incoming key the first variable of that name takes the value and the search stops, so a
// second variable with the same name stays unchanged. Keys without a variable are ignored.
// isSynced is set on success and not reset here, so it means that a value was copied at some time,
// not necessarily by the latest fetch.
void RemoteConfigFetcher::FetchKeysFromRemote(const sdk::cloud::ValueList& values) {
    fetchValue = values;
    for (const auto& [key, value] : values)
        for (auto& variable : remoteConfigVariables)
            if (variable.variableName == key) {
                // A value that does not read as its type skips this variable only.
                if (CopyValue(variable, value)) {
                    GameConstants::Store().flush();
                    variable.isSynced = true;
                }
                break;
            }
    // Raised once after the whole list, even if it was empty or some values were refused.
    onDataFetchedComplete.Invoke();
}

// Writes the field chosen by fetchVariableType and stores the same value under the variable's
// name. The INT and BOOL cases refuse before touching either place, so the variable and the store
// keep matching values after a bad input.
bool RemoteConfigFetcher::CopyValue(RemoteConfigVariable& variable, const sdk::cloud::RemoteValue& value) {
    auto& store = GameConstants::Store();
    const std::string& key = variable.variableName;
    auto refuse = [&](const char* wanted) {
        engine::log::error("Remote config \"" + key + "\": " + value.asString() + " is not " + wanted +
                           "; keeping the current value");
        return false;
    };
    switch (variable.fetchVariableType) {
        case FetchVariableType::INT: {
            // The value is read as a double and then brought into 32 bits. Either step can come
            // back empty, and both cases end in the same refusal.
            auto number = value.asDouble();
            auto whole = number ? sdk::cloud::truncateToInt32(*number) : std::nullopt;
            if (!whole) return refuse("a 32-bit integer");
            variable.fetchVariableInt = *whole;
            store.setInt(key, *whole);
            return true;
        }
        case FetchVariableType::TEXT:
            variable.fetchVariableString = value.asString();
            store.setString(key, variable.fetchVariableString);
            return true;
        case FetchVariableType::BOOL: {
            auto flag = value.asBool();
            if (!flag) return refuse("a boolean");
            variable.fetchVariableBoal = *flag;
            // Flags are stored as the integers 1 and 0, the form updateDataFromPref reads back.
            store.setInt(key, *flag ? 1 : 0);
            return true;
        }
        case FetchVariableType::JASON:
            variable.fetchVariableJson = value.asString();
            store.setString(key, variable.fetchVariableJson);
            return true;
    }
    // Reached only if the type holds a number outside the four enumerators; the variable then does
    // not count as synced.
    return false;
}

void RemoteConfigFetcher::sendAnalytics(const std::string& eventName) {
    sdk::cloud::sendEngineEvent("REMOTE_CONFIG", {{"FETCHING_STATS_REMOTE_CONFIG", eventName}});
}

// The pointer leads into remoteConfigVariables, so it must not be kept across a change to that
// vector. With duplicate names the first one wins, as in FetchKeysFromRemote.
const RemoteConfigVariable* RemoteConfigFetcher::Find(const std::string& name) const {
    for (const auto& variable : remoteConfigVariables)
        if (variable.variableName == name) return &variable;
    return nullptr;
}

// The four getters return 0, empty text or false for an unknown name, which a caller can't tell
// from a real value of that kind. They don't check the variable's type either: asking for the
// integer of a TEXT variable returns its fetchVariableInt, which CopyValue leaves alone for that
// type.
std::int32_t RemoteConfigFetcher::getIntRemoteConfigValue(const std::string& name) const {
    const auto* v = Find(name);
    return v ? v->fetchVariableInt : 0;
}
std::string RemoteConfigFetcher::getStringRemoteConfigValue(const std::string& name) const {
    const auto* v = Find(name);
    return v ? v->fetchVariableString : std::string();
}
bool RemoteConfigFetcher::getBoolRemoteConfigValue(const std::string& name) const {
    const auto* v = Find(name);
    return v && v->fetchVariableBoal;
}
std::string RemoteConfigFetcher::getJasonRemoteConfigValue(const std::string& name) const {
    const auto* v = Find(name);
    return v ? v->fetchVariableJson : std::string();
}

// Each variable's present value is passed as the default, so a name missing from the store leaves
// it as it is. isSynced is not touched.
void RemoteConfigFetcher::updateDataFromPref() {
    auto& store = GameConstants::Store();
    for (auto& v : remoteConfigVariables) switch (v.fetchVariableType) {
            case FetchVariableType::INT: v.fetchVariableInt = store.getInt(v.variableName, v.fetchVariableInt); break;
            case FetchVariableType::TEXT: v.fetchVariableString = store.getString(v.variableName, v.fetchVariableString); break;
            case FetchVariableType::BOOL:
                // Only a stored 1 reads as true; any other integer gives false.
                v.fetchVariableBoal = store.getInt(v.variableName, v.fetchVariableBoal ? 1 : 0) == 1;
                break;
            case FetchVariableType::JASON: v.fetchVariableJson = store.getString(v.variableName, v.fetchVariableJson); break;
        }
}
