/*
 * Derives view and projection matrices from the camera's transform and lens fields, and uses them
 * to convert between screen pixels and world space. Both conversions and the per-pixel size take
 * their aspect from the world's screen size and share verticalFieldOfView, so they agree with each
 * other on narrow screens too. Nothing is cached: each call works from the current transform and
 * fields.
 */
#include "engine/core/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/world.h"

namespace engine {

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // Cameras look along their +z with +x to the right of the screen (a left-handed view, as
    // in the usual editors); GL's view space looks down -z, hence the mirrored z.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::toMat4(t.rotation());
    // The world matrix holds only position and rotation, so a scale on the object does not distort
    // the view.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

float Camera::verticalFieldOfView(float aspect) const {
    constexpr float kDesignAspect = 9.0f / 16.0f;
    // Written as a negation so that a NaN aspect, as from a 0 by 0 screen, also returns the plain
    // field.
    if (!(aspect > 0.0f) || aspect >= kDesignAspect) return fieldOfView;
    // Keeps the half width at tan(fov / 2) * 9/16. With 60 degrees and aspect 0.45: 0.577 * 0.5625
    // / 0.45 = 0.722, about 71.6 degrees.
    float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * kDesignAspect / aspect;
    return glm::degrees(2.0f * std::atan(halfHeight));
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(verticalFieldOfView(aspect)), aspect, nearClip, farClip);
}

float Camera::unitsPerPixelAt(float depth) const {
    glm::vec2 size = world().screenSize();
    float fov = verticalFieldOfView(size.x / size.y);
    return 2.0f * depth * std::tan(glm::radians(fov) * 0.5f) / size.y;
}

Ray Camera::screenPointToRay(glm::vec2 screenPoint) const {
    glm::vec2 size = world().screenSize();
    glm::vec2 ndc{screenPoint.x / size.x * 2.0f - 1.0f, 1.0f - screenPoint.y / size.y * 2.0f};
    glm::mat4 inv = glm::inverse(projectionMatrix(size.x / size.y) * viewMatrix());
    glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    Ray ray;
    // The ray starts at the eye, not on the near plane, so distances along it count from the
    // camera.
    ray.origin = transform().position();
    ray.direction = glm::normalize(b - a);
    return ray;
}

glm::vec2 Camera::worldToScreenPoint(const glm::vec3& p) const {
    glm::vec2 size = world().screenSize();
    glm::vec4 clip = projectionMatrix(size.x / size.y) * viewMatrix() * glm::vec4(p, 1.0f);
    if (std::abs(clip.w) < 1e-6f) return {0.0f, 0.0f};
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * size.x, (1.0f - ndc.y) * 0.5f * size.y};
}

Camera* Camera::main(World& world) {
    Camera* first = nullptr;
    for (auto* camera : world.findObjectsOfType<Camera>()) {
        if (camera->gameObject().compareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

}  // namespace engine
