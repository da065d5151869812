// The level order from remote configuration: any text is either taken whole (every slot a
// shipped course with a positive shot count) or refused with the current order kept.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/content/content_library.h"
#include "engine/core/world.h"
#include "fuzz/fuzz_support.h"
#include "game/progress/game_constants.h"
#include "game/levels/level_sequence.h"
#include "game/registry.h"

namespace {

struct Game {
    engine::VirtualClock clock;
    engine::content::ComponentRegistry registry;
    std::unique_ptr<engine::content::ContentLibrary> content;
    engine::World world{clock};
    LevelSequence* order = nullptr;

    Game() {
        registerAllComponents(registry);
        content = std::make_unique<engine::content::ContentLibrary>(MINIGOLF_CONTENT_DIR, registry);
        world.setTemplateProvider(content.get());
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
        if (static_cast<int>(order.levelsData.levelsSeq.size()) < GameConstants::totalLevels) std::abort();
        for (const auto& slot : order.levelsData.levelsSeq)
            if (slot.totalShhots <= 0 || !game->content->exists(LevelSequence::CourseTemplate(slot.levelNo)))
                std::abort();
        order.levelsData = LevelSequence::MakeDefaultOrder(GameConstants::totalLevels);
    }
    return 0;
}
