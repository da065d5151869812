#pragma once
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <optional>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;  // plane: dot(normal, p) + distance = 0

    static Plane through(const glm::vec3& normal, const glm::vec3& point) {
        glm::vec3 n = glm::normalize(normal);
        return {n, -glm::dot(n, point)};
    }
    // Distance along the ray to the plane when it meets it in front of the origin.
    std::optional<float> raycast(const Ray& ray) const {
        float denom = glm::dot(ray.direction, normal);
        if (std::abs(denom) < 1e-6f) return std::nullopt;
        float t = -(glm::dot(ray.origin, normal) + distance) / denom;
        if (t <= 0.0f) return std::nullopt;
        return t;
    }
};

struct Sphere {
    glm::vec3 center{0.0f};
    float radius = 0.0f;

    // Distance along the ray to where it enters the sphere (0 from inside); none when it
    // misses or the sphere lies behind the origin.
    std::optional<float> raycast(const Ray& ray) const {
        glm::vec3 toCenter = center - ray.origin;
        float along = glm::dot(toCenter, ray.direction);
        float missSquared = glm::dot(toCenter, toCenter) - along * along;
        float r2 = radius * radius;
        if (missSquared > r2) return std::nullopt;
        float halfChord = std::sqrt(r2 - missSquared);
        if (along + halfChord < 0.0f) return std::nullopt;
        return std::max(0.0f, along - halfChord);
    }
};

}  // namespace engine
