#include "tools/autoplay/shot_driver.h"

#include <algorithm>
#include <cmath>

#include "app/game_app.h"
#include "app/headless.h"
#include "engine/core/camera.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_game_manager.h"
#include "game/golf/golf_hole.h"

namespace autoplay {

using MyApp::Golf::GolfBall;
using MyApp::Golf::GolfGameManager;

namespace {
// The camera settles on the ball for this long before each drag, as a player would wait.
constexpr long long kLookFrames = 45;
constexpr long long kHoldFrames = 4;
}  // namespace

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Ready: return "ready";
        case Outcome::Won: return "won";
        case Outcome::Lost: return "lost";
        case Outcome::Stuck: return "stuck";
    }
    return "stuck";
}

ShotDriver::ShotDriver(app::HeadlessSession& session) : session_(session) {}

glm::vec3 ShotDriver::ballPosition() const {
    GolfBall* ball = GolfGameManager::ball.in(session_.game().world()).get();
    return ball ? ball->Position() : glm::vec3(0.0f);
}

glm::vec3 ShotDriver::holePosition() const {
    auto* manager = session_.game().world().findObjectOfType<GolfGameManager>();
    return manager && manager->holeObject ? manager->holeObject->transform().position() : glm::vec3(0.0f);
}

Settled ShotDriver::status() const {
    Settled s;
    auto* manager = session_.game().world().findObjectOfType<GolfGameManager>();
    GolfBall* ball = GolfGameManager::ball.in(session_.game().world()).get();
    s.ballPosition = ballPosition();
    s.shotsLeft = GolfGameManager::totalShots.in(session_.game().world());
    if (!manager || !ball) return s;
    if (manager->GameState() == GolfGameManager::State::BallIsInHole) s.outcome = Outcome::Won;
    else if (manager->LevelLost()) s.outcome = Outcome::Lost;
    // A ball that does not listen yet (the level's opening camera pass) is waited for.
    else if (ball->ballState == GolfBall::BallState::Idle && ball->enable) s.outcome = Outcome::Ready;
    return s;
}

Settled ShotDriver::settle(long long maxFrames) {
    long long frames = 0;
    for (; frames < maxFrames; ++frames) {
        Settled s = status();
        if (s.outcome != Outcome::Stuck) {
            if (s.outcome == Outcome::Ready) {
                session_.advanceFrames(kLookFrames);
                s = status();
                frames += kLookFrames;
            }
            s.frames = frames;
            return s;
        }
        session_.advanceFrames(1);
    }
    Settled s = status();
    s.frames = frames;
    return s;
}

std::optional<ShotDrag> dragForShot(engine::World& world, const Shot& shot, std::string* error) {
    GolfBall* ball = GolfGameManager::ball.in(world).get();
    if (!ball || !ball->_camera) {
        if (error) *error = "no ball or camera";
        return std::nullopt;
    }
    const engine::Camera& camera = *ball->_camera;
    float span = ball->maxForceDistance - ball->minForceDistance;
    float maxCharge = std::min(span * ball->potentialForceSensitivity, ball->maxForceDistance);
    float charge = static_cast<float>(std::clamp(shot.power, 0.0, 1.0)) * maxCharge;
    float pull = ball->minForceDistance + (ball->potentialForceSensitivity > 0 ? charge / ball->potentialForceSensitivity : 0.0f);
    double radians = shot.angleDegrees * 3.14159265358979323846 / 180.0;
    glm::vec3 direction{static_cast<float>(std::sin(radians)), 0.0f, static_cast<float>(std::cos(radians))};
    glm::vec3 b = ball->Position();
    glm::vec3 finger = b - direction * pull;
    ShotDrag drag{camera.worldToScreenPoint(b), camera.worldToScreenPoint(finger)};
    glm::vec2 screen = world.screenSize();
    auto onScreen = [&](glm::vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y; };
    if (!onScreen(drag.press) || !onScreen(drag.drag)) {
        if (error) *error = "the drag would leave the screen";
        return std::nullopt;
    }
    return drag;
}

bool ShotDriver::play(const Shot& shot, std::string* error) {
    auto drag = dragForShot(session_.game().world(), shot, error);
    if (!drag) return false;
    auto* manager = session_.game().world().findObjectOfType<GolfGameManager>();
    int shotsBefore = manager ? manager->PlayerShoots() : 0;
    auto& input = session_.game().world().input();
    input.pressPointer(drag->press);
    session_.advanceFrames(1);
    input.movePointer(drag->drag);
    session_.advanceFrames(kHoldFrames);
    input.releasePointer();
    session_.advanceFrames(2);  // the release, then the controller counting the shot
    if (!manager || manager->PlayerShoots() == shotsBefore) {
        if (error) *error = "the drag made no shot";
        return false;
    }
    return true;
}

Settled ShotDriver::playAndSettle(const Shot& shot, std::string* error) {
    if (!play(shot, error)) return status();
    return settle();
}

}  // namespace autoplay
