#pragma once
// Level analytics (start and completion) and the remote-data entries of the level flow,
// filled from remote configuration and handed to their receivers.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/remote/remote_data.h"
#include "sdk/cloud/remote_config.h"

class RemoteServicesManager : public engine::Component {
    MINIGOLF_COMPONENT(RemoteServicesManager)
public:
    enum class LevelAnalyticsState { Started = 0, Completed = 1 };

    static inline engine::PerWorld<RemoteServicesManager*> instance{nullptr};

    bool isInstance = false;
    // Starts a fetch when the scene starts the component (the content's wiring of the fetch).
    bool fetchOnStart = false;
    std::vector<RemoteData> remote_Data;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SendLevelAnalytics(LevelAnalyticsState levelState, const std::string& levelno);
    void FetchRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(sdk::cloud::TaskEnd end);
    void OnRemoteDataFetched();

    // Receivers the content may name in an entry's "receivers", per world: the game adds its
    // handlers to each new world (prepareGameWorld) before any scene loads.
    static void AddReceiver(const std::string& name, NumberEvent::Listener listener);

private:
    void StoreFetchedValue(RemoteData& entry, const sdk::cloud::RemoteValue& value);
    static inline engine::PerWorld<std::map<std::string, NumberEvent::Listener>> receivers_{};
};
