#pragma once
// The gameplay camera: follows the ball smoothly at a fixed offset, stops and resumes on
// request, shows the drag hint while the ball waits, and slides a decorative path along z.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/per_world.h"
#include "game/levels/course_play.h"

class GolfCamera : public engine::Component {
    MINIGOLF_COMPONENT(GolfCamera)
public:
    // Shared by the whole game (one set per world); all true at start-up.
    static inline engine::PerWorld<bool> isFirstTime{true};  // the ball waits for its shot and the hint may show
    // Play is running: no menu covers the course. The flag itself lives in game/levels, where
    // the screens beside golf (the gift) reach it too.
    static inline engine::PerWorld<bool>& isStop = CoursePlay::isStop;
    static inline engine::PerWorld<bool> canFollow{true};  // the camera follows the ball
    // Followed instead of the ball while set (the "Show me" ghost); no drag hint meanwhile.
    static inline engine::PerWorld<engine::Ref<engine::GameObject>> followInstead;

    engine::Ref<engine::GameObject> Tutorial;
    engine::Ref<engine::GameObject> player;
    glm::vec3 offset{0.0f, 6.0f, -8.0f};
    float camSpeed = 0.3f;
    glm::vec3 camVelocity{0.0f};
    float pathSpeed = 1.0f;
    engine::Ref<engine::GameObject> path;

    void Start() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void UpdateCamStatus(bool status) { canFollow = status; }
    void OnMouseTouched();
    void SwitchTutorial();

    // A critically damped spring towards the target (the usual "smooth damp").
    static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float deltaTime);
};
