#pragma once
// What the level order must stay whatever a document said: every slot of the game filled with
// a shipped course that has a positive shot count.
#include "engine/content/content_library.h"
#include "game/levels/level_sequence.h"
#include "game/progress/game_constants.h"

namespace fuzz_support {

inline bool isPlayableOrder(const LevelSequence& order, const engine::content::ContentLibrary& content) {
    if (static_cast<int>(order.levelsData.levelsSeq.size()) < GameConstants::totalLevels) return false;
    for (const auto& slot : order.levelsData.levelsSeq)
        if (slot.totalShhots <= 0 || !content.exists(LevelSequence::CourseTemplate(slot.levelNo))) return false;
    return true;
}

}  // namespace fuzz_support
