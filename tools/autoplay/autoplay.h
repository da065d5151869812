#pragma once
// The autoplay bot: plays level slots through the real input path, each on a fresh game, and
// reports a line per level and a summary.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tools/autoplay/shot.h"

namespace autoplay {

class BenchReport;

struct LevelReport {
    int level = 0;  // 1-based, as the player sees it
    std::string course;
    int shotsUsed = 0;
    int shotsAllowed = 0;
    bool won = false;
    std::string note;          // why a level was lost
    double simulatedSeconds = 0.0;
    std::vector<Shot> shots;
};

struct AutoplayOptions {
    int from = 1;
    int to = 100;
    std::filesystem::path contentDir;
    std::string recordFile;  // a folder: one file of winning shots per course
    // Each level's save, as its play left it, goes to DIR/level-N/prefs.db.
    std::optional<std::filesystem::path> dataDir;
    int parallel = 1;
    BenchReport* bench = nullptr;  // --bench: times the played games and is printed at the end
};

// Returns the process exit status: 0 when every level was won.
int runAutoplay(const AutoplayOptions& options, std::ostream& out);

// Plays a known sequence on slot (0-based) of a fresh game.
LevelReport replayLevel(const std::filesystem::path& contentDir, int slot, const std::vector<Shot>& shots);

// Recorded sequences, one JSON file per course in a folder: course path -> shots.
struct Recording {
    int slot = 0;
    int shotsAllowed = 0;
    std::vector<Shot> shots;
};
std::optional<std::vector<std::pair<std::string, Recording>>> readRecordings(const std::filesystem::path& folder,
                                                                            std::string* error);
bool writeRecording(const std::filesystem::path& folder, const std::string& course, const Recording& recording,
                    std::string* error);

}  // namespace autoplay
