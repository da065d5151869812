#pragma once
// Plain values shared by the physics components: force modes, surface materials, ray hits.
#include <glm/glm.hpp>
#include <string_view>

namespace engine {

class Collider;
class Rigidbody;

// How AddForce turns its vector into a change of velocity during the next fixed step:
//   Force           newtons, applied for one step (impulse = f * dt)
//   Impulse         newton-seconds, at once
//   Acceleration    units/s^2 for one step, whatever the mass (impulse = m * a * dt)
//   VelocityChange  units/s, whatever the mass (impulse = m * dv)
enum class ForceMode { Force = 0, Impulse = 1, Acceleration = 2, VelocityChange = 3 };

// Surface response of a collider. Two touching colliders combine as Bullet does:
//   friction         fA * fB
//   restitution      rA * rB
//   rollingFriction  rollA * fB + rollB * fA   (a length: the lever arm of rolling resistance)
//   spinningFriction the same rule, against spin about the contact normal
struct PhysicsMaterial {
    float friction = 0.5f;
    float rollingFriction = 0.0f;
    float spinningFriction = 0.0f;
    float restitution = 0.0f;

    // Named materials tuned for the course ("ball", "green", "wall", "bumper", "default");
    // false when the name is unknown.
    static bool named(std::string_view name, PhysicsMaterial& out);
};

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
