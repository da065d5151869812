/*
 * Runs the ball from touch to rest. Update drives the states: IdleStep looks for a press on the
 * ball, TouchedStep follows the drag and the release, and ReleasedStep applies the force once and
 * then watches the roll. FixedUpdate works beside it, computing the charge and direction during a
 * drag and counting physics steps after a shot. Both sides share p2, the charge, the direction and
 * the secondTouch flag. Once the state is Finish, Update does nothing until ResetBall initialises
 * the ball again.
 */
#include "game/golf/golf_ball.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/golf/camera_switch_trigger.h"
#include "game/progress/game_constants.h"
#include "game/sound/sound_manager.h"

namespace MyApp::Golf {
namespace {

constexpr float kZeroSquared = 9.9999994e-11f;  // (1e-5)^2: below this a vector counts as zero

// Past this distance from the ball on screen (pixels) a drag counts as this long: already a
// full-strength shot, and the ray through it stays well inside float range.
constexpr float kLongestDragPixels = 20000.0f;

bool isFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

glm::vec3 normalizedOrZero(const glm::vec3& v) {
    float length = glm::length(v);
    if (std::isinf(length) && isFinite(v)) {
        // The length of a huge vector overflows; its direction survives a scale-down.
        return normalizedOrZero(v / std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}));
    }
    // The negated comparison also catches NaN, which fails every ordering test, so the result is a
    // unit vector or zero.
    return !(length >= 1e-5f) || std::isinf(length) ? glm::vec3(0.0f) : v / length;
}

float lengthSquared(const glm::vec3& v) { return glm::dot(v, v); }

// The pointer, pulled in along its line from the ball when it lies absurdly far away;
// nothing for a pointer that is not a finite point.
std::optional<glm::vec2> clampedDragPoint(glm::vec2 pointer, glm::vec2 ball) {
    if (!std::isfinite(pointer.x) || !std::isfinite(pointer.y)) return std::nullopt;
    glm::vec2 offset = pointer - ball;
    // Tested per axis, so a diagonal drag may be somewhat longer and still pass. An offset of
    // (30000, 40000) has direction (0.6, 0.8) and becomes (12000, 16000).
    if (std::fabs(offset.x) <= kLongestDragPixels && std::fabs(offset.y) <= kLongestDragPixels) return pointer;
    glm::vec3 direction = normalizedOrZero(glm::vec3(offset, 0.0f));
    return ball + glm::vec2(direction) * kLongestDragPixels;
}

}  // namespace

glm::vec3 GolfBall::Position() const { return transform().position(); }

void GolfBall::SetPosition(const glm::vec3& position) { transform().setPosition(position); }

void GolfBall::Awake() { Initialise(); }

void GolfBall::Start() {
    if (SoundManager::instance) SoundManager::instance->PlayFx(SoundTypes::GamePlay);
}

// Serves both Awake and ResetBall. The state is reset even when a piece is missing; only the first
// missing one is logged, then the app is asked to quit.
bool GolfBall::Initialise() {
    // The body is looked up before the state is set: the idle state switches its gravity
    // off, and on the first call there would be no body yet to switch.
    if (!_camera) _camera = engine::Camera::main(world());
    if (!_rb) _rb = gameObject().getComponent<engine::Rigidbody>();
    if (!_collider) _collider = gameObject().getComponent<engine::Collider>();
    ballEvent = BallEvent::None;
    startPosition = Position();
    lastShadowPosition = Position();
    setBallState(BallState::Idle);
    potentialForceReleased = false;
    _shadowInstantiateRate = 0.0f;
    potentialEnergy_ = 0.0f;
    if (engine::GameObject* canvas = sliderCanvas.get()) canvas->setActive(false);
    const char* missing = !_camera ? "Camera not found." : !_rb ? "Ball Rigidbody not found." : !_collider ? "Ball Collider not found." : nullptr;
    if (missing) {
        engine::log::error(missing);
        world().requestQuit();
        return false;
    }
    StopBall();
    // Limits given the wrong way round are swapped, 5 and 1 becoming 1 and 5, so the span between
    // them is never negative.
    if (maxForceDistance < minForceDistance) std::swap(maxForceDistance, minForceDistance);
    return true;
}

