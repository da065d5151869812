#pragma once
// The level order: which course each of the 100 slots plays and with how many shots. It ships
// with the content and can be replaced by a JSON document from remote configuration.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/remote/remote_data.h"

class LevelSequence : public engine::Component {
    MINIGOLF_COMPONENT(LevelSequence)
public:
    struct levelsConfig {
        int levelNo = 0;      // course index, 0-based: plays "Levels/Level " + (levelNo + 1)
        int totalShhots = 0;  // shots in this slot
    };
    struct LevelSequenceConfig {
        std::vector<levelsConfig> levelsSeq;
    };

    static inline engine::PerWorld<LevelSequence*> instance{nullptr};

    bool isInstance = false;
    bool unLockallLevels = false;
    LevelSequenceConfig levelsData;
    int arrayNumbers = 100;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Replaces the order by a remote JSON document. A document that does not parse, holds
    // fewer slots than the game has, or names a course that does not exist is refused with a
    // log line, and the current order stays. True when the order was replaced.
    bool UpdateLevelConfigFromJson(const std::string& jsonText);
    // Remote-data receivers: the order from the entry's JSON text, the cutscene switch from
    // its boolean.
    void UpdateLevelConfig(const RemoteData& data);
    static void UpdateCutsceneStatus(const RemoteData& data);
    // Offers the two receivers to the remote-data entries, as "LevelSequence.UpdateLevelConfig"
    // and "LevelSequence.UpdateCutsceneStatus".
    static void RegisterRemoteReceivers();
    // The editor action that builds the shipped order: course i in slot i, 3 shots for the
    // first 50 slots and 4 after.
    void AddNumbers();

    static LevelSequenceConfig MakeDefaultOrder(int slots);
    static std::string ToJson(const LevelSequenceConfig& order);
    static std::string ToJson(const levelsConfig& entry);
    static std::string CourseTemplate(int levelNo) {
        return "Levels/Level " + std::to_string(static_cast<long long>(levelNo) + 1);
    }
};
