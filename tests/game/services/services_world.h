#pragma once
// A test world with the progress in memory, analytics in memory and a remote-configuration
// service whose source answers what the test sets.
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/prefs/preference_store.h"
#include "game/progress/game_constants.h"
#include "sdk/cloud/analytics.h"
#include "sdk/cloud/remote_config.h"
#include "tests/support/test_world.h"

namespace testing_support {

struct ServicesWorld {
    TestWorld t;
    engine::prefs::PreferenceStore store;
    sdk::cloud::MemoryAnalyticsSink analytics;
    sdk::cloud::FixedSource* source = nullptr;
    std::unique_ptr<sdk::cloud::RemoteConfigService> remote;

    ServicesWorld() {
        GameConstants::UseStore(&store);
        sdk::cloud::useAnalyticsSink(&analytics);
        auto fixed = std::make_unique<sdk::cloud::FixedSource>(sdk::cloud::SourceResult{});
        source = fixed.get();
        remote = std::make_unique<sdk::cloud::RemoteConfigService>(t.world.dispatcher(), std::move(fixed),
                                                                   [this] { return t.world.time().realtimeSinceStartup(); });
        sdk::cloud::RemoteConfigService::Use(remote.get());
    }
    ~ServicesWorld() {
        sdk::cloud::RemoteConfigService::Use(nullptr);
        remote.reset();
        sdk::cloud::useAnalyticsSink(nullptr);
        GameConstants::UseStore(nullptr);
    }

    void serve(nlohmann::json document) { source->set({sdk::cloud::SourceResult::Kind::Document, std::move(document), {}}); }
    void failNextFetch() { source->set({sdk::cloud::SourceResult::Kind::Failed, {}, "remote-config.json is not valid JSON"}); }

    // A component set up by `configure` before its Awake, as content would.
    template <class T, class F>
    T& add(F configure) {
        engine::GameObject& object = t.world.createObject(std::string(T::kTypeName));
        object.setActive(false);
        T& component = object.addComponent<T>();
        configure(component);
        object.setActive(true);
        return component;
    }
    // Frames until the fetch in flight has answered and its follow-ups ran (the source reads
    // on a real worker thread; the game's clock only moves one frame at a time).
    void settleFetch() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (remote->fetchInFlight() && std::chrono::steady_clock::now() < deadline) {
            t.frames(1);
            std::this_thread::yield();
        }
        t.frames(2);  // the activation's answer
    }
};

}  // namespace testing_support
