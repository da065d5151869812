/*
 * Ties the level components' fields and methods to the content system. The two codecs describe the
 * nested records of the level order, and registerLevelComponents then adds the components, among
 * them LevelSequence, whose levelsData is such a record. Static members such as
 * SwitchLevel::spawnedObject are left out, being state of the running game.
 */
#include "game/levels/levels_registry.h"

#include "engine/content/registry.h"
#include "game/levels/level_config.h"
#include "game/levels/level_sequence.h"
#include "game/levels/switch_level.h"

namespace engine::content {

// Specialised ahead of the registration below, because C++ wants a specialisation declared before
// the first use that would instantiate the general template.
template <>
struct FieldCodec<LevelSequence::levelsConfig> : RecordFieldCodec<LevelSequence::levelsConfig> {
    static const RecordCodec<LevelSequence::levelsConfig>& codec() {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid.
        static const auto c = RecordCodec<LevelSequence::levelsConfig>()
                                  .member("levelNo", &LevelSequence::levelsConfig::levelNo)
                                  .member("totalShhots", &LevelSequence::levelsConfig::totalShhots);
        return c;
    }
};

template <>
struct FieldCodec<LevelSequence::LevelSequenceConfig> : RecordFieldCodec<LevelSequence::LevelSequenceConfig> {
    static const RecordCodec<LevelSequence::LevelSequenceConfig>& codec() {
        // Each element of levelsSeq is a levelsConfig, the record described above.
        static const auto c =
            RecordCodec<LevelSequence::LevelSequenceConfig>().member("levelsSeq", &LevelSequence::LevelSequenceConfig::levelsSeq);
        return c;
    }
};

}  // namespace engine::content

void registerLevelComponents(engine::content::ComponentRegistry& registry) {
    registry.add<LevelConfig>()
        .MINIGOLF_FIELD(LevelConfig, pos_ball)
        .MINIGOLF_FIELD(LevelConfig, pos_hole)
        .MINIGOLF_FIELD(LevelConfig, totalNumberofShots);
    registry.add<LevelSequence>()
        .MINIGOLF_FIELD(LevelSequence, isInstance)
        .MINIGOLF_FIELD(LevelSequence, unLockallLevels)
        .MINIGOLF_FIELD(LevelSequence, levelsData)
        .MINIGOLF_FIELD(LevelSequence, arrayNumbers)
        .MINIGOLF_METHOD(LevelSequence, AddNumbers);
    // Content binds to these three methods, so a rename here has to be matched there.
    registry.add<SwitchLevel>()
        .MINIGOLF_FIELD(SwitchLevel, isTesting)
        .MINIGOLF_FIELD(SwitchLevel, testingLevel)
        .MINIGOLF_METHOD(SwitchLevel, OnGameComplete)
        .MINIGOLF_METHOD(SwitchLevel, LoadLevelOnGame)
        .MINIGOLF_METHOD(SwitchLevel, LoadNextLevel);
}
