#pragma once
// The simulation behind rigid bodies, colliders and triggers, stepped by the world at every
// fixed step (world.system<PhysicsWorld>() creates it; colliders and bodies register
// themselves when enabled). Each step:
//   1. bring Bullet up to date: new, removed and reshaped colliders, body settings, poses
//      moved by game code (teleports for dynamic bodies, pushes for kinematic ones);
//   2. advance exactly one fixed step;
//   3. write dynamic bodies' poses back to their objects;
//   4. report trigger contacts that began, lasted or ended.
// The same inputs in a freshly built world give bit-identical results; rebuild() starts
// Bullet over from the components' current state to get the same guarantee mid-run.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/world_system.h"
#include "engine/physics/physics_types.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;

namespace physics_detail {
struct BuiltShape;
struct ColliderState;
struct BodyState;
class BulletWorld;
class TriggerTracker;
}  // namespace physics_detail

struct PhysicsSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    // How long a body stays below its sleep thresholds before it sleeps (velocity reads zero).
    float sleepDelay = 0.5f;
    // A kinematic object that jumps farther than this in one step was placed, not moved:
    // it does not fling what it lands on.
    float kinematicTeleportDistance = 2.0f;
};

class PhysicsWorld : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void fixedStep(World& world, float dt) override;

    const PhysicsSettings& settings() const { return settings_; }
    void setSettings(const PhysicsSettings& settings) { settings_ = settings; }
    glm::vec3 gravity() const { return settings_.gravity; }
    void setGravity(const glm::vec3& g) { settings_.gravity = g; }

    // Closest solid collider along the ray (triggers only when asked). maxDistance may be infinite.
    bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit, bool hitTriggers = false);
    bool raycast(const Collider& collider, const Ray& ray, float maxDistance, RaycastHit& hit);

    // Drops Bullet's caches (pair cache, contact points, solver state) by building every
    // object again from the components, keeping their poses and velocities.
    void rebuild();

    // Colliders past this many are refused (logged once): a course needs a few dozen.
    static constexpr std::size_t kMaxColliders = 4096;
    std::size_t colliderCount() const;
    std::size_t bodyCount() const;
    // The Bullet world itself, for tools and debugging.
    btDiscreteDynamicsWorld& bullet();

    // Called by the components.
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void forget(physics_detail::ColliderState& state);
    void forget(physics_detail::BodyState& state);
    // Brings Bullet up to date with the scene without stepping (queries call it).
    void sync(float dt);

private:
    void resolveAttachments();
    void rebuildShapes();
    void createBody(physics_detail::BodyState& state);
    void configureBody(physics_detail::BodyState& state);
    void updateBody(physics_detail::BodyState& state, float dt);
    void updateStandalone(physics_detail::ColliderState& state);
    void createStandalone(physics_detail::ColliderState& state);
    void addStandalone(physics_detail::ColliderState& state);
    void destroyStandalone(physics_detail::ColliderState& state);
    void destroyBody(physics_detail::BodyState& state);
    void writeBack();
    void compact();
    int substepCount(float dt) const;

    PhysicsSettings settings_;
    std::unique_ptr<physics_detail::BulletWorld> bullet_;
    std::unique_ptr<physics_detail::TriggerTracker> triggers_;
    std::vector<std::unique_ptr<physics_detail::ColliderState>> colliders_;
    std::vector<std::unique_ptr<physics_detail::BodyState>> bodies_;
    // Shapes replaced during a sync live until it ends: compounds may still point at them.
    std::vector<physics_detail::BuiltShape> retired_;
    std::uint64_t nextOrder_ = 1;
    bool attachmentsDirty_ = true;
    bool hasRemoved_ = false;
    float lastDt_ = 0.02f;
    std::size_t liveColliders_ = 0;
    bool refusedColliders_ = false;  // logged
};

}  // namespace engine
