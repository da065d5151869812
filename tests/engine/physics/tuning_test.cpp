// The experiment behind the recommended world scale and ball tuning: a real 42.7 mm ball
// putted at 1.83 m/s on a flat green must roll 2 to 3.5 m (a medium-fast green) and rest
// on the surface, not in it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "tests/engine/physics/physics_scene.h"

namespace {

using physics_test::PhysicsScene;

struct Roll {
    float metres = 0.0f;
    float sinkFraction = 0.0f;  // deepest penetration into the green, in ball radii
    float driftMetres = 0.0f;   // sideways, for a straight putt
    float secondsToRest = 0.0f;
};

// The named materials are tuned in world units; rolling friction is a length and scales.
engine::PhysicsMaterial scaled(const char* name, float unitsPerMetre) {
    engine::PhysicsMaterial m;
    engine::PhysicsMaterial::named(name, m);
    m.rollingFriction *= unitsPerMetre / 10.0f;
    m.spinningFriction *= unitsPerMetre / 10.0f;
    return m;
}

Roll putt(float unitsPerMetre, bool meshGreen) {
    const float s = unitsPerMetre;
    PhysicsScene scene;
    scene.physics.setGravity({0, -9.81f * s, 0});
    auto& green = scene.t.world.createObject("Green");
    if (meshGreen) {
        green.transform().setLocalScale({8 * s, 1, 2 * s});
        auto& c = green.addComponent<engine::MeshCollider>();
        c.mesh = "quad";
        c.material = scaled("green", s);
    } else {
        green.transform().setPosition({0, -0.05f * s, 0});
        auto& c = green.addComponent<engine::BoxCollider>();
        c.size = {8 * s, 0.1f * s, 2 * s};
        c.material = scaled("green", s);
    }
    const float r = 0.02135f * s;
    auto& ball = scene.ball("Ball", {-3.5f * s, r, 0}, r);
    ball.getComponent<engine::SphereCollider>()->material = scaled("ball", s);
    auto& rb = PhysicsScene::body(ball);
    scene.frames(10);
    // Off a stimpmeter the ball is already rolling, not sliding.
    const float v = 1.83f * s;
    rb.setVelocity({v, 0, 0});
    rb.setAngularVelocity({0, 0, -v / r});
    Roll roll;
    const glm::vec3 start = ball.transform().position();
    for (int step = 1; step <= 500; ++step) {
        scene.frames(1);
        glm::vec3 p = ball.transform().position();
        roll.sinkFraction = std::max(roll.sinkFraction, (r - p.y) / r);
        roll.driftMetres = std::max(roll.driftMetres, std::abs(p.z) / s);
        glm::vec3 vel = rb.velocity();
        if (glm::dot(vel, vel) < 1e-10f) {  // the game's own "stopped" test
            roll.secondsToRest = static_cast<float>(step * physics_test::kStep);
            break;
        }
    }
    roll.metres = (ball.transform().position().x - start.x) / s;
    return roll;
}

TEST(Tuning, RealBallAtTenUnitsPerMetreRollsLikeAPuttOnAMediumGreen) {
    for (bool mesh : {false, true}) {
        Roll real = putt(1.0f, mesh);
        Roll game = putt(10.0f, mesh);
        std::printf("%s green   1 unit/m: %.2f m, sinks %.1f%% r, drifts %.1f mm, rests after %.2f s\n",
                    mesh ? "mesh" : "box ", real.metres, real.sinkFraction * 100, real.driftMetres * 1000,
                    real.secondsToRest);
        std::printf("%s green  10 units/m: %.2f m, sinks %.1f%% r, drifts %.1f mm, rests after %.2f s\n",
                    mesh ? "mesh" : "box ", game.metres, game.sinkFraction * 100, game.driftMetres * 1000,
                    game.secondsToRest);
        EXPECT_GE(game.metres, 2.0f);
        EXPECT_LE(game.metres, 3.5f);
        EXPECT_LT(game.sinkFraction, 0.05f);
        EXPECT_LT(game.driftMetres, 0.002f);
        EXPECT_GT(game.secondsToRest, 0.0f) << "comes to rest with its velocity reading zero";
        EXPECT_LT(game.secondsToRest, 5.0f);
    }
}

}  // namespace
