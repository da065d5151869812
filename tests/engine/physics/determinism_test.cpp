/*
 * Checks that the simulation repeats itself bit for bit. A small course is built from code, a shot
 * is played while the gate turns, and the ball's state after each step is folded into one hash, so
 * two runs match only if they agree all the way. One test compares fresh worlds with each other,
 * the other a rebuilt world with a fresh one given the same state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "tests/engine/physics/physics_scene.h"

namespace {

using physics_test::PhysicsScene;

struct Hash {
    std::uint64_t value = 1469598103934665603ull;  // FNV-1a
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Works on raw bytes, so values that compare equal but differ in bits, such as 0.0f and
        // -0.0f, give different hashes.
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        // Suits plain values without padding, like the float vectors and quaternions used here;
        // padding bytes could differ between equal values.
        add(&v, sizeof v);
    }
};

// A small hole: a green, cushions, a swinging kinematic gate and a cup trigger.
struct Course {
    PhysicsScene s;
    engine::GameObject* ball = nullptr;
    engine::GameObject* gate = nullptr;

    Course() {
        s.physics.setGravity({0, -98.1f, 0});
        engine::PhysicsMaterial green, wall;
        engine::PhysicsMaterial::named("green", green);
        engine::PhysicsMaterial::named("wall", wall);
        auto& floor = s.t.world.createObject("Green");
        floor.transform().setLocalScale({6, 1, 20});
        auto& mesh = floor.addComponent<engine::MeshCollider>();
        mesh.mesh = "box";
        mesh.material = green;
        floor.transform().setPosition({0, -0.5f, 0});
        // The side walls' inner faces lie at x = -3 and 3 (3.1 less half of 0.2), flush with a
        // green 6 wide. The back wall is 6.4 wide so that it also covers their ends.
        s.box("Left", {-3.1f, 0.25f, 0}, {0.2f, 0.5f, 20}, wall);
        s.box("Right", {3.1f, 0.25f, 0}, {0.2f, 0.5f, 20}, wall);
        s.box("Back", {0, 0.25f, 10.1f}, {6.4f, 0.5f, 0.2f}, wall);
        gate = &s.box("Gate", {0, 0.25f, 2}, {3, 0.5f, 0.2f}, wall);
        gate->addComponent<engine::Rigidbody>().isKinematic = true;
        s.trigger("Cup", {1.5f, 0, 7}, 0.4f);
        ball = &s.ball("Ball", {-1, 0.2135f, -8});
    }

    // Turns a little further on every call, so two worlds have equal gates only after equal
    // numbers of calls.
    void swingGate() { gate->transform().rotateLocal({0, 4.0f, 0}); }
    engine::Rigidbody& body() { return PhysicsScene::body(*ball); }

    void hashStep(Hash& h) {
        h.add(ball->transform().position());
        h.add(ball->transform().rotation());
        h.add(body().velocity());
        h.add(body().angularVelocity());
    }
    std::uint64_t play(int steps) {
        // Starts anew on each call: steps played earlier influence the result through the ball's
        // state, not through the hash.
        Hash h;
        for (int i = 0; i < steps; ++i) {
            // The gate moves before the step, so the step already sees its new place.
            swingGate();
            s.frames(1);
            hashStep(h);
        }
        return h.value;
    }
};

std::uint64_t shotInFreshWorld() {
    Course c;
    c.s.frames(5);
    c.body().AddForce({0.35f, 0, 1.1f}, engine::ForceMode::Impulse);
    return c.play(400);
}

TEST(Determinism, TheSameShotInFreshWorldsIsBitIdentical) {
    std::uint64_t first = shotInFreshWorld();
    EXPECT_EQ(first, shotInFreshWorld());

    Course other;
    other.s.frames(5);
    // 1.1000001f rounds to the float directly after 1.1f, so this shot differs from the others by
    // the smallest possible amount.
    other.body().AddForce({0.35f, 0, 1.1000001f}, engine::ForceMode::Impulse);
    EXPECT_NE(first, other.play(400)) << "the hash sees the smallest change";
}

// After rebuild() the world continues exactly as a fresh world set up in the same state.
TEST(Determinism, RebuildContinuesLikeAFreshWorld) {
    Course used;
    used.s.frames(5);
    used.body().AddForce({0.5f, 0, 1.2f}, engine::ForceMode::Impulse);
    used.play(45);  // mid-roll after a bank: contact caches differ from a fresh world's here
    used.s.physics.rebuild();

    Course fresh;
    // Position, rotation and both velocities are the ball's whole visible state, and the gate
    // never leaves its place, so its rotation is enough. Anything else that rebuild() carried over
    // from the old world would make the hashes differ.
    fresh.ball->transform().setPosition(used.ball->transform().position());
    fresh.ball->transform().setRotation(used.ball->transform().rotation());
    fresh.body().setVelocity(used.body().velocity());
    fresh.body().setAngularVelocity(used.body().angularVelocity());
    fresh.gate->transform().setRotation(used.gate->transform().rotation());
    EXPECT_EQ(used.play(300), fresh.play(300));
}

}  // namespace
