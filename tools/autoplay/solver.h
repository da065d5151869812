#pragma once
// Finds a winning sequence of shots from the current decision point by trying shots in forked
// copies of the game: every candidate direction and strength is played out, the winning ones
// kept; when none wins, the most promising few are searched one shot deeper.
#include <optional>
#include <vector>

#include "tools/autoplay/shot.h"

namespace app {
class HeadlessSession;
}

namespace autoplay {

struct SolverSettings {
    int parallel = 1;
    int beam = 4;               // promising shots searched deeper when none wins
    double distinct = 1.0;      // units apart the ends of the beam's shots must lie
    // When the search finds nothing, it is run once more with a wider and more spread-out beam:
    // the nearest ends to the cup are not always on the way to it (a ledge below the cup).
    int wideBeam = 10;
    double wideDistinct = 3.0;
    double angleStep = 6.0;     // degrees between candidate directions
    // Finer in the middle, where most putts are: the softest win found there drops into the
    // cup slowly instead of only just staying in.
    std::vector<double> powers{0.08, 0.14, 0.2, 0.28, 0.36, 0.4, 0.45, 0.5, 0.55, 0.6, 0.66, 0.78, 0.9, 1.0};
    int maxDepth = 4;
};

class Solver {
public:
    Solver(app::HeadlessSession& session, SolverSettings settings) : session_(session), settings_(std::move(settings)) {}

    // A sequence that wins with the shots left, or nullopt.
    std::optional<std::vector<Shot>> solve();
    long long trials() const { return trials_; }

private:
    struct Trial {
        Shot shot;
        int outcome = 0;
        double score = 0.0;  // lower is better: distance left to the hole
        double x = 0, y = 0, z = 0;
    };
    std::vector<Shot> candidates() const;
    std::vector<Trial> tryAll(const std::vector<Shot>& shots);
    std::optional<std::vector<Shot>> search(int depth);

    app::HeadlessSession& session_;
    SolverSettings settings_;
    long long trials_ = 0;
};

}  // namespace autoplay
