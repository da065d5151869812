/*
 * Draws a ball inside a trigger sphere towards the middle and lets it drop once it has been close
 * for long enough. Entering turns the body's gravity off and clears the contact clock, each stay
 * step runs Pull, and leaving turns gravity on again. When Pull returns true, Capture drops the
 * ball and tells the ball, the manager, the sound and the bound event. A ghost ball goes through
 * the same Pull and Drop, but with its clock on itself and without those calls.
 */
#include "game/golf/golf_hole.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/golf/golf_ball.h"
#include "game/golf/ghost_ball.h"
#include "game/golf/golf_game_manager.h"
#include "game/sound/sound_manager.h"

namespace MyApp::Golf {

void GolfHole::Start() {
    golfGameManager = world().findObjectOfType<GolfGameManager>();
    if (!golfGameManager) {
        engine::log::error("Golf GameManager not found.");
        enable = false;
        world().requestQuit();
        return;
    }
    _sphereCollider = gameObject().getComponent<engine::SphereCollider>();
    if (_sphereCollider) {
        _sphereCollider->isTrigger = true;
        // Pull divides by radius, so a collider radius of 0 is replaced by 1.
        radius = _sphereCollider->radius == 0.0f ? 1.0f : _sphereCollider->radius;
    }
}

void GolfHole::OnTriggerEnter(engine::Collider& other) {
    if (!enable) return;
    if (GhostBall* ghost = GhostBall::Of(other)) {
        // The "Show me" ghost is pulled as the ball is, on its own clock, and tells nobody.
        if (&other != ghost->_collider.get()) return;
        ghost->holeContactTime = 0.0f;
        if (gravityEnable && ghost->_rb) ghost->_rb->useGravity = false;
        return;
    }
    if (&other != _sphereCollider.get()) {
        if (auto* ball = other.gameObject().getComponent<GolfBall>()) {
            ContactTime = 0.0f;
            if (gravityEnable && ball->_rb) ball->_rb->useGravity = false;
        }
    }
    vortexIntensity = 0.0f;
}

void GolfHole::OnTriggerExit(engine::Collider& other) {
    if (!enable) return;
    if (GhostBall* ghost = GhostBall::Of(other)) {
        if (&other != ghost->_collider.get()) return;
        ghost->holeContactTime = 0.0f;
        if (gravityEnable && ghost->_rb) ghost->_rb->useGravity = true;
        return;
    }
    onOutOfHole.raise();
    if (auto* ball = other.gameObject().getComponent<GolfBall>()) {
        ContactTime = 0.0f;
        if (gravityEnable && ball->_rb) ball->_rb->useGravity = true;
    }
    vortexIntensity = 0.0f;
}

void GolfHole::OnTriggerStay(engine::Collider& other) {
    if (!enable) return;
    if (GhostBall* ghost = GhostBall::Of(other)) {
        if (ghost->Holed() || !ghost->_rb || &other != ghost->_collider.get()) return;
        float vortex = 0.0f;
        if (!Pull(*ghost, ghost->holeContactTime, vortex)) return;
        Drop(*ghost);
        ghost->setBallIsInHole();
        return;
    }
    // Once captured, the ball is no longer pulled, or the pull would fight its fall into the cup.
    if (captured_) return;
    GolfBall* ball = other.gameObject().getComponent<GolfBall>();
    if (!ball || !ball->_rb) return;
    // Raised before the pull on each step, because GolfGameManager must know the ball is inside
    // before it charges a stopped shot.
    onHoleDetected.raise();
    if (Pull(*ball, ContactTime, vortexIntensity)) Capture(*ball);
}

template <class Ball>
bool GolfHole::Pull(Ball& ball, float& contactTime, float& vortex) {
    // Closeness to the middle is measured across the green, so sinking does not count against it.
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    glm::vec3 mouth = transform().position();
    glm::vec3 offset = ball.Position() - mouth;
    // Removes the vertical part: an offset of (0.1, 0.3, 0) gives 0.1, which is within a
    // safeRadius of 0.2 although the ball is about 0.32 away.
    float across = glm::length(offset - up * glm::dot(offset, up));
    if (across < safeRadius) {
        // Time outside safeRadius neither adds to the clock nor clears it; entering or leaving the
        // trigger does. With a maxContactTime of 2 and steps of 0.02 s, capture takes about 100
        // steps near the middle.
        contactTime += time().fixedDeltaTime();
        if (contactTime > maxContactTime) return true;
    }
    if (!gravityEnable) return false;
    // Grows with the clock: 1 second of 2 with a sinkDepth of 0.4 puts the centre 0.2 below the
    // mouth. Outside safeRadius it is 0.
    float sink = across < safeRadius && maxContactTime > 0.0f
                     ? sinkDepth * std::min(contactTime / maxContactTime, 1.0f)
                     : 0.0f;
    glm::vec3 centre = mouth - up * sink;
    float d = glm::distance(centre, ball.Position());
    glm::vec3 v = centre - ball.Position();
    float length = glm::length(v);
    // A ball already at the centre has no direction, and dividing by its length would give NaN.
    glm::vec3 n = length <= 1e-5f ? glm::vec3(0.0f) : v / length;
    float s = time().smoothDeltaTime();
    float m = ball._rb->mass;
    // Moves the ball by a fixed share of the remaining distance, so 0.4 away at 0.05 is a move of
    // 0.02; the forces below come on top.
    ball.SetPosition(ball.Position() + n * (convergenceCoefficient * d));
    ball.AddForce(n * (s * (d / radius) * m * gravityForce * (contactTime + 1.0f)));
    // Strongest at the centre and 0 at the rim: with radius 1 and strength 100, a distance of 0.25
    // gives 75.
    vortex = vortexStrength * ((radius - d) / radius);
    ball.AddForce(n * s * vortex * m * (contactTime + 1.0f));
    return false;
}

template <class Ball>
void GolfHole::Drop(Ball& ball) {
    if (!gravityEnable) return;
    // Let go over the middle: it drops to the cup's bottom, drifting off the pole.
    glm::vec3 away = ball.Position() - transform().position();
    away.y = 0.0f;
    // Directly over the middle there is nothing to normalise, so the x axis is taken.
    away = glm::length(away) > 1e-4f ? glm::normalize(away) : glm::vec3(1.0f, 0.0f, 0.0f);
    // Replaces the velocity built up by the pull, so only the nudge and gravity act from here.
    ball._rb->setVelocity(away * dropNudge);
    ball._rb->useGravity = true;
}

void GolfHole::Capture(GolfBall& ball) {
    captured_ = true;
    Drop(ball);
    ball.setBallIsInHole();
    if (auto* manager = golfGameManager.get()) manager->setTargetHole(this);
    if (SoundManager::instance) SoundManager::instance->PlayFx(SoundTypes::HoletheBall);
    ballCapturedEvent.Invoke();
}

}  // namespace MyApp::Golf
