/*
 * Checks ray queries against a single collider and against the whole world. The fixture lines up a
 * trigger and two boxes along +Z from the origin, so each expected distance is an object's centre
 * less its half size or radius. No frame is run before the first queries, which must therefore
 * work from the current transforms.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/physics/physics_scene.h"

namespace {

using physics_test::PhysicsScene;

// An infinite length has to be accepted by both kinds of query.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Raycasts : ::testing::Test {
    PhysicsScene s;
    // These initialisers use s, so they must stay declared below it.
    engine::GameObject& near = s.box("Near", {0, 0, 3}, {1, 1, 1});
    engine::GameObject& far = s.box("Far", {0, 0, 6}, {1, 1, 1});
    engine::GameObject& zone = s.trigger("Zone", {0, 0, 1.5f}, 0.3f);
    const engine::Ray forward{{0, 0, 0}, {0, 0, 1}};

    // Asks for the base type, so it finds box and sphere colliders alike.
    static engine::Collider& collider(engine::GameObject& o) { return *o.getComponent<engine::Collider>(); }
};

TEST_F(Raycasts, AgainstOneColliderIgnoresEverythingInFront) {
    engine::RaycastHit hit;
    ASSERT_TRUE(collider(far).Raycast(forward, kUnlimited, hit));
    EXPECT_EQ(hit.collider, &collider(far));
    // Far's front face is at 6 - 0.5 = 5.5. Near, whose face is at 2.5, does not count because
    // only Far is asked.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_FALSE(collider(far).Raycast(forward, 5.0f, hit)) << "beyond the ray's length";
    EXPECT_FALSE(collider(far).Raycast({{0, 0, 0}, {0, 0, -1}}, kUnlimited, hit));
    EXPECT_FALSE(collider(far).Raycast({{2, 0, 0}, {0, 0, 1}}, kUnlimited, hit)) << "passes beside it";

    // Moved by game code this frame, before any physics step: the ray sees the new place.
    far.transform().setPosition({0, 0, 8});
    ASSERT_TRUE(collider(far).Raycast(forward, kUnlimited, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);

    // Takes effect without a physics step, like the move above.
    collider(far).setEnabled(false);
    EXPECT_FALSE(collider(far).Raycast(forward, kUnlimited, hit));
}

TEST_F(Raycasts, AgainstTheWorldFindsTheClosestSolidUnlessTriggersAreAsked) {
    engine::RaycastHit hit;
    ASSERT_TRUE(s.physics.raycast(forward, kUnlimited, hit));
    EXPECT_EQ(hit.collider, &collider(near));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    // The last argument lets triggers count. Zone's surface at 1.5 - 0.3 = 1.2 then comes before
    // Near's at 2.5.
    ASSERT_TRUE(s.physics.raycast(forward, kUnlimited, hit, true));
    EXPECT_EQ(hit.collider, &collider(zone));
    EXPECT_NEAR(hit.distance, 1.2f, 1e-3f);
    EXPECT_FALSE(s.physics.raycast(forward, 2.0f, hit));
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(Raycasts, NamesThePartOfABodyAndTheSlopeOfAMesh) {
    s.physics.setGravity({0, 0, 0});
    auto& cart = s.t.world.createObject("Cart");
    cart.transform().setPosition({10, 0, 0});
    auto& body = cart.addComponent<engine::Rigidbody>();
    auto& left = s.t.world.createObject("Left", &cart);
    left.transform().setLocalPosition({-1, 0, 0});
    left.addComponent<engine::BoxCollider>();
    auto& right = s.t.world.createObject("Right", &cart);
    right.transform().setLocalPosition({1, 0, 0});
    auto& sphere = right.addComponent<engine::SphereCollider>();
    s.frames(1);
    engine::RaycastHit hit;
    ASSERT_TRUE(s.physics.raycast({{11, 5, 0}, {0, -1, 0}}, kUnlimited, hit));
    // Both child colliders belong to the cart's body, yet the hit must name the one struck: the
    // ray at x = 11 meets the sphere at 10 + 1, not the box at 9.
    EXPECT_EQ(hit.collider, &sphere);
    EXPECT_EQ(hit.rigidbody(), &body);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    // A ramp 2 long and 1 high: its slope is at y = 0.25 above its middle.
    auto& ramp = s.t.world.createObject("Ramp");
    ramp.transform().setPosition({-10, 0, 0});
    ramp.transform().setLocalScale({1, 1, 2});
    auto& mesh = ramp.addComponent<engine::MeshCollider>();
    mesh.mesh = "ramp";
    ASSERT_TRUE(mesh.Raycast({{-10, 5, 0.5f}, {0, -1, 0}}, kUnlimited, hit));
    // The slope climbs 1 over a length of 2 and crosses y = 0 at the middle, so 0.5 along z from
    // there it is 0.25 up.
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-3f);
    // A slope of 1 in 2 has a normal proportional to 2 up and 1 along, hence 2 / sqrt(5) = 0.894.
    // Ignoring the object's scale would give the 45 degree value, 0.707.
    EXPECT_NEAR(hit.normal.y, 2.0f / std::sqrt(5.0f), 1e-3f);
}

}  // namespace
