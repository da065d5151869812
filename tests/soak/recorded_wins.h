/*
 * Loads the autoplay solutions from the source tree and re-keys them by slot, which the soak test
 * looks up.
 */
#pragma once
// The bot's recorded winning shots, by level slot.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tools/autoplay/autoplay.h"

namespace soak {

inline std::map<int, std::vector<autoplay::Shot>> recordedWins() {
    std::string error;
    auto recordings = autoplay::readRecordings(MINIGOLF_SOURCE_DIR "/tools/autoplay/solutions", &error);
    EXPECT_TRUE(recordings) << error;
    std::map<int, std::vector<autoplay::Shot>> wins;
    // EXPECT_TRUE does not return, so a failed read leaves the map empty; a repeated slot keeps
    // the last recording.
    if (recordings)
        for (const auto& [course, recording] : *recordings) wins[recording.slot] = recording.shots;
    return wins;
}

}  // namespace soak