void GolfBall::StopBall() {
    if (_rb) StopBody(*_rb);
}

void GolfBall::StopBody(engine::Rigidbody& body) {
    bool kinematic = body.isKinematic;
    body.isKinematic = true;
    body.setVelocity(glm::vec3(0.0f));
    // Spin left from the last roll would bend the next putt.
    body.setAngularVelocity(glm::vec3(0.0f));
    body.isKinematic = kinematic;
}

// Keeps gravity in step with the state: off while the ball waits or is aimed, on once it is
// released. Finish leaves gravity as it is.
void GolfBall::setBallState(BallState state) {
    ballState = state;
    switch (state) {
        case BallState::Null:
        case BallState::Idle:
        case BallState::Touched:
            if (_rb) _rb->useGravity = false;
            onShotUnderway.raise(false);
            break;
        case BallState::Released:
            if (_rb) _rb->useGravity = true;
            onShotUnderway.raise(true);
            if (SoundManager::instance) SoundManager::instance->PlayFx(SoundTypes::SHOT);
            break;
        case BallState::Finish:
            break;
    }
}

void GolfBall::Update() {
    if (!enable || ballState == BallState::Finish) return;
    switch (ballState) {
        case BallState::Touched: TouchedStep(); break;
        case BallState::Released:
            // Damping goes first, so the roll is judged on the velocity it leaves.
            Damping();
            ReleasedStep();
            break;
        default: IdleStep(); break;
    }
}

void GolfBall::FixedUpdate() {
    if (potentialForceReleased) ++stepsSinceShot_;
    // The charge is worked out here and not at the release, so a shot uses the values of the last
    // physics step of the drag.
    if (enable && secondTouch) ChargeAndAim();
}

void GolfBall::IdleStep() {
    const engine::Input& input = world().input();
    if (!input.pointerDown() || !_camera || !_collider) return;
    engine::Ray ray = _camera->screenPointToRay(input.pointerPosition());
    engine::RaycastHit hit;
    secondTouch = _collider->Raycast(ray, std::numeric_limits<float>::infinity(), hit) ||
                  TouchTarget().raycast(ray).has_value();
    if (!secondTouch) return;
    // The pull starts at the ball, so a physics step before the first drag update finds no charge.
    p2 = Position();
    if (engine::GameObject* canvas = sliderCanvas.get()) {
        canvas->setActive(true);
        canvas->transform().setPosition(Position());
        canvas->transform().setEulerAngles({0.0f, -90.0f, 0.0f});
    }
    setBallState(BallState::Touched);
}

engine::Sphere GolfBall::TouchTarget() const {
    const engine::Transform& eye = _camera->transform();
    float depth = std::max(0.0f, glm::dot(Position() - eye.position(), eye.forward()));
    // Pixels become world units at the ball's depth: at 0.01 units per pixel the radius is 0.5 *
    // 140 * 0.01 = 0.7. The caller must have checked the camera.
    return {Position(), 0.5f * kMinTouchDiameter * _camera->unitsPerPixelAt(depth)};
}

void GolfBall::TouchedStep() {
    if (!world().input().pointerHeld()) {
        if (engine::GameObject* canvas = sliderCanvas.get()) canvas->setActive(false);
        // Stops ChargeAndAim, which would otherwise go on changing the charge and direction after
        // the release.
        secondTouch = false;
        if (PullPixels() < minPullPixels) {
            // Too short to move the ball: no shot, no sound, the ball waits again.
            potentialEnergy_ = 0.0f;
            potentialForceDirection_ = glm::vec3(0.0f);
            setBallState(BallState::Idle);
            return;
        }
        setBallState(BallState::Released);
        return;
    }
    if (auto point = ProjectPointerOnGround(maxForceDistance)) {
        p2 = *point;
        onMouseTouched.raise();
    } else {
        // With no ground point under the pointer the pull falls back to the ball, which means no
        // charge.
        p2 = Position();
    }
}

