#pragma once
// A putt given as a compass direction on the ground and a share of the ball's full charge,
// turned into the drag a finger would make on the screen: press on the ball, pull back away
// from the direction, release.
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app {

struct PuttDrag {
    glm::vec2 press{0.0f};  // the ball's centre on screen
    glm::vec2 pull{0.0f};   // where the finger lets go
};

// angleDegrees: 0 towards +z, 90 towards +x; power 0..1 (clamped). Empty, with the reason,
// when there is no ball to putt or the drag would leave the screen.
std::optional<PuttDrag> puttDrag(engine::World& world, double angleDegrees, double power, std::string* error);

}  // namespace app
