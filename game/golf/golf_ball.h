#pragma once
// The player's ball: a drag on the ball aims and charges a shot, the release applies it, and
// the ball rolls until it rests or travels too far, then reports which of the two happened.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "engine/content/template_ref.h"
#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_elements.h"

namespace MyApp::Golf {

class GolfBall : public engine::Component {
    MINIGOLF_COMPONENT(GolfBall)
public:
    enum class BallState : std::int32_t { Null = -1, Idle = 0, Touched = 1, Released = 2, Finish = 3 };
    enum class BallEvent : std::int32_t { Null = -1, None = 0, FarDistance = 1, BallStopped = 2, BallIsInHole = 3 };
    enum class ShadowMode : std::int32_t { ByTime = 0, ByDistance = 1 };

    // Tunables (content).
    bool enable = true;
    float minForceDistance = 1.0f;
    float maxForceDistance = 1.0f;
    float maxMovementDistance = 10.0f;
    float potentialForceCoefficient = 1.0f;
    float potentialForceSensitivity = 1.0f;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool forceToStop = false;
    float velocityThreshold = 0.1f;
    float stopVelocityLerp = 0.01f;
    // A pull shorter than this on screen (logical px, the same on every screen density) is no
    // shot: the slider stays empty and letting go puts the ball back to waiting, costing nothing.
    float minPullPixels = 0.0f;
    engine::Ref<engine::GameObject> sliderCanvas;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Image> sliderFillAreaImage;
    bool solidColor = false;
    glm::vec4 color1{0.0f, 1.0f, 0.0f, 1.0f};
    glm::vec4 color2{1.0f, 0.0f, 0.0f, 1.0f};
    bool shadowEnable = false;
    engine::content::TemplateRef shadowPrefab;
    glm::vec3 shadowScale{1.0f};
    ShadowMode shadowMode = ShadowMode::ByDistance;
    float shadowTTL = 1.0f;
    float shadowInstantiateRate = 0.5f;
    float shadowInstantiateDistance = 1.0f;

    // Run-time state.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::Collider> _collider;
    BallState ballState = BallState::Null;
    BallEvent ballEvent = BallEvent::Null;
    bool secondTouch = false;
    bool potentialForceReleased = false;
    glm::vec3 startPosition{0.0f};
    float _shadowInstantiateRate = 0.0f;
    glm::vec3 lastShadowPosition{0.0f};
    glm::vec3 p2{0.0f};
    int numberofShoots = 0;

    // A press counts as on the ball inside a sphere around it that shows at least this wide
    // (logical px), however far the camera is: the ball itself is a few dozen pixels, too
    // small to hit with a finger. The sphere only catches touches; physics never sees it.
    static constexpr float kMinTouchDiameter = 140.0f;

    // Raised while a drag is in progress.
    static inline engine::Event<> onMouseTouched;
    // Raised with true when a shot is released, with false when the ball waits for a shot again
    // or drops into the hole: the HUD offers its restart only while a shot is underway.
    static inline engine::Event<bool> onShotUnderway;
    // Raised on the third reset of the ball while the next level is still locked: the HUD
    // offers the level skip.
    static inline engine::Event<> onSkipOffered;

    glm::vec3 PotentialForceDirection() const { return potentialForceDirection_; }
    float PotentialEnergy() const { return potentialEnergy_; }
    BallState CurrentBallState() const { return ballState; }
    BallEvent CurrentBallEvent() const { return ballEvent; }
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);

    // The rules of a shot and of its roll, shared with the "Show me" ghost so that what it
    // shows is what the ball does: the charge of a pull at `power` (0..1) of the longest one,
    // the force a release with a charge gives, the end of a crawl, and the judgement of a roll
    // after its first physics step (None while it goes on).
    float ChargeFor(float power) const;
    glm::vec3 ShotForce(const glm::vec3& direction, float charge) const;
    void DampCrawl(engine::Rigidbody& body) const;
    BallEvent RollEnd(const engine::Rigidbody& body, const glm::vec3& from, const glm::vec3& at) const;
    engine::ForceMode ShotForceMode() const { return forceMode; }
    // Stops a body dead, spin included (a ball handed back for its next shot).
    static void StopBody(engine::Rigidbody& body);

    void ResetBall();
    void setBallIsInHole();
    void ballState_Released();
    void AddForce(const glm::vec3& force);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // Returns false when a fatal piece is missing (the app is then quitting).
    bool Initialise();
    void StopBall();
    void setBallState(BallState state);
    void IdleStep();
    void TouchedStep();
    void ReleasedStep();
    void Damping();
    void ChargeAndAim();
    std::optional<glm::vec3> ProjectPointerOnGround(float limit) const;
    // How far the finger is from the ball on screen, logical px.
    float PullPixels() const;
    engine::Sphere TouchTarget() const;
    bool TrailTest();
    void DropTrail();
    engine::Routine DestroyAfter(engine::Ref<engine::GameObject> copy, float seconds);

    glm::vec3 potentialForceDirection_{0.0f};
    float potentialEnergy_ = 0.0f;
    // Physics steps since the shot was applied: a force only moves the ball in the next
    // step, so the ball is not judged at rest before that.
    int stepsSinceShot_ = 0;
};

}  // namespace MyApp::Golf