// The first call after a release applies the force and later calls judge the roll;
// potentialForceReleased tells the two apart.
void GolfBall::ReleasedStep() {
    if (!potentialForceReleased) {
        glm::vec3 force = ShotForce(potentialForceDirection_, potentialEnergy_);
        // A force that is not finite would put the ball nowhere: no shot, like a zero one.
        if (!isFinite(force) || lengthSquared(force) < kZeroSquared) {
            potentialForceReleased = false;
            // Also the hand-back for the next shot where the ball lies: it waits there still.
            StopBall();
            setBallState(BallState::Idle);
            return;
        }
        // RollEnd measures the distance travelled from here, so it is taken anew for each shot.
        startPosition = Position();
        AddForce(force);
        potentialEnergy_ = 0.0f;
        potentialForceReleased = true;
        stepsSinceShot_ = 0;
        return;
    }
    if (stepsSinceShot_ == 0) return;
    if (BallEvent end = RollEnd(*_rb, startPosition, Position()); end != BallEvent::None) {
        ballEvent = end;
        potentialForceReleased = false;
        // Set directly, without setBallState, so onShotUnderway is not raised for this ending.
        ballState = BallState::Finish;
    } else if (shadowEnable && TrailTest()) {
        DropTrail();
    }
}

void GolfBall::Damping() {
    if (_rb) DampCrawl(*_rb);
}

// Matches what ChargeAndAim gives for the longest pull. With limits 1 and 5 and sensitivity 1.5, 4
// * 1.5 = 6 is capped at 5, so power 0.5 gives 2.5.
float GolfBall::ChargeFor(float power) const {
    float span = maxForceDistance - minForceDistance;
    float maxCharge = std::min(span * potentialForceSensitivity, maxForceDistance);
    return std::clamp(power, 0.0f, 1.0f) * maxCharge;
}

// The direction has unit length or is zero; a zero one gives a zero force, which ReleasedStep
// treats as no shot.
glm::vec3 GolfBall::ShotForce(const glm::vec3& direction, float charge) const {
    return direction * (potentialForceCoefficient * charge);
}

void GolfBall::DampCrawl(engine::Rigidbody& body) const {
    if (!forceToStop) return;
    glm::vec3 v = body.velocity();
    if (lengthSquared(v) > 0.0f && glm::length(v) < velocityThreshold) {
        // This is the share of speed kept per call, not the share lost. At 0.01 a crawl of 0.05
        // drops to 0.0005 and then 0.000005, which RollEnd counts as stopped; at 1 nothing slows.
        const float keep = std::clamp(stopVelocityLerp, 0.0f, 1.0f);
        body.setVelocity(v * keep);
        // The spin goes with it, or a stopped ball would roll on from its own turning.
        body.setAngularVelocity(body.angularVelocity() * keep);
    }
}

GolfBall::BallEvent GolfBall::RollEnd(const engine::Rigidbody& body, const glm::vec3& from, const glm::vec3& at) const {
    // Rest is tested first, so a ball lying still beyond the limit counts as stopped. The distance
    // below is the straight line from the start, not the path rolled.
    if (lengthSquared(body.velocity()) < kZeroSquared) return BallEvent::BallStopped;
    if (glm::distance(from, at) > maxMovementDistance) return BallEvent::FarDistance;
    return BallEvent::None;
}

void GolfBall::ChargeAndAim() {
    glm::vec3 b = Position();
    // The first minForceDistance units of a pull are free: with 1, a point 3 units away charges 2
    // at sensitivity 1.
    float pull = std::max(0.0f, glm::distance(p2, b) - minForceDistance) * potentialForceSensitivity;
    if (PullPixels() < minPullPixels) pull = 0.0f;
    potentialEnergy_ = std::clamp(pull, 0.0f, maxForceDistance);

    float span = maxForceDistance - minForceDistance;
    // Equal limits leave no span to divide by. The value can pass 1, as 5 / 4 = 1.25 does with
    // limits 1 and 5, so the colour mix clamps it.
    float value = span == 0.0f ? 0.0f : potentialEnergy_ / span;
    if (auto* s = slider.get()) s->setValue(value);
    if (auto* fill = sliderFillAreaImage.get()) {
        if (value <= 0.0f) {
            fill->gameObject().setActive(false);
        } else {
            fill->gameObject().setActive(true);
            fill->color = solidColor ? color1 : glm::mix(color1, color2, std::clamp(value, 0.0f, 1.0f));
        }
    }

    if (auto point = ProjectPointerOnGround(potentialEnergy_)) {
        // Points from the pull back through the ball, so dragging towards -x shoots towards +x. At
        // zero charge the point is the ball itself and the direction is zero.
        potentialForceDirection_ = normalizedOrZero(b - *point);
        if (engine::GameObject* canvas = sliderCanvas.get(); canvas && lengthSquared(potentialForceDirection_) > 0.0f)
            canvas->transform().lookAlong(potentialForceDirection_);
    } else {
        potentialForceDirection_ = glm::vec3(0.0f);
    }
}

