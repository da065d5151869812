/*
 * Works a putt out backwards: from the wanted power to the charge, from the charge to a pull
 * length on the ground, and from there to two screen points through the ball's camera.
 */
#include "app/putt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_game_manager.h"
#include "game/golf/recorded_shot.h"

namespace app {

using MyApp::Golf::GolfBall;
using MyApp::Golf::GolfGameManager;

std::optional<PuttDrag> puttDrag(engine::World& world, double angleDegrees, double power, std::string* error) {
    GolfBall* ball = GolfGameManager::ball.in(world).get();
    if (!ball || !ball->_camera) {
        if (error) *error = "no ball or camera";
        return std::nullopt;
    }
    const engine::Camera& camera = *ball->_camera;
    float charge = ball->ChargeFor(static_cast<float>(std::clamp(power, 0.0, 1.0)));
    // Inverts charge = (pull - minForceDistance) * sensitivity. With a minimum of 0.5, a
    // sensitivity of 5 and a charge of 10 the pull is 2.5. The test avoids dividing by zero.
    float pull = ball->minForceDistance + (ball->potentialForceSensitivity > 0 ? charge / ball->potentialForceSensitivity : 0.0f);
    glm::vec3 direction = MyApp::Golf::shotDirection(angleDegrees);
    glm::vec3 b = ball->Position();
    PuttDrag drag{camera.worldToScreenPoint(b), camera.worldToScreenPoint(b - direction * pull)};
    glm::vec2 screen = world.screenSize();
    auto onScreen = [&](glm::vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y; };
    // Points exactly on the screen's edge still pass.
    if (!onScreen(drag.press) || !onScreen(drag.pull)) {
        if (error) *error = "the drag would leave the screen";
        return std::nullopt;
    }
    return drag;
}

}  // namespace app
