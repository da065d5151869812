/*
 * Plays a shot through the headless session and steps frames until the ball can be hit again or
 * the level has ended. status reads the world without advancing it, and settle calls it before
 * each step. Stuck also covers a ball that is still moving, which settle takes as a reason to go
 * on stepping. The driver keeps only a reference, so the session must outlive it.
 */
#include "tools/autoplay/shot_driver.h"

#include "app/game_app.h"
#include "app/headless.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_game_manager.h"
#include "game/golf/golf_hole.h"

namespace autoplay {

using MyApp::Golf::GolfBall;
using MyApp::Golf::GolfGameManager;

namespace {
// The camera settles on the ball for this long before each drag, as a player would wait.
constexpr long long kLookFrames = 45;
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

// Gives the origin when the world has no ball.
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
    // Without a manager or a ball the outcome stays at its default, Stuck.
    if (!manager || !ball) return s;
    // The hole is checked before the loss, so a ball sunk with the last shot counts as won even if
    // both hold.
    if (manager->GameState() == GolfGameManager::State::BallIsInHole) s.outcome = Outcome::Won;
    else if (manager->LevelLost()) s.outcome = Outcome::Lost;
    // A ball that does not listen yet (the level's opening camera pass) is waited for.
    else if (ball->ballState == GolfBall::BallState::Idle && ball->enable) s.outcome = Outcome::Ready;
    return s;
}

// The look pause counts towards frames: a ball ready after 100 frames reports 145, and the total
// can pass maxFrames by up to 44.
Settled ShotDriver::settle(long long maxFrames) {
    long long frames = 0;
    for (; frames < maxFrames; ++frames) {
        Settled s = status();
        if (s.outcome != Outcome::Stuck) {
            if (s.outcome == Outcome::Ready) {
                session_.advanceFrames(kLookFrames);
                // The world has moved on during the pause, so the state is read afresh and
                // returned as it is.
                s = status();
                frames += kLookFrames;
            }
            s.frames = frames;
            return s;
        }
        session_.advanceFrames(1);
    }
    // The loop checks before it steps, so the last step still needs its own check.
    Settled s = status();
    s.frames = frames;
    return s;
}

bool ShotDriver::play(const Shot& shot, std::string* error) {
    nlohmann::json answer = session_.putt(shot.angleDegrees, shot.power);
    if (answer.contains("error")) {
        if (error) *error = answer["error"].get<std::string>();
        return false;
    }
    return true;
}

Settled ShotDriver::playAndSettle(const Shot& shot, std::string* error) {
    // A refused drag returns the present state, which may well be Ready; callers must look at
    // error to tell.
    if (!play(shot, error)) return status();
    return settle();
}

}  // namespace autoplay