// Meets the pointer's ray with a horizontal plane at the ball's height and keeps the point within
// the limit. A ray that misses the plane gives nothing.
std::optional<glm::vec3> GolfBall::ProjectPointerOnGround(float limit) const {
    if (!_camera) return std::nullopt;
    glm::vec3 b = Position();
    engine::Plane ground = engine::Plane::through({0.0f, 1.0f, 0.0f}, b);
    auto pointer = clampedDragPoint(world().input().pointerPosition(), _camera->worldToScreenPoint(b));
    if (!pointer) return std::nullopt;
    engine::Ray ray = _camera->screenPointToRay(*pointer);
    if (!isFinite(ray.origin) || !isFinite(ray.direction)) return std::nullopt;
    auto distance = ground.raycast(ray);
    if (!distance) return std::nullopt;
    glm::vec3 point = ray.at(*distance);
    // Written as a negation so that a NaN distance is also pulled in; normalizedOrZero then yields
    // zero and the point falls on the ball.
    if (!(glm::distance(point, b) <= limit)) point = b + normalizedOrZero(point - b) * limit;
    return point;
}

float GolfBall::PullPixels() const {
    if (!_camera) return 0.0f;
    glm::vec2 offset = world().input().pointerPosition() - _camera->worldToScreenPoint(Position());
    float length = glm::length(offset);
    // A length that is not finite counts as a very long pull, so it never cancels a shot as too
    // short.
    return std::isfinite(length) ? length : std::numeric_limits<float>::max();
}

bool GolfBall::TrailTest() {
    if (shadowMode == ShadowMode::ByDistance) {
        if (glm::distance(lastShadowPosition, Position()) <= shadowInstantiateDistance) return false;
        lastShadowPosition = Position();
        return true;
    }
    // The underscored member is the running timer, the other the interval it must pass. The timer
    // is tested before this frame's time is added.
    if (_shadowInstantiateRate > shadowInstantiateRate) {
        _shadowInstantiateRate = 0.0f;
        return true;
    }
    _shadowInstantiateRate += time().deltaTime();
    return false;
}

void GolfBall::DropTrail() {
    if (shadowPrefab.empty()) return;
    engine::GameObject* copy = world().instantiate(shadowPrefab.path, Position(), transform().rotation());
    if (!copy) return;
    copy->transform().setLocalScale(shadowScale);
    StartCoroutine(DestroyAfter(copy, shadowTTL));
}

engine::Routine GolfBall::DestroyAfter(engine::Ref<engine::GameObject> copy, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The copy may have been destroyed during the wait, so the reference is resolved only now.
    if (engine::GameObject* object = copy.get()) world().destroy(*object);
}

void GolfBall::AddForce(const glm::vec3& force) {
    if (_rb) _rb->AddForce(force, forceMode);
}

void GolfBall::ResetBall() {
    if (CameraSwitchTrigger::onTriggerStateChange.hasListeners()) CameraSwitchTrigger::onTriggerStateChange.raise(true);
    // A failed reset is not counted towards the skip offer.
    if (!Initialise()) return;
    ++numberofShoots;
    // The third reset offers to skip the level, while the next one is still locked.
    if (numberofShoots == 3 && !GameConstants::GetCurrentLevelUnlocked(GameConstants::GetLevelToPlay() + 1))
        onSkipOffered.raise();
}

// With the state at Finish, Update no longer calls RollEnd, so a later rest cannot replace the
// hole event. The body itself is not stopped here.
void GolfBall::setBallIsInHole() {
    ballEvent = BallEvent::BallIsInHole;
    ballState = BallState::Finish;
    onShotUnderway.raise(false);
}

// Runs one release step at once, whatever the state, without the damping that Update does first.
void GolfBall::ballState_Released() { ReleasedStep(); }

}  // namespace MyApp::Golf
