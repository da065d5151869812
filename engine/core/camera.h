#pragma once
// A perspective camera: the view the renderer draws and the rays touches cast.
// The camera looks along its +z, +x is screen right, +y screen up. The view matrix mirrors
// z, so triangles wound counter-clockwise in the world appear clockwise on screen: renderers
// cull with glFrontFace(GL_CW).
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace engine {

class Camera : public Component {
    MINIGOLF_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f;  // vertical, degrees, on a 9:16 screen (a taller one keeps its width of view)
    float nearClip = 0.1f;
    float farClip = 500.0f;
    glm::vec4 backgroundColor{0.17f, 0.30f, 0.60f, 1.0f};

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // The vertical field of view on a screen of this shape (width over height), in degrees:
    // fieldOfView, opened up on screens narrower than 9:16 so the courses keep their width.
    float verticalFieldOfView(float aspect) const;
    // World units one logical pixel of the screen spans at this depth in front of the camera.
    float unitsPerPixelAt(float depth) const;
    // Screen point in logical pixels, origin top left.
    Ray screenPointToRay(glm::vec2 screenPoint) const;
    glm::vec2 worldToScreenPoint(const glm::vec3& world) const;

    // The camera tagged "MainCamera", else the first active camera; null when none.
    static Camera* main(World& world);
};

}  // namespace engine
