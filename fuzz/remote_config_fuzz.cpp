// A fetched remote-configuration document: parsed as the source does, fetched and activated
// through the service, then every value read with the conversions the game uses (boolean,
// 32-bit whole number, number, text) and handed to the level flow's remote entries as the
// shipped content wires them, the level order among them. Whatever the document holds, a
// value either converts or is refused; the level order stays a playable one.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/game_app.h"
#include "engine/core/dispatcher.h"
#include "engine/core/world.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/playable_order.h"
#include "game/levels/level_sequence.h"
#include "game/progress/game_constants.h"
#include "game/remote/remote_services_manager.h"
#include "sdk/cloud/remote_config.h"

namespace {

struct Game {
    engine::VirtualClock clock;
    app::GameContent content{MINIGOLF_CONTENT_DIR};  // the game's components and checked templates
    engine::World world{clock};
    engine::MainThreadDispatcher dispatcher;
    sdk::cloud::FixedSource* source = nullptr;
    std::unique_ptr<sdk::cloud::RemoteConfigService> service;
    LevelSequence* order = nullptr;
    RemoteServicesManager* manager = nullptr;

    Game() {
        world.setTemplateProvider(&content.library);
        auto fixed = std::make_unique<sdk::cloud::FixedSource>(sdk::cloud::SourceResult{});
        source = fixed.get();
        service = std::make_unique<sdk::cloud::RemoteConfigService>(dispatcher, std::move(fixed),
                                                                    [this] { return clock.now(); });
        sdk::cloud::RemoteConfigService::Use(service.get());
        engine::World::ConstructionScope scope(world);
        order = &world.createObject("LevelSequence").addComponent<LevelSequence>();
        order->isInstance = true;
        order->levelsData = LevelSequence::MakeDefaultOrder(GameConstants::totalLevels);
        manager = &world.createObject("Remote Services").addComponent<RemoteServicesManager>();
        manager->isInstance = true;
        // The shipped entries, and one of each other kind.
        auto entry = [](const char* name, DataType type, std::vector<std::string> receivers = {}) {
            RemoteData data;
            data.name = name;
            data.type = type;
            data.receivers = std::move(receivers);
            return data;
        };
        manager->remote_Data = {entry("levelSequence", DataType::JSON, {"LevelSequence.UpdateLevelConfig"}),
                                entry("enableCutscene", DataType::BOOLEAN, {"LevelSequence.UpdateCutsceneStatus"}),
                                entry("config_test_int", DataType::NUMBER), entry("config_test_string", DataType::STRING)};
    }

    // Runs the dispatcher until the fetch and its activation have answered.
    void settle() {
        while (service->fetchInFlight() || dispatcher.pending() > 0) {
            if (dispatcher.drain() == 0) std::this_thread::yield();
        }
    }
};

void readEveryWay(const sdk::cloud::RemoteValue& value) {
    (void)value.asString();
    (void)value.asBool();
    if (auto number = value.asDouble()) {
        if (auto whole = sdk::cloud::truncateToInt32(*number); whole && (*whole > *number + 1 || *whole < *number - 1))
            std::abort();  // a whole number far from the value it came from
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game* game = [] {
        fuzz_support::quietLog();
        return new Game();
    }();
    const std::string body(reinterpret_cast<const char*>(data), size);
    game->source->set(sdk::cloud::parseDocument(body, "fuzz input"));
    game->manager->FetchRemoteConfig();
    game->settle();
    for (const auto& [key, value] : game->service->allValues()) readEveryWay(value);
    LevelSequence& order = *game->order;
    if (!fuzz_support::isPlayableOrder(order, game->content.library)) std::abort();
    order.levelsData = LevelSequence::MakeDefaultOrder(GameConstants::totalLevels);
    return 0;
}
