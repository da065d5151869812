#pragma once
// The level's opening shot: the camera starts over the hole and glides back to the tee, so the
// player sees where the cup is before the first putt. A touch skips it; no shot can start while
// it runs. Sits on the gameplay camera beside GolfCamera, whose offset it uses.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace MyApp::Golf {
class GolfBall;
}

class GolfCamera;

class HolePreview : public engine::Component {
    MINIGOLF_COMPONENT(HolePreview)
public:
    float holdSeconds = 0.6f;    // seconds over the hole before the glide
    float travelSeconds = 1.6f;  // seconds of the glide back to the tee

    // True from the first frame of the level until the camera is back at the tee.
    bool Running() const { return phase_ == Phase::Running; }
    static HolePreview* Active(engine::World& world);

    void Update() override;
    void LateUpdate() override;

private:
    enum class Phase { Waiting, Running, Releasing, Done };

    void Begin();
    void Finish();
    glm::vec3 ViewOf(const glm::vec3& target) const;

    Phase phase_ = Phase::Waiting;
    float elapsed_ = 0.0f;
    glm::vec3 from_{0.0f};
    glm::vec3 to_{0.0f};
    engine::Ref<GolfCamera> golfCamera_;
    engine::Ref<MyApp::Golf::GolfBall> ball_;
};
