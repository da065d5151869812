#pragma once
// The "Show me" ghost: a translucent second ball that plays a course's recorded winning shots
// from the tee. It rolls by the player's ball's own rules (charge, force, crawl, rest) on a body
// of its own that passes through the real ball, and the hole pulls it like the ball; nothing
// of the level's play (ball, shots, win, camera switches) hears of it. Before each shot its
// aim line shows where it goes and how hard. While it plays the camera follows it; a touch on
// the real ball ends it.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/golf/recorded_shot.h"

namespace MyApp::Golf {

class GolfBall;

class GhostBall : public engine::Component {
    MINIGOLF_COMPONENT(GhostBall)
public:
    enum class Phase : std::int32_t { Hidden = 0, Aiming = 1, Rolling = 2, Holed = 3 };

    // Content.
    engine::Ref<engine::GameObject> aimLine;  // its length runs along local +z, 1 unit long
    float aimSeconds = 1.0f;                  // the aim line shows this long before each shot
    float aimLineLength = 6.0f;               // world units at full power
    float holedSeconds = 1.5f;                // the ghost stays in the cup this long
    float funnelSeconds = 3.0f;               // and this long spiralling in a funnel
    float longestRollSeconds = 20.0f;         // a roll still going after this ends the show

    // Run-time state.
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::Collider> _collider;  // the one the hole pulls by
    float holeContactTime = 0.0f;             // the hole's clock for this ball

    // The ghost of whichever ball a collider belongs to, if it is one.
    static GhostBall* Of(engine::Collider& collider);

    // Shows `shots` from `tee` with the rules of `ball`; replaces a show already running.
    // False (nothing shown) without shots or without the ghost's body.
    bool Play(GolfBall& ball, const glm::vec3& tee, std::vector<RecordedShot> shots);
    void Stop();

    bool Playing() const { return phase_ != Phase::Hidden; }
    Phase CurrentPhase() const { return phase_; }
    bool Holed() const { return phase_ == Phase::Holed; }
    int ShotIndex() const { return shot_; }  // 0-based, the shot aimed or rolling
    int ShotCount() const { return static_cast<int>(shots_.size()); }
    glm::vec3 Position() const { return transform().position(); }
    void SetPosition(const glm::vec3& position) { transform().setPosition(position); }
    void AddForce(const glm::vec3& force);

    // Told by the hole when it captures the ghost, and by a funnel that catches it: the roll
    // has found its end, shown for a moment longer.
    void setBallIsInHole() { EndIn(holedSeconds); }
    void setCaughtByFunnel() { EndIn(funnelSeconds); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Aim();
    void Release();
    void Roll();
    void ShowAimLine(bool shown);
    void OnBallTouched() { stopRequested_ = true; }
    void EndIn(float seconds);

    Phase phase_ = Phase::Hidden;
    engine::Ref<GolfBall> rules_;
    std::vector<RecordedShot> shots_;
    int shot_ = 0;
    float phaseSeconds_ = 0.0f;
    float holdSeconds_ = 0.0f;  // how long the Holed phase lasts
    glm::vec3 shotStart_{0.0f};
    int stepsSinceShot_ = 0;
    bool stopRequested_ = false;  // the player took the ball meanwhile: the show ends
};

}  // namespace MyApp::Golf
