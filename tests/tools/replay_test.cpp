#include <gtest/gtest.h>

#include "tools/autoplay/autoplay.h"

namespace {

// Every course the bot has solved is replayed from a fresh start with the recorded shots:
// a change to the physics, the ball or a course that breaks a hole shows up here.
TEST(RecordedSolutions, EveryRecordedCourseIsWonWithinItsShots) {
    std::string error;
    auto recordings = autoplay::readRecordings(MINIGOLF_SOURCE_DIR "/tools/autoplay/solutions", &error);
    ASSERT_TRUE(recordings) << error;
    // Every one of the hundred slots has its course proven.
    std::vector<bool> proven(100, false);
    for (const auto& [course, recording] : *recordings)
        if (recording.slot >= 0 && recording.slot < 100) proven[static_cast<std::size_t>(recording.slot)] = true;
    for (int slot = 0; slot < 100; ++slot) EXPECT_TRUE(proven[static_cast<std::size_t>(slot)]) << "level " << slot + 1 << " has no recorded win";
    for (const auto& [course, recording] : *recordings) {
        auto report = autoplay::replayLevel(MINIGOLF_CONTENT_DIR, recording.slot, recording.shots);
        EXPECT_EQ(report.course, course);
        EXPECT_TRUE(report.won) << course << ": " << report.note;
        EXPECT_LE(report.shotsUsed, report.shotsAllowed) << course;
    }
}

TEST(RecordedSolutions, ReplaysAreDeterministic) {
    std::string error;
    auto recordings = autoplay::readRecordings(MINIGOLF_SOURCE_DIR "/tools/autoplay/solutions", &error);
    ASSERT_TRUE(recordings && !recordings->empty()) << error;
    const auto& [course, recording] = recordings->front();
    auto a = autoplay::replayLevel(MINIGOLF_CONTENT_DIR, recording.slot, recording.shots);
    auto b = autoplay::replayLevel(MINIGOLF_CONTENT_DIR, recording.slot, recording.shots);
    EXPECT_EQ(a.simulatedSeconds, b.simulatedSeconds) << course;
    EXPECT_EQ(a.won, b.won);
}

}  // namespace
