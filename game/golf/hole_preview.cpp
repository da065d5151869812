/*
 * Moves the gameplay camera from the hole to the ball at the start of a level. The first Update
 * records both end points and takes the camera and the ball out of play; later ones hold the view,
 * then glide. A press or the end of the time gives the camera back at once, and the ball in that
 * frame's LateUpdate.
 */
#include "game/golf/hole_preview.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_camera.h"
#include "game/golf/golf_game_manager.h"
#include "game/golf/golf_hole.h"

using MyApp::Golf::GolfGameManager;
using MyApp::Golf::GolfHole;

HolePreview* HolePreview::Active(engine::World& world) {
    HolePreview* preview = world.findObjectOfType<HolePreview>();
    // A preview that is waiting, releasing or done counts as none.
    return preview && preview->Running() ? preview : nullptr;
}

glm::vec3 HolePreview::ViewOf(const glm::vec3& target) const {
    return target + (golfCamera_ ? golfCamera_->offset : glm::vec3(0.0f));
}

// Runs in the first Update, after every Start: the level controller has placed ball and hole.
void HolePreview::Begin() {
    // Set before the checks, so a level without a camera, ball or hole, or with a disabled ball,
    // skips the pass for good instead of retrying each frame.
    phase_ = Phase::Done;
    golfCamera_ = gameObject().getComponent<GolfCamera>();
    ball_ = GolfGameManager::ball;
    GolfHole* hole = world().findObjectOfType<GolfHole>();
    if (!golfCamera_ || !ball_ || !hole || !ball_->enable) return;
    from_ = hole->transform().position();
    to_ = ball_->Position();
    GolfCamera::canFollow = false;
    ball_->enable = false;
    transform().setPosition(ViewOf(from_));
    elapsed_ = 0.0f;
    phase_ = Phase::Running;
}

void HolePreview::Update() {
    if (phase_ == Phase::Waiting) Begin();
    if (phase_ != Phase::Running) return;
    elapsed_ += time().deltaTime();
    if (world().input().pointerDown() || elapsed_ >= holdSeconds + travelSeconds) {
        Finish();
        return;
    }
    // With the default 0.6 s hold and 1.6 s glide, u is 0 up to 0.6 s; at 1.0 s it is 0.25, which
    // eases to about 0.156.
    float u = travelSeconds > 0.0f ? std::clamp((elapsed_ - holdSeconds) / travelSeconds, 0.0f, 1.0f) : 1.0f;
    float eased = u * u * (3.0f - 2.0f * u);
    transform().setPosition(ViewOf(glm::mix(from_, to_, eased)));
}

void HolePreview::Finish() {
    transform().setPosition(ViewOf(to_));
    if (auto* camera = golfCamera_.get()) camera->camVelocity = glm::vec3(0.0f);
    GolfCamera::canFollow = true;
    // The ball listens again after this frame's updates, so the touch that skipped the pass
    // does not also start an aim.
    phase_ = Phase::Releasing;
}

void HolePreview::LateUpdate() {
    if (phase_ != Phase::Releasing) return;
    if (auto* ball = ball_.get()) ball->enable = true;
    phase_ = Phase::Done;
}
