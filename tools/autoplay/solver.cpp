/*
 * Searches for a winning sequence by playing shots in forked children, so the caller's own game
 * stays at its decision point. search plays all candidates through tryAll, and if none wins it
 * follows promising ones in turn, each in a child that replays the shot and calls search one level
 * deeper. Answers come back as JSON text, and the shots are joined on the way up.
 */
#include "tools/autoplay/solver.h"

#include <algorithm>
#include <cmath>

#include "app/headless.h"
#include "tools/autoplay/fork_pool.h"
#include "tools/autoplay/shot_driver.h"

namespace autoplay {

using nlohmann::json;

std::vector<Shot> Solver::candidates() const {
    ShotDriver driver(session_);
    glm::vec3 toHole = driver.holePosition() - driver.ballPosition();
    // x comes before z to match Shot's compass: a hole straight along +x gives 90, one along +z
    // gives 0.
    double direct = std::atan2(toHole.x, toHole.z) * 180.0 / 3.14159265358979323846;
    std::vector<double> angles;
    for (double offset : {0.0, -1.5, 1.5, -3.0, 3.0}) angles.push_back(direct + offset);
    // The step must be above zero or this never ends. The default 6 gives 60 directions, so with
    // the 5 aimed ones and 14 powers there are 910 shots.
    for (double a = 0.0; a < 360.0; a += settings_.angleStep) angles.push_back(a);
    std::vector<Shot> shots;
    // atan2 can give negative angles; adding 360 before fmod turns -1.5 into 358.5.
    for (double angle : angles)
        for (double power : settings_.powers) shots.push_back({std::fmod(angle + 360.0, 360.0), power});
    return shots;
}

// Shots without a usable answer are dropped, so a trial's index need not match its shot's; each
// trial carries its own copy.
std::vector<Solver::Trial> Solver::tryAll(const std::vector<Shot>& shots) {
    std::vector<std::function<std::string()>> jobs;
    for (const Shot& shot : shots)
        jobs.push_back([this, shot] {
            ShotDriver driver(session_);
            std::string error;
            Settled result = driver.playAndSettle(shot, &error);
            // A shot that could not be dragged leaves the old state behind; Stuck keeps it out of
            // both the wins and the beam.
            if (!error.empty()) result.outcome = Outcome::Stuck;
            glm::vec3 hole = driver.holePosition();
            double score = result.outcome == Outcome::Won ? -1.0 : glm::distance(result.ballPosition, hole);
            return json{{"o", static_cast<int>(result.outcome)}, {"s", score},
                        {"p", {result.ballPosition.x, result.ballPosition.y, result.ballPosition.z}}}
                .dump();
        });
    auto answers = runForked(jobs, settings_.parallel);
    // Counted here because a child's changes to trials_ are lost when it exits.
    trials_ += static_cast<long long>(shots.size());
    std::vector<Trial> trials;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        if (!answers[i]) continue;
        json a = json::parse(*answers[i], nullptr, false);
        if (a.is_discarded()) continue;
        Trial t;
        t.shot = shots[i];
        t.outcome = a["o"].get<int>();
        t.score = a["s"].get<double>();
        t.x = a["p"][0].get<double>();
        t.y = a["p"][1].get<double>();
        t.z = a["p"][2].get<double>();
        trials.push_back(t);
    }
    return trials;
}

std::optional<std::vector<Shot>> Solver::search(int depth) {
    ShotDriver driver(session_);
    Settled now = driver.status();
    if (now.outcome != Outcome::Ready) return std::nullopt;
    std::vector<Trial> trials = tryAll(candidates());
    // A win: prefer the softest one, which is the most forgiving.
    const Trial* win = nullptr;
    // On equal power the earlier candidate stays, which favours the directions aimed at the hole.
    for (const auto& t : trials)
        if (t.outcome == static_cast<int>(Outcome::Won) && (!win || t.shot.power < win->shot.power)) win = &t;
    if (win) return std::vector<Shot>{win->shot};
    // With one shot left, the trials above have already covered everything that could be played.
    if (now.shotsLeft <= 1 || depth >= settings_.maxDepth) return std::nullopt;

    std::vector<Trial> ready;
    for (const auto& t : trials)
        if (t.outcome == static_cast<int>(Outcome::Ready)) ready.push_back(t);
    std::sort(ready.begin(), ready.end(), [](const Trial& a, const Trial& b) { return a.score < b.score; });
    std::vector<Trial> beam;
    // Nearest ends are taken first, and an end too close to one already taken is skipped. With
    // distinct at 1.0, two balls resting 0.1 apart would lead to nearly the same search, so only
    // the nearer to the hole is kept.
    for (const auto& t : ready) {
        bool distinct = std::none_of(beam.begin(), beam.end(), [&](const Trial& b) {
            return std::hypot(b.x - t.x, b.y - t.y, b.z - t.z) < settings_.distinct;
        });
        if (distinct) beam.push_back(t);
        if (static_cast<int>(beam.size()) >= settings_.beam) break;
    }
    for (const auto& candidate : beam) {
        // Branches run one at a time, as the tryAll inside each already forks up to the parallel
        // limit. The shot is played again because the child that first tried it is gone.
        auto answer = runForked({[this, candidate, depth] {
                                    ShotDriver d(session_);
                                    std::string error;
                                    d.playAndSettle(candidate.shot, &error);
                                    auto rest = search(depth + 1);
                                    json out = json::array();
                                    if (rest)
                                        for (const auto& s : *rest) out.push_back(toJson(s));
                                    return json{{"found", rest.has_value()}, {"shots", out}, {"trials", trials_}}.dump();
                                }},
                                1)[0];
        if (!answer) continue;
        json a = json::parse(*answer, nullptr, false);
        if (a.is_discarded()) continue;
        // The child started from a copy of this count, so its total includes ours: from 910 it may
        // report 1820, and adding would count the first 910 twice.
        trials_ = std::max(trials_, a["trials"].get<long long>());
        if (!a["found"].get<bool>()) continue;
        std::vector<Shot> sequence{candidate.shot};
        for (const auto& s : a["shots"]) sequence.push_back(shotFromJson(s));
        return sequence;
    }
    return std::nullopt;
}

// Both passes start from the same state, since shots are played only in children. The wide
// settings stay in place afterwards, and trials_ adds up over both.
std::optional<std::vector<Shot>> Solver::solve() {
    if (auto found = search(1)) return found;
    settings_.beam = settings_.wideBeam;
    settings_.distinct = settings_.wideDistinct;
    return search(1);
}

}  // namespace autoplay
