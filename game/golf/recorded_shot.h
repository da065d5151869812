#pragma once
// A recorded putt: a compass direction on the ground and a share of the ball's full charge,
// as the bot's winning shots are kept.
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>
#include <string>
#include <vector>

namespace MyApp::Golf {

struct RecordedShot {
    float angle = 0.0f;  // degrees: 0 towards +z, 90 towards +x
    float power = 0.0f;  // 0..1 of the longest pull
};

// One course's winning shots, played in turn from its tee.
struct RecordedCourse {
    std::string course;  // the course's template, "Levels/Level 6"
    std::vector<RecordedShot> shots;
};

inline glm::vec3 shotDirection(double angleDegrees) {
    double radians = angleDegrees * std::numbers::pi / 180.0;
    return {static_cast<float>(std::sin(radians)), 0.0f, static_cast<float>(std::cos(radians))};
}

}  // namespace MyApp::Golf
