/*
 * Shared setup for the physics tests. The builders return references to objects owned by the
 * world, so a test can still change a collider or body after building it and before running
 * frames.
 */
#pragma once
// A world with physics and builders for the usual test pieces. Frames are one fixed step
// long, so frames(n) runs exactly n physics steps.
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/test_world.h"

namespace physics_test {

// At this step a speed of 10 units/s moves a body 0.2 per frame; the tests work out their expected
// positions from it.
constexpr double kStep = 0.02;

struct PhysicsScene {
    testing_support::TestWorld t;
    // Refers into t, so t must stay declared above it.
    engine::PhysicsWorld& physics = t.world.system<engine::PhysicsWorld>();

    void frames(int n) { t.frames(n, kStep); }

    // position is the centre and size the full extent: a floor 1 high at y = -0.5 has its top at
    // 0. The box has no Rigidbody until a test adds one.
    engine::GameObject& box(const std::string& name, glm::vec3 position, glm::vec3 size,
                            engine::PhysicsMaterial material = {}) {
        auto& o = t.world.createObject(name);
        o.transform().setPosition(position);
        auto& c = o.addComponent<engine::BoxCollider>();
        c.size = size;
        c.material = material;
        return o;
    }

    // A ball at the mini-golf scale: 10 units per metre.
    engine::GameObject& ball(const std::string& name, glm::vec3 position, float radius = 0.2135f) {
        auto& o = t.world.createObject(name);
        o.transform().setPosition(position);
        auto& c = o.addComponent<engine::SphereCollider>();
        c.radius = radius;
        // Writes the preset straight into the collider's material.
        engine::PhysicsMaterial::named("ball", c.material);
        auto& rb = o.addComponent<engine::Rigidbody>();
        rb.mass = 0.0459f;
        // On for every ball built here; a test that wants plain stepping has to switch it off.
        rb.continuousCollision = true;
        return o;
    }

    engine::GameObject& trigger(const std::string& name, glm::vec3 position, float radius) {
        auto& o = t.world.createObject(name);
        o.transform().setPosition(position);
        auto& c = o.addComponent<engine::SphereCollider>();
        c.radius = radius;
        c.isTrigger = true;
        return o;
    }

    // The object must have a Rigidbody, as those from ball() do; the pointer is dereferenced
    // unchecked.
    static engine::Rigidbody& body(engine::GameObject& o) { return *o.getComponent<engine::Rigidbody>(); }
};

}  // namespace physics_test
