#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/engine/physics/physics_scene.h"

namespace {

using engine::ForceMode;
using physics_test::PhysicsScene;

struct ForceCase {
    ForceMode mode;
    glm::vec3 force;
    float mass;
    glm::vec3 expectedVelocity;  // after one 0.02 s step from rest
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheirModeSays) {
    const ForceCase& c = GetParam();
    PhysicsScene s;
    s.physics.setGravity({0, 0, 0});
    auto& ball = s.ball("Ball", {0, 5, 0});
    auto& rb = PhysicsScene::body(ball);
    rb.mass = c.mass;
    s.frames(1);
    rb.AddForce(c.force, c.mode);
    rb.AddForce(c.force, c.mode);  // forces added in one step add up
    EXPECT_EQ(rb.velocity(), glm::vec3(0.0f)) << "applied during the step, not at once";
    s.frames(1);
    glm::vec3 v = rb.velocity();
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(v[a], 2.0f * c.expectedVelocity[a], 1e-4f) << "axis " << a;
    s.frames(1);
    EXPECT_NEAR(glm::length(rb.velocity() - v), 0.0f, 1e-5f) << "a force lasts one step only";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModes,
    ::testing::Values(ForceCase{ForceMode::Force, {10, 0, 0}, 2.0f, {0.1f, 0, 0}},           // f dt / m
                      ForceCase{ForceMode::Impulse, {0, 3, 0}, 2.0f, {0, 1.5f, 0}},          // f / m
                      ForceCase{ForceMode::Acceleration, {0, 0, 50}, 2.0f, {0, 0, 1.0f}},     // a dt
                      ForceCase{ForceMode::VelocityChange, {1, 2, 3}, 5.0f, {1, 2, 3}}));     // dv

TEST(Rigidbody, GravitySwitchKinematicStopAndSleep) {
    PhysicsScene s;
    s.physics.setGravity({0, -98.1f, 0});
    auto& ball = s.ball("Ball", {0, 10, 0});
    auto& rb = PhysicsScene::body(ball);
    rb.useGravity = false;
    s.frames(10);
    EXPECT_EQ(ball.transform().position(), glm::vec3(0, 10, 0)) << "floats while gravity is off";
    rb.useGravity = true;
    s.frames(10);
    EXPECT_LT(rb.velocity().y, -15.0f);
    EXPECT_LT(ball.transform().position().y, 9.0f);

    // The game stops the ball by going kinematic for a moment: only the zero velocity stays.
    rb.isKinematic = true;
    rb.setVelocity({0, 0, 0});
    rb.isKinematic = false;
    rb.useGravity = false;
    float y = ball.transform().position().y;
    s.frames(1);
    EXPECT_FLOAT_EQ(ball.transform().position().y, y);

    // Resting, it falls asleep after the sleep delay and reads exactly zero.
    s.box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    rb.useGravity = true;
    s.frames(60);
    EXPECT_TRUE(rb.IsSleeping());
    EXPECT_EQ(rb.velocity(), glm::vec3(0.0f));
    EXPECT_NEAR(ball.transform().position().y, 0.2135f, 0.01f);
    rb.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    s.frames(1);
    EXPECT_FALSE(rb.IsSleeping());
    EXPECT_GT(rb.velocity().x, 0.5f);
}

TEST(Rigidbody, MovingTheTransformTeleportsTheBodyKeepingItsVelocity) {
    PhysicsScene s;
    s.physics.setGravity({0, 0, 0});
    auto& ball = s.ball("Ball", {0, 0, 0});
    auto& rb = PhysicsScene::body(ball);
    rb.setVelocity({1, 0, 0});
    s.frames(5);
    ball.transform().setPosition({0, 0, 20});  // through a wall, if the move were swept
    s.box("Wall", {0, 0, 10}, {10, 10, 0.05f});
    s.frames(1);
    glm::vec3 p = ball.transform().position();
    EXPECT_NEAR(p.z, 20.0f, 1e-5f);
    EXPECT_NEAR(p.x, 0.02f, 1e-5f);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);
}

struct TunnelCase {
    float speed;
    bool continuous;
    bool staysInFront;
    float bounce;  // expected rebound as a share of restitution times speed
};

