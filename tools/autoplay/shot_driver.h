#pragma once
// Plays shots through the real input path: a press on the ball's screen position, a drag to
// the point that gives the wanted direction and charge, a release, and then frames until the
// shot has played out.
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "tools/autoplay/shot.h"

namespace app {
class GameApp;
class HeadlessSession;
}  // namespace app

namespace engine {
class World;
}

namespace autoplay {

enum class Outcome { Ready, Won, Lost, Stuck };
const char* outcomeName(Outcome outcome);

struct Settled {
    Outcome outcome = Outcome::Stuck;
    glm::vec3 ballPosition{0.0f};
    int shotsLeft = 0;
    long long frames = 0;  // frames the shot took
};

class ShotDriver {
public:
    explicit ShotDriver(app::HeadlessSession& session);

    // Waits until the ball waits for a shot (or the level ended); false when it never does.
    Settled settle(long long maxFrames = 60LL * 60);
    // Drags and releases; false (with the reason) when the drag cannot be made on screen.
    bool play(const Shot& shot, std::string* error);
    // play + settle.
    Settled playAndSettle(const Shot& shot, std::string* error);

    Settled status() const;
    glm::vec3 ballPosition() const;
    glm::vec3 holePosition() const;

private:
    app::HeadlessSession& session_;
};

}  // namespace autoplay
