// The level order from remote configuration: any text is either taken whole (every slot a
// shipped course with a positive shot count) or refused with the current order kept.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/game_app.h"
#include "engine/core/world.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/playable_order.h"
#include "game/progress/game_constants.h"
#include "game/levels/level_sequence.h"

namespace {

struct Game {
    engine::VirtualClock clock;
    app::GameContent content{MINIGOLF_CONTENT_DIR};  // the game's components and checked templates
    engine::World world{clock};
    LevelSequence* order = nullptr;

    Game() {
        world.setTemplateProvider(&content.library);
        engine::World::ConstructionScope scope(world);
        order = &world.createObject("LevelSequence").addComponent<LevelSequence>();
        order->isInstance = true;
        order->levelsData = LevelSequence::MakeDefaultOrder(GameConstants::totalLevels);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game* game = [] {
        fuzz_support::quietLog();
        return new Game();
    }();
    LevelSequence& order = *game->order;
    const std::string before = LevelSequence::ToJson(order.levelsData);
    const bool replaced = order.UpdateLevelConfigFromJson(std::string(reinterpret_cast<const char*>(data), size));
    if (!replaced && LevelSequence::ToJson(order.levelsData) != before) std::abort();  // a refusal changed the order
    if (replaced) {
        if (!fuzz_support::isPlayableOrder(order, game->content.library)) std::abort();
        order.levelsData = LevelSequence::MakeDefaultOrder(GameConstants::totalLevels);
    }
    return 0;
}
