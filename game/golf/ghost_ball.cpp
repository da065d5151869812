/*
 * Replays a list of recorded shots with a second body, as a small state machine. Play sets up the
 * body, the shots and the camera target, then Update takes each shot from Aiming through Release
 * to Rolling, and Roll either aims the next one or stops. The charge, force, damping and end of a
 * roll are asked of the real ball. Every ending goes through Stop, which deactivates the object
 * and leaves the clean-up to OnDisable.
 */
#include "game/golf/ghost_ball.h"

#include <algorithm>
#include <utility>

#include "engine/core/world.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_camera.h"

namespace MyApp::Golf {

// Goes by way of the attached body, so a collider without one, or whose body is not on a ghost's
// object, gives null.
GhostBall* GhostBall::Of(engine::Collider& collider) {
    engine::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject().getComponent<GhostBall>() : nullptr;
}

bool GhostBall::Play(GolfBall& ball, const glm::vec3& tee, std::vector<RecordedShot> shots) {
    // Ends a running show first, even when the new list turns out empty. The later setActive(true)
    // then runs OnEnable, which clears an old stop request.
    Stop();
    if (shots.empty()) return false;
    gameObject().setActive(true);
    _rb = gameObject().getComponent<engine::Rigidbody>();
    _collider = gameObject().getComponent<engine::Collider>();
    if (!_rb || !_collider) {
        gameObject().setActive(false);
        return false;
    }
    // The ball's body settings, so the two roll alike whatever the content gave the ghost.
    if (engine::Rigidbody* real = ball._rb.get()) {
        _rb->mass = real->mass;
        _rb->drag = real->drag;
        _rb->angularDrag = real->angularDrag;
        _rb->continuousCollision = real->continuousCollision;
        _rb->sleepLinearThreshold = real->sleepLinearThreshold;
        _rb->sleepAngularThreshold = real->sleepAngularThreshold;
    }
    _rb->passesThroughBodies = true;
    rules_ = &ball;
    shots_ = std::move(shots);
    shot_ = 0;
    SetPosition(tee);
    transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    GolfCamera::followInstead = &gameObject();
    // Comes last: the aim line reads the shots, the index and the position set above.
    Aim();
    return true;
}

// Hidden, the ghost's OnDisable ends the show: no aim line, the camera back on the ball.
void GhostBall::Stop() { gameObject().setActive(false); }

void GhostBall::OnEnable() {
    stopRequested_ = false;
    GolfBall::onMouseTouched.add(this, &GhostBall::OnBallTouched);
}

void GhostBall::OnDisable() {
    GolfBall::onMouseTouched.remove(this, &GhostBall::OnBallTouched);
    // Hidden by its scene going away as much as by its end.
    phase_ = Phase::Hidden;
    ShowAimLine(false);
    // Lets go of the camera only if it still follows this ghost, so another target stays.
    if (GolfCamera::followInstead.get() == &gameObject()) GolfCamera::followInstead = nullptr;
}

void GhostBall::AddForce(const glm::vec3& force) {
    if (_rb && rules_) _rb->AddForce(force, rules_->ShotForceMode());
}

void GhostBall::EndIn(float seconds) {
    phase_ = Phase::Holed;
    phaseSeconds_ = 0.0f;
    holdSeconds_ = seconds;
    ShowAimLine(false);
}

void GhostBall::Aim() {
    phase_ = Phase::Aiming;
    phaseSeconds_ = 0.0f;
    if (_rb) {
        GolfBall::StopBody(*_rb);
        _rb->useGravity = false;  // it waits where it lies, as the ball does
    }
    ShowAimLine(true);
}

void GhostBall::Release() {
    GolfBall* rules = rules_.get();
    if (!rules || !_rb) {
        Stop();
        return;
    }
    // The index is in range here: Play refuses an empty list and Roll aims again only while shots
    // remain.
    const RecordedShot& shot = shots_[static_cast<std::size_t>(shot_)];
    ShowAimLine(false);
    _rb->useGravity = true;
    shotStart_ = Position();
    AddForce(rules->ShotForce(shotDirection(shot.angle), rules->ChargeFor(shot.power)));
    stepsSinceShot_ = 0;
    phase_ = Phase::Rolling;
    phaseSeconds_ = 0.0f;
}

void GhostBall::Roll() {
    GolfBall* rules = rules_.get();
    if (!rules || !_rb) {
        Stop();
        return;
    }
    rules->DampCrawl(*_rb);
    // The force has not moved the body before a physics step has run, so RollEnd would take it for
    // stopped.
    if (stepsSinceShot_ == 0) return;
    switch (rules->RollEnd(*_rb, shotStart_, Position())) {
        case GolfBall::BallEvent::BallStopped:
            if (++shot_ < ShotCount()) Aim();
            else Stop();
            return;
        case GolfBall::BallEvent::FarDistance: Stop(); return;
        default: break;
    }
    if (phaseSeconds_ > longestRollSeconds) Stop();
}

void GhostBall::Update() {
    // The touch handler only sets a flag: stopping there would unregister the handler while its
    // own event is being raised.
    if (stopRequested_) {
        Stop();
        return;
    }
    phaseSeconds_ += time().deltaTime();
    switch (phase_) {
        case Phase::Aiming:
            if (phaseSeconds_ >= aimSeconds) Release();
            break;
        case Phase::Rolling: Roll(); break;
        case Phase::Holed:
            if (phaseSeconds_ >= holdSeconds_) Stop();
            break;
        case Phase::Hidden: break;
    }
}

void GhostBall::FixedUpdate() {
    if (phase_ == Phase::Rolling) ++stepsSinceShot_;
}

void GhostBall::ShowAimLine(bool shown) {
    engine::GameObject* line = aimLine.get();
    if (!line) return;
    if (!shown || shots_.empty() || shot_ >= ShotCount()) {
        line->setActive(false);
        return;
    }
    const RecordedShot& shot = shots_[static_cast<std::size_t>(shot_)];
    line->transform().setPosition(Position());
    line->transform().lookAlong(shotDirection(shot.angle));
    glm::vec3 scale = line->transform().localScale();
    // Power 0.5 at a length of 6 draws 3 units; the floor of 0.05 still shows 0.3 for a shot of no
    // power.
    line->transform().setLocalScale({scale.x, scale.y, aimLineLength * std::max(shot.power, 0.05f)});
    line->setActive(true);
}

}  // namespace MyApp::Golf
