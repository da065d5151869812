#pragma once
// The headless line protocol: one command per line in, one JSON object per line out.
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/time.h"

namespace app {

class GameApp;

class HeadlessSession {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    HeadlessSession(GameApp& game, engine::VirtualClock& clock) : game_(game), clock_(clock) {}

    // Runs one command line; the answer is a JSON object (with "error" on a bad command).
    nlohmann::json execute(const std::string& line);
    bool finished() const { return finished_; }

    // Reads commands until "quit", the end of input, or the game quitting by itself.
    int run(std::istream& in, std::ostream& out);

    void advanceFrames(long long frames);
    // The drag of one putt (see app/putt.h): press on the ball, a frame, the pull, a few frames
    // held, the release, two frames for the shot to count. An error when no shot started.
    nlohmann::json putt(double angleDegrees, double power);
    GameApp& game() { return game_; }

private:
    nlohmann::json pointer(const std::vector<std::string>& words);
    // Presses and releases the pointer on a button, as a finger would.
    nlohmann::json tap(bool byPath, const std::string& target);
    // Runs frames until the game has seen every pointer event sent so far (at least one).
    void deliverPointer();
    void killAfterCommits(int count);
    // Marks an answer (and the session) as over when the game has quit.
    nlohmann::json noteQuit(nlohmann::json answer);

    GameApp& game_;
    engine::VirtualClock& clock_;
    bool finished_ = false;
};

}  // namespace app
