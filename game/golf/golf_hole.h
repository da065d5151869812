#pragma once
// The hole: a spherical trigger that pulls a ball inside it towards its centre and declares the
// capture once the ball has stayed close to the centre long enough. The "Show me" ghost is
// pulled and dropped the same way, but its capture is only the ghost's.
#include "engine/content/content_event.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/colliders.h"

namespace MyApp::Golf {

class GolfBall;
class GolfGameManager;

class GolfHole : public engine::Component {
    MINIGOLF_COMPONENT(GolfHole)
public:
    bool enable = true;
    bool gravityEnable = true;
    float gravityForce = 50.0f;
    float safeRadius = 0.2f;
    float maxContactTime = 2.0f;
    float convergenceCoefficient = 0.05f;
    float vortexStrength = 100.0f;
    float vortexIntensity = 0.0f;
    float ContactTime = 0.0f;
    float radius = 1.0f;
    // How far (world units) the pull's centre sinks into the cup while the ball's contact time
    // runs up, so a ball about to be holed settles into the cup's mouth instead of hovering.
    float sinkDepth = 0.0f;
    // Sideways speed (world units per second) a captured ball drops with, away from the middle,
    // so it comes to rest beside the flag's pole rather than round it.
    float dropNudge = 0.0f;
    // Fired once when the ball is captured, as it drops into the cup (the celebration binds here).
    engine::content::ContentEvent ballCapturedEvent;

    static inline engine::Event<> onHoleDetected;  // every physics step while a ball is inside
    static inline engine::Event<> onOutOfHole;     // when a collider leaves the volume

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool Captured() const { return captured_; }

private:
    void Capture(GolfBall& ball);
    // The pull of the cup on a ball inside it (the player's or the "Show me" ghost) for one
    // physics step, on that ball's contact time; true once it is to be captured.
    template <class Ball>
    bool Pull(Ball& ball, float& contactTime, float& vortex);
    // A captured ball let go to drop into the cup.
    template <class Ball>
    void Drop(Ball& ball);

    engine::Ref<engine::SphereCollider> _sphereCollider;
    engine::Ref<GolfGameManager> golfGameManager;
    bool captured_ = false;
};

}  // namespace MyApp::Golf
