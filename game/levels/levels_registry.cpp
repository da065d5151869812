/*
 * Binds the names used in content documents to the fields and methods of the level components.
 * Plain fields need just a name and a member pointer, while the nested level order needs the two
 * codecs defined first. Compiling or applying levelsData goes through the outer codec to the
 * levelsSeq vector, whose elements are levelsConfig records. The strings are data keys, so
 * respelling one breaks the match with existing documents even though the code still builds.
 */
#include "game/levels/levels_registry.h"

#include "engine/content/registry.h"
#include "game/levels/level_config.h"
#include "game/levels/level_sequence.h"
#include "game/levels/switch_level.h"

namespace engine::content {

// A specialisation has to be declared before the first use that would instantiate it, so both
// codecs stand above the registration function.
template <>
struct FieldCodec<LevelSequence::levelsConfig> {
    static const RecordCodec<LevelSequence::levelsConfig>& codec() {
        // Built on the first call and kept for the life of the program, so the returned reference
        // stays valid.
        static const auto c = RecordCodec<LevelSequence::levelsConfig>()
                                  .member("levelNo", &LevelSequence::levelsConfig::levelNo)
                                  .member("totalShhots", &LevelSequence::levelsConfig::totalShhots);
        return c;
    }
    static bool compile(nlohmann::json& v, CompileContext& ctx) { return codec().compile(v, ctx); }
    static void apply(LevelSequence::levelsConfig& out, const nlohmann::json& v, ApplyContext& ctx) {
        codec().apply(out, v, ctx);
    }
};

template <>
struct FieldCodec<LevelSequence::LevelSequenceConfig> {
    static const RecordCodec<LevelSequence::LevelSequenceConfig>& codec() {
        // The vector's element type is the record specialised above, which is why that one comes
        // first.
        static const auto c =
            RecordCodec<LevelSequence::LevelSequenceConfig>().member("levelsSeq", &LevelSequence::LevelSequenceConfig::levelsSeq);
        return c;
    }
    static bool compile(nlohmann::json& v, CompileContext& ctx) { return codec().compile(v, ctx); }
    static void apply(LevelSequence::LevelSequenceConfig& out, const nlohmann::json& v, ApplyContext& ctx) {
        codec().apply(out, v, ctx);
    }
};

}  // namespace engine::content

void registerLevelComponents(engine::content::ComponentRegistry& registry) {
    registry.add<LevelConfig>()
        .field("pos_ball", &LevelConfig::pos_ball)
        .field("pos_hole", &LevelConfig::pos_hole)
        .field("totalNumberofShots", &LevelConfig::totalNumberofShots);
    // The static instance pointer is left out because Awake sets it at run time.
    registry.add<LevelSequence>()
        .field("isInstance", &LevelSequence::isInstance)
        .field("unLockallLevels", &LevelSequence::unLockallLevels)
        .field("levelsData", &LevelSequence::levelsData)
        .field("arrayNumbers", &LevelSequence::arrayNumbers)
        .method("AddNumbers", &LevelSequence::AddNumbers);
    registry.add<SwitchLevel>()
        .field("isTesting", &SwitchLevel::isTesting)
        .field("testingLevel", &SwitchLevel::testingLevel)
        .method("OnGameComplete", &SwitchLevel::OnGameComplete)
        .method("LoadLevelOnGame", &SwitchLevel::LoadLevelOnGame)
        .method("LoadNextLevel", &SwitchLevel::LoadNextLevel);
}
