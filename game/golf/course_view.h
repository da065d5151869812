#pragma once
// How a course is seen: the camera's offset from the ball on this course. The camera never
// turns, so a long or wide course is read by standing the camera higher or further back; the
// course template carries this on its root, and the gameplay camera takes it when the level
// starts.
#include <glm/glm.hpp>

#include "engine/core/component.h"

class CourseView : public engine::Component {
    MINIGOLF_COMPONENT(CourseView)
public:
    glm::vec3 cameraOffset{0.0f, 24.0f, -18.0f};
};