class ThinWall : public ::testing::TestWithParam<TunnelCase> {};

// 30 units/s moves the ball 0.6 per step, more than its diameter plus the wall.
TEST_P(ThinWall, FastBallDoesNotTunnelWithContinuousCollision) {
    const TunnelCase& c = GetParam();
    PhysicsScene s;
    s.physics.setGravity({0, 0, 0});
    engine::PhysicsMaterial wall;
    engine::PhysicsMaterial::named("wall", wall);
    s.box("Wall", {0, 0, 0}, {4, 4, 0.05f}, wall);
    auto& ball = s.ball("Ball", {0, 0, -3.3f});  // no step ends touching the wall
    auto& rb = PhysicsScene::body(ball);
    rb.continuousCollision = c.continuous;
    rb.setVelocity({0, 0, c.speed});
    s.frames(50);
    EXPECT_EQ(ball.transform().position().z < 0.0f, c.staysInFront) << "z " << ball.transform().position().z;
    const float restitution = 0.7f * 0.8f;  // "ball" against "wall"
    if (c.staysInFront) {
        EXPECT_LE(rb.velocity().z, 0.0f);
        EXPECT_GE(-rb.velocity().z, c.bounce * restitution * c.speed) << "rebounds off the cushion";
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ThinWall,
                         ::testing::Values(TunnelCase{30.0f, false, false, 0.0f},  // the danger is real
                                           TunnelCase{10.0f, true, true, 0.95f}, TunnelCase{30.0f, true, true, 0.95f},
                                           TunnelCase{100.0f, true, true, 0.95f},
                                           // beyond the finest step slicing Bullet's sweep only stops it
                                           TunnelCase{1000.0f, true, true, 0.0f}));

TEST(KinematicObstacles, AColliderMovedByItsTransformPushesTheBall) {
    PhysicsScene s;
    s.physics.setGravity({0, -98.1f, 0});
    s.box("Floor", {0, -0.5f, 0}, {40, 1, 10});
    auto& pusher = s.box("Pusher", {-1, 0.5f, 0}, {0.2f, 1, 2});
    auto& ball = s.ball("Ball", {0, 0.2135f, 0});
    s.frames(5);
    // Moved like a sweeping arm, 3 units/s, every frame by game code.
    for (int i = 0; i < 50; ++i) {
        pusher.transform().translate({0.06f, 0, 0});
        s.frames(1);
    }
    EXPECT_GT(ball.transform().position().x, 2.0f) << "the ball was carried along";
    EXPECT_GT(PhysicsScene::body(ball).velocity().x, 2.0f);

    // Placed far away in one jump: no fling for what it leaves or lands next to.
    auto& other = s.ball("Other", {12, 0.2135f, 0});
    s.frames(30);
    pusher.transform().setPosition({11.7f, 0.5f, 0});
    s.frames(2);
    EXPECT_LT(glm::length(PhysicsScene::body(other).velocity()), 5.0f);
}

class KinematicPaddle : public ::testing::TestWithParam<bool> {};

// A fast ball elsewhere slices the step; the paddle must still push at its own speed.
TEST_P(KinematicPaddle, MovePositionPushesAtTheBodysSpeedAndReachesTheTarget) {
    PhysicsScene s;
    s.physics.setGravity({0, 0, 0});
    auto& paddle = s.box("Paddle", {-1, 0, 0}, {0.2f, 2, 2});
    auto& paddleBody = paddle.addComponent<engine::Rigidbody>();
    paddleBody.isKinematic = true;
    auto& ball = s.ball("Ball", {0, 0, 0});
    if (GetParam()) PhysicsScene::body(s.ball("Racer", {0, 50, 0})).setVelocity({0, 0, 30});
    s.frames(1);
    for (int i = 1; i <= 20; ++i) {
        paddleBody.MovePosition({-1 + 0.1f * static_cast<float>(i), 0, 0});
        s.frames(1);
    }
    EXPECT_NEAR(paddle.transform().position().x, 1.0f, 1e-5f);
    float v = PhysicsScene::body(ball).velocity().x;
    EXPECT_GT(v, 4.0f) << "hit at 5 units/s";
    EXPECT_LT(v, 7.0f) << "not flung by the slices";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSlicing, KinematicPaddle, ::testing::Bool());

}  // namespace

