/*
 * Fades a set of mesh parts while one of them hides the ball on screen, and brings them back
 * afterwards. LateUpdate turns the yes or no of InTheWay into a target opacity and moves one
 * shared opacity towards it, so a single part in the way fades the whole set. Without a main
 * camera or an active ball the target is full opacity.
 */
#include "game/golf/flag_fade.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_game_manager.h"

using MyApp::Golf::GolfGameManager;

bool FlagFade::InTheWay() const {
    const engine::Camera* camera = engine::Camera::main(world());
    const MyApp::Golf::GolfBall* ball = GolfGameManager::ball.get();
    if (!camera || !ball || !ball->gameObject().activeInHierarchy()) return false;
    const engine::Transform& eye = camera->transform();
    auto depth = [&](const glm::vec3& p) { return glm::dot(p - eye.position(), eye.forward()); };
    // Nearer the camera is judged across the ground: a pole standing just beyond the ball
    // leans into the view above it without being in front of it.
    auto across = [&](const glm::vec3& p) { return glm::length(glm::vec2(p.x - eye.position().x, p.z - eye.position().z)); };
    const glm::vec3 b = ball->Position();
    if (depth(b) <= 0.0f) return false;
    const glm::vec2 ballOnScreen = camera->worldToScreenPoint(b);
    // The ball's radius in pixels plus the margin: 0.2135 units at 0.01 units per pixel is 21.35,
    // and 24 more makes 45.35. The floor of 1e-6 keeps the divisor above zero.
    const float reach = margin + ballRadius / std::max(camera->unitsPerPixelAt(depth(b)), 1e-6f);
    for (const auto& ref : parts) {
        const engine::MeshRenderer* part = ref.get();
        if (!part || !part->gameObject().activeInHierarchy()) continue;
        const engine::Transform& t = part->transform();
        const glm::vec3 centre = t.position();
        if (depth(centre) <= 0.0f || across(centre) >= across(b)) continue;
        // The part's box, corner by corner, as a rectangle on screen.
        const glm::vec3 half = t.lossyScale() * 0.5f;
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 of the counter pick the sign on x, y and z: corner 5 is +x, -y, +z.
            glm::vec3 p = centre + glm::vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                             corner & 4 ? half.z : -half.z);
            glm::vec2 s = camera->worldToScreenPoint(p);
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
        if (ballOnScreen.x >= lo.x - reach && ballOnScreen.x <= hi.x + reach && ballOnScreen.y >= lo.y - reach &&
            ballOnScreen.y <= hi.y + reach)
            return true;
    }
    return false;
}

void FlagFade::LateUpdate() {
    const float target = InTheWay() ? fadedAlpha : 1.0f;
    // fadeSeconds covers a full sweep from 0 to 1: at 0.15, a frame of 0.015 s moves 0.1, so 1
    // down to 0.25 takes eight frames. Zero or less jumps at once.
    const float step = fadeSeconds > 0.0f ? time().unscaledDeltaTime() / fadeSeconds : 1.0f;
    alpha_ = alpha_ < target ? std::min(target, alpha_ + step) : std::max(target, alpha_ - step);
    for (const auto& ref : parts)
        if (engine::MeshRenderer* part = ref.get()) part->tint.a = alpha_;
}
