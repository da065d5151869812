#include "game/golf/golf_camera.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/golf/camera_switch_trigger.h"
#include "game/golf/course_view.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_game_manager.h"

using MyApp::Golf::GolfBall;
using MyApp::Golf::GolfGameManager;

void GolfCamera::Start() {
    GolfBall::onMouseTouched.add(this, &GolfCamera::OnMouseTouched);
    CameraSwitchTrigger::onTriggerStateChange.add(this, &GolfCamera::UpdateCamStatus);
    player = world().findWithTag("Ball");
    // The course loaded before the camera starts; one that says how it is seen sets the offset.
    if (auto* view = world().findObjectOfType<CourseView>()) offset = view->cameraOffset;
    // The method is named by a string, so renaming SwitchTutorial has to reach this line too.
    Invoke("SwitchTutorial", 2.0f);
    isStop = true;
    canFollow = true;
}

void GolfCamera::OnDisable() {
    GolfBall::onMouseTouched.remove(this, &GolfCamera::OnMouseTouched);
    CameraSwitchTrigger::onTriggerStateChange.remove(this, &GolfCamera::UpdateCamStatus);
}

void GolfCamera::OnMouseTouched() {
    if (auto* hint = Tutorial.get()) hint->setActive(false);
}

void GolfCamera::SwitchTutorial() {
    if (auto* hint = Tutorial.get(); hint && isFirstTime) hint->setActive(true);
}

void GolfCamera::Update() {
    engine::GameObject* decoration = path.get();
    if (!decoration) return;
    glm::vec3 p = decoration->transform().position();
    float step = pathSpeed * time().deltaTime();
    const float end = -1000.0f;
    // Lands exactly on the end once it is within one step, or the path would swing back and forth
    // around it. With a step of 0.02, z 5 becomes 4.98 and z -999.99 becomes -1000.
    p.z = std::abs(p.z - end) <= step ? end : p.z + (p.z > end ? -step : step);
    decoration->transform().setPosition(p);
}

void GolfCamera::LateUpdate() {
    GolfBall* ball = GolfGameManager::ball.get();
    engine::GameObject* hint = Tutorial.get();
    // A missing ball reads as Null, so the Idle branch below can use ball without a check of its
    // own.
    GolfBall::BallState state = ball ? ball->ballState : GolfBall::BallState::Null;
    engine::GameObject* standIn = followInstead.get();
    // A ball that does not listen to touches (the opening pass, a funnel) gets no hint.
    if (state == GolfBall::BallState::Idle && isStop && ball->enable && !standIn) {
        isFirstTime = true;
        if (hint) hint->setActive(true);
    } else if (state == GolfBall::BallState::Released) {
        isFirstTime = false;
    } else if (hint) {
        hint->setActive(false);
    }

    engine::GameObject* target = standIn ? standIn : player.get();
    if ((!canFollow && !standIn) || !target) return;
    glm::vec3 goal = target->transform().position() + offset;
    transform().setPosition(SmoothDamp(transform().position(), goal, camVelocity, camSpeed, time().deltaTime()));
}

glm::vec3 GolfCamera::SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                 float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it. A smoothTime of 0.3 and a frame of 0.02 s give x of
    // about 0.133 and a decay of about 0.875.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec3 change = current - target;
    glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = target + (change + temp) * decay;
    // Never overshoot the target.
    if (glm::dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = deltaTime > 0.0f ? (result - target) / deltaTime : glm::vec3(0.0f);
    }
    return result;
}
