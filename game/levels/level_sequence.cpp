/*
 * Keeps the order of courses, checks a replacement that arrives as JSON, and builds the default
 * order. Remote entries reach the live component through the registered receivers, which end in
 * UpdateLevelConfigFromJson. There the new order is read into a local copy, checked slot by slot
 * and moved into levelsData in one step, so a refused document leaves no half-changed order
 * behind. Awake claims the shared instance pointer and OnDestroy gives it up.
 */
#include "game/levels/level_sequence.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/template_provider.h"
#include "engine/core/world.h"
#include "engine/files/json_document.h"
#include "game/progress/game_constants.h"
#include "game/remote/remote_services_manager.h"

namespace {

// Absent members read as 0 and unknown members are ignored, as the remote format allows.
int memberOr0(const nlohmann::json& object, const char* name, bool& ok) {
    // A missing levelNo therefore means course 0, while a missing totalShhots becomes 0 and is
    // turned down later by the shot check.
    if (!object.contains(name)) return 0;
    const auto& v = object[name];
    // An integer outside int's range would wrap on conversion (4294967296 reads as 0).
    bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                       : v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                             v.get<std::int64_t>() <= std::numeric_limits<int>::max();
    // Strings, null and fractions end here too; even 3.0 is refused, because JSON parsing stores
    // it as a float.
    if (!fits) {
        ok = false;
        return 0;
    }
    return v.get<int>();
}

}  // namespace

void LevelSequence::Awake() {
    // Only a component with isInstance set may become the instance. A later one destroys its own
    // object and returns before the unlocking below, so the first keeps its order.
    if (!isInstance || (instance && instance != this)) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    if (unLockallLevels)
        for (int i = 0; i < GameConstants::totalLevels; ++i) GameConstants::SetLevelUnlocked(i);
}

void LevelSequence::Start() { engine::log::debug(ToJson(levelsData)); }

void LevelSequence::OnDestroy() {
    // A duplicate destroyed by Awake is not the instance, and its end must not clear the pointer
    // to the live one.
    if (instance == this) instance = nullptr;
}

bool LevelSequence::UpdateLevelConfigFromJson(const std::string& jsonText) {
    auto refuse = [](const std::string& why) {
        engine::log::error("Level order from remote config refused: " + why + "; keeping the current order");
        return false;
    };
    std::string error;
    std::optional<nlohmann::json> parsed = engine::files::parseJson(jsonText, "the level order", error);
    if (!parsed) return refuse(error);
    nlohmann::json& doc = *parsed;
    if (!doc.is_object() || !doc.contains("levelsSeq") || !doc["levelsSeq"].is_array())
        return refuse("no \"levelsSeq\" array");
    LevelSequenceConfig order;
    for (const auto& item : doc["levelsSeq"]) {
        if (!item.is_object()) return refuse("an entry is not an object");
        bool ok = true;
        levelsConfig entry;
        entry.levelNo = memberOr0(item, "levelNo", ok);
        entry.totalShhots = memberOr0(item, "totalShhots", ok);
        if (!ok) return refuse("an entry has a member that is not an integer in range");
        order.levelsSeq.push_back(entry);
    }
    // A longer order is accepted, but its extra slots must pass the same checks below.
    if (static_cast<int>(order.levelsSeq.size()) < GameConstants::totalLevels)
        return refuse(std::to_string(order.levelsSeq.size()) + " entries, " +
                      std::to_string(GameConstants::totalLevels) + " needed");
    engine::TemplateProvider* content = world().templateProvider();
    for (std::size_t slot = 0; slot < order.levelsSeq.size(); ++slot) {
        const auto& entry = order.levelsSeq[slot];
        // The sign is tested first, and without a template provider it is the only test. A levelNo
        // of 11 is looked up as "Levels/Level 12".
        if (entry.levelNo < 0 || (content && !content->templateExists(CourseTemplate(entry.levelNo))))
            return refuse("slot " + std::to_string(slot) + " names a missing course \"" +
                          CourseTemplate(entry.levelNo) + "\"");
        if (entry.totalShhots <= 0)
            return refuse("slot " + std::to_string(slot) + " gives " + std::to_string(entry.totalShhots) + " shots");
    }
    // Reached only when every slot has passed, so this is the single point where the current order
    // changes.
    levelsData = std::move(order);
    engine::log::info("Level order replaced from remote config");
    return true;
}

void LevelSequence::UpdateLevelConfig(const RemoteData& data) { UpdateLevelConfigFromJson(data.DefaultValue_Json); }

void LevelSequence::UpdateCutsceneStatus(const RemoteData& data) { GameConstants::EnableCutscene = data.DefaultValue_Boolean; }

void LevelSequence::RegisterRemoteReceivers() {
    RemoteServicesManager::AddReceiver("LevelSequence.UpdateLevelConfig", [](const RemoteData& data) {
        // The instance is read on each call and not captured, so the receiver never holds a
        // pointer to a destroyed component. With no live instance the entry is dropped.
        if (instance) instance->UpdateLevelConfig(data);
    });
    RemoteServicesManager::AddReceiver("LevelSequence.UpdateCutsceneStatus", UpdateCutsceneStatus);
}

void LevelSequence::AddNumbers() { levelsData = MakeDefaultOrder(arrayNumbers); }

LevelSequence::LevelSequenceConfig LevelSequence::MakeDefaultOrder(int slots) {
    LevelSequenceConfig order;
    // Slot 49 is the last with 3 shots and slot 50 the first with 4. A count of 0 or less gives an
    // empty order.
    for (int i = 0; i < slots; ++i) order.levelsSeq.push_back({i, i < 50 ? 3 : 4});
    return order;
}

std::string LevelSequence::ToJson(const levelsConfig& entry) {
    return nlohmann::json{{"levelNo", entry.levelNo}, {"totalShhots", entry.totalShhots}}.dump();
}

std::string LevelSequence::ToJson(const LevelSequenceConfig& order) {
    // Made an array up front so that an empty order prints as [] and not as null.
    nlohmann::json seq = nlohmann::json::array();
    for (const auto& entry : order.levelsSeq) seq.push_back({{"levelNo", entry.levelNo}, {"totalShhots", entry.totalShhots}});
    return nlohmann::json{{"levelsSeq", seq}}.dump();
}
