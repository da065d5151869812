#pragma once
// One putt as the bot thinks of it: a compass direction on the ground and a share of the
// ball's full charge. The driver turns it into a real drag on the screen.
#include <nlohmann/json.hpp>
#include <vector>

namespace autoplay {

struct Shot {
    double angleDegrees = 0.0;  // 0 = towards +z, 90 = towards +x
    double power = 0.0;         // 0..1 of the largest charge
};

inline nlohmann::json toJson(const Shot& s) { return {{"angle", s.angleDegrees}, {"power", s.power}}; }
inline Shot shotFromJson(const nlohmann::json& j) { return {j.at("angle").get<double>(), j.at("power").get<double>()}; }

}  // namespace autoplay