namespace {

// Game code trims a slow ball's speed every frame (damping it to rest). That must not keep
// restarting the body's sleep countdown, or a ball jittering on a seam never reads as still.
TEST(Rigidbody, ABodyWhoseSpeedIsTrimmedEveryFrameStillFallsAsleep) {
    physics_test::PhysicsScene scene;
    scene.physics.setGravity({0.0f, -98.1f, 0.0f});
    scene.box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& ballObject = scene.ball("Ball", {0, 0.2135f, 0});
    auto& rb = *ballObject.getComponent<engine::Rigidbody>();
    scene.frames(5);
    rb.setVelocity({0.001f, 0.0f, 0.0f});  // a tiny drift
    int frames = 0;
    for (; frames < 200 && !rb.IsSleeping(); ++frames) {
        rb.setVelocity(rb.velocity() * 0.5f);
        scene.frames(1);
    }
    EXPECT_TRUE(rb.IsSleeping());
    EXPECT_LT(frames, 60) << "asleep within the sleep delay and a little more";
    EXPECT_EQ(rb.velocity(), glm::vec3(0.0f));
}

// A scene of thousands of overlapping walls (a hand-made course) is held to the cap: those
// past it do not collide, said once, and a place freed by a destroyed one is taken again.
TEST(Colliders, PastTheCapTheyAreRefusedOnce) {
    PhysicsScene s;
    engine::log::Capture log;
    std::vector<engine::GameObject*> walls;
    for (std::size_t i = 0; i < engine::PhysicsWorld::kMaxColliders + 50; ++i)
        walls.push_back(&s.box("Wall " + std::to_string(i), {0, 0, 0}, {1, 1, 1}));
    s.frames(1);
    EXPECT_EQ(s.physics.colliderCount(), engine::PhysicsWorld::kMaxColliders);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("more than 4096 colliders; \"Wall 4096\" and those after it do not collide"));
    s.t.world.destroy(*walls[0]);
    s.frames(1);
    s.box("Replacement", {0, 0, 0}, {1, 1, 1});
    s.frames(1);
    EXPECT_EQ(s.physics.colliderCount(), engine::PhysicsWorld::kMaxColliders);
}

}  // namespace

namespace {

// A body that passes through bodies crosses another ball's path without either noticing,
// yet stops at the wall like any ball; the ball it crossed rolls exactly as it does alone.
TEST(Rigidbody, ABodyThatPassesThroughBodiesStillMeetsTheCourse) {
    auto roll = [](bool withGhost) {
        PhysicsScene s;
        s.physics.setGravity({0, 0, 0});
        s.box("Wall", {0, 0, 6}, {10, 10, 0.2f});
        auto& ball = s.ball("Ball", {0, 0, 0});
        PhysicsScene::body(ball).setVelocity({0, 0, 5});
        engine::GameObject* ghost = nullptr;
        if (withGhost) {
            ghost = &s.ball("Ghost", {0, 0, 3});  // head on, in the ball's way
            PhysicsScene::body(*ghost).passesThroughBodies = true;
            PhysicsScene::body(*ghost).setVelocity({0, 0, -5});
        }
        s.frames(20);  // they meet after 0.3 s
        if (ghost) {
            EXPECT_LT(ghost->transform().position().z, ball.transform().position().z - 0.5f) << "through the ball";
            EXPECT_NEAR(PhysicsScene::body(*ghost).velocity().z, -5.0f, 1e-4f) << "untouched";
            PhysicsScene::body(*ghost).setVelocity({0, 0, 5});
            ghost->transform().setPosition({1, 0, 4});
        }
        s.frames(40);
        if (ghost) {
            EXPECT_LT(ghost->transform().position().z, 5.8f) << "the wall stops the ghost";
        }
        return ball.transform().position();
    };
    glm::vec3 alone = roll(false);
    glm::vec3 beside = roll(true);
    EXPECT_LT(alone.z, 5.8f) << "the wall stops the ball";
    EXPECT_EQ(alone, beside) << "the ghost changed nothing for the ball";
}

}  // namespace
