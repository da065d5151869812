/*
 * Catches a ball that enters the funnel's trigger and carries it to the centre.
 * CircularMotionManager cancels the ball's speed and gravity, then hands a target and one of two
 * modes to the ball's RotateAround, whose FixedUpdate moves it by position: an orbit that closes
 * in, or a straight pull.
 */
#include "game/golf/props/funnel.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/golf/ghost_ball.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_camera.h"
#include "game/sound/sound_manager.h"
#include "sdk/haptics/haptics.h"

void RotateAround::Start() {
    // The "Show me" ghost spirals in silence.
    if (!gameObject().getComponent<MyApp::Golf::GhostBall>()) StartCoroutine(HapticsWhileSpiralling());
}

void RotateAround::OnDisable() {
    // A ghost hidden mid-spiral starts its next show on the tee, not in a funnel.
    applyRotatiionalForce = false;
    applyAttractionForce = false;
}

engine::Routine RotateAround::HapticsWhileSpiralling() {
    // Waits for the first orbit, then gives five pulses 0.2 s apart in real time, whatever the
    // time scale. It runs once per Start.
    co_await engine::WaitUntil([this] { return applyRotatiionalForce; });
    for (int i = 0; i < 5; ++i) {
        co_await engine::WaitForSecondsRealtime(0.2f);
        sdk::haptics::play(sdk::haptics::Pattern::SoftImpact);
    }
}

void RotateAround::MoveTowardsTarget(float maxStep) {
    engine::GameObject* t = target.get();
    if (!t) return;
    glm::vec3 here = transform().position();
    glm::vec3 goal = t->transform().position();
    glm::vec3 delta = goal - here;
    float distance = glm::length(delta);
    // Lands exactly on the goal when it is within one step, so the ball cannot overshoot and swing
    // back. With a step of 0.4, a ball 1 unit away moves 0.4 and one 0.3 away arrives. The
    // tiny-distance test avoids dividing by zero.
    transform().setPosition(distance <= maxStep || distance < 1e-6f ? goal : here + delta / distance * maxStep);
}

void RotateAround::FixedUpdate() {
    engine::GameObject* t = target.get();
    if (!t) return;
    float step = time().fixedDeltaTime();
    if (applyRotatiionalForce) {
        // The turn about the vertical axis keeps the distance to the target; only the move after
        // it closes in, so a speed of 0 circles without arriving.
        transform().rotateAround(t->transform().position(), {0.0f, 1.0f, 0.0f}, degree * step);
        MoveTowardsTarget(speed * step);
    }
    if (applyAttractionForce) MoveTowardsTarget(attractionSpeed * step);
}

void CircularMotionManager::OnTriggerEnter(engine::Collider& other) {
    if (auto* ghost = MyApp::Golf::GhostBall::Of(other)) {
        // The ghost is carried into the centre as the ball is, with no sound and no camera.
        if (&other != ghost->_collider.get() || ghost->Holed()) return;
        ghost->setCaughtByFunnel();
        if (ghost->_rb) {
            ghost->_rb->useGravity = false;
            ghost->_rb->setVelocity(glm::vec3(0.0f));
        }
        if (auto* spiral = other.gameObject().getComponent<RotateAround>()) Spiral(*spiral);
        return;
    }
    if (!other.gameObject().compareTag("Ball")) return;
    auto* ball = other.gameObject().getComponent<MyApp::Golf::GolfBall>();
    if (!ball) return;
    ball->enable = false;
    if (ball->_rb) {
        ball->_rb->useGravity = false;
        ball->_rb->setVelocity(glm::vec3(0.0f));
    }
    auto* spiral = other.gameObject().getComponent<RotateAround>();
    if (!spiral) return;
    Spiral(*spiral);
    if (isCircular) {
        if (SoundManager::instance) SoundManager::instance->PlayFx(SoundTypes::HoletheBall);
        GolfCamera::canFollow = false;
    }
}

void CircularMotionManager::Spiral(RotateAround& spiral) {
    // A funnel with no target leaves the spiral's own in place.
    if (target) spiral.target = target;
    // Both flags are written, so a mode left from an earlier catch cannot run beside the new one.
    spiral.applyRotatiionalForce = isCircular;
    spiral.applyAttractionForce = !isCircular;
}
