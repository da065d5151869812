#pragma once
// Keeps typed configuration variables in step with remote configuration: after a start delay
// it installs the defaults, fetches, activates and copies every value whose key names a
// variable into it and into the preference store under the same name.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/content_event.h"
#include "engine/core/component.h"
#include "sdk/cloud/remote_config.h"

enum class FetchVariableType { INT = 0, TEXT = 1, BOOL = 2, JASON = 3 };

struct RemoteConfigVariable {
    std::string variableName;
    bool isSynced = false;
    FetchVariableType fetchVariableType = FetchVariableType::INT;
    std::int32_t fetchVariableInt = 0;
    bool fetchVariableBoal = false;
    std::string fetchVariableString;
    std::string fetchVariableJson;
};

class RemoteConfigFetcher : public engine::Component {
    MINIGOLF_COMPONENT(RemoteConfigFetcher)
public:
    static inline engine::PerWorld<RemoteConfigFetcher*> Instance{nullptr};
    // The readiness status when no service answers: "unavailable for another reason".
    static constexpr int kStatusUnavailableOther = 7;

    bool hasPluginRemoteConfig = false;
    float initialWaitForWait = 10.0f;  // seconds of real time
    std::vector<RemoteConfigVariable> remoteConfigVariables;
    int dependencyStatus = kStatusUnavailableOther;
    sdk::cloud::ValueList fetchValue;
    engine::content::ContentEvent onDataFetchedComplete;
    engine::content::ContentEvent onDataFetchedFailed;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitializeRemoteConfig();
    void FetchRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(sdk::cloud::TaskEnd end);
    void RemoteConfigSuccess(const sdk::cloud::ValueList& values);
    void FetchKeysFromRemote(const sdk::cloud::ValueList& values);
    void sendAnalytics(const std::string& eventName);

    std::int32_t getIntRemoteConfigValue(const std::string& name) const;
    std::string getStringRemoteConfigValue(const std::string& name) const;
    bool getBoolRemoteConfigValue(const std::string& name) const;
    std::string getJasonRemoteConfigValue(const std::string& name) const;
    void updateDataFromPref();

private:
    engine::Routine WaitThenCheckService();
    const RemoteConfigVariable* Find(const std::string& name) const;
    // Copies one value; false (with the reason logged) when it does not read as the type.
    bool CopyValue(RemoteConfigVariable& variable, const sdk::cloud::RemoteValue& value);
};
