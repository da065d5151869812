// Cost of one physics step on a course-like hole: a green, ~30 cushion walls, two moving
// obstacles, a cup trigger and a rolling ball; and of the ray casts the game makes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

struct Hole {
    engine::VirtualClock clock;
    engine::World world{clock};
    engine::PhysicsWorld& physics = world.system<engine::PhysicsWorld>();
    engine::GameObject* ball = nullptr;
    engine::GameObject* spinner = nullptr;
    engine::GameObject* slider = nullptr;
    int shots = 0;
    int steps = 0;

    engine::GameObject& wall(glm::vec3 at, glm::vec3 size) {
        auto& o = world.createObject("Wall");
        o.transform().setPosition(at);
        auto& c = o.addComponent<engine::BoxCollider>();
        c.size = size;
        engine::PhysicsMaterial::named("wall", c.material);
        return o;
    }

    Hole() {
        physics.setGravity({0, -98.1f, 0});
        auto& green = world.createObject("Green");
        green.transform().setPosition({0, -0.5f, 0});
        green.transform().setLocalScale({8, 1, 24});
        auto& mesh = green.addComponent<engine::MeshCollider>();
        mesh.mesh = "box";
        engine::PhysicsMaterial::named("green", mesh.material);
        // Two long cushions made of short pieces, end walls and a field of bumpers: 30 walls.
        for (int i = 0; i < 12; ++i) {
            float z = -11.0f + 2.0f * static_cast<float>(i);
            wall({-4.1f, 0.25f, z}, {0.2f, 0.5f, 2});
            wall({4.1f, 0.25f, z}, {0.2f, 0.5f, 2});
        }
        wall({0, 0.25f, -12.1f}, {8.4f, 0.5f, 0.2f});
        wall({0, 0.25f, 12.1f}, {8.4f, 0.5f, 0.2f});
        for (int i = 0; i < 4; ++i) wall({-2.4f + 1.6f * static_cast<float>(i), 0.25f, 4.0f}, {0.3f, 0.5f, 0.3f});
        spinner = &wall({0, 0.25f, -3}, {3, 0.5f, 0.2f});
        slider = &wall({0, 0.25f, 8}, {1.5f, 0.5f, 0.2f});
        auto& cup = world.createObject("Cup");
        cup.transform().setPosition({1.5f, 0, 10});
        auto& trigger = cup.addComponent<engine::SphereCollider>();
        trigger.radius = 0.4f;
        trigger.isTrigger = true;

        ball = &world.createObject("Ball");
        ball->transform().setPosition({0, 0.2135f, -9});
        auto& sphere = ball->addComponent<engine::SphereCollider>();
        sphere.radius = 0.2135f;
        engine::PhysicsMaterial::named("ball", sphere.material);
        auto& rb = ball->addComponent<engine::Rigidbody>();
        rb.mass = 0.0459f;
        rb.continuousCollision = true;
    }

    // One fixed step as the world runs it, with the obstacles moved by game code and the ball
    // putted again whenever it has nearly stopped.
    void step(float puttSpeed) {
        auto& rb = *ball->getComponent<engine::Rigidbody>();
        if (glm::length(rb.velocity()) < 0.5f) {
            float angle = 0.7f * static_cast<float>(shots++);
            rb.setVelocity(glm::vec3(std::sin(angle), 0, std::cos(angle)) * puttSpeed);
        }
        spinner->transform().rotateLocal({0, 3.0f, 0});
        slider->transform().setPosition({2.5f * std::sin(0.05f * static_cast<float>(steps++)), 0.25f, 8});
        physics.fixedStep(world, 0.02f);
    }
};

void BM_PhysicsStepRollingBall(benchmark::State& state) {
    Hole hole;
    for (auto _ : state) hole.step(12.0f);
    state.counters["putts"] = static_cast<double>(hole.shots);
}
BENCHMARK(BM_PhysicsStepRollingBall);

// A hard putt at 30 units/s: steps are sliced so the ball cannot skip a cushion.
void BM_PhysicsStepFastBall(benchmark::State& state) {
    Hole hole;
    for (auto _ : state) hole.step(30.0f);
    state.counters["putts"] = static_cast<double>(hole.shots);
}
BENCHMARK(BM_PhysicsStepFastBall);

void BM_RaycastAgainstWorld(benchmark::State& state) {
    Hole hole;
    hole.step(0.0f);
    const engine::Ray down{{0.3f, 10, 2.0f}, {0, -1, 0}};
    engine::RaycastHit hit;
    for (auto _ : state) benchmark::DoNotOptimize(hole.physics.raycast(down, std::numeric_limits<float>::infinity(), hit));
}
BENCHMARK(BM_RaycastAgainstWorld);

void BM_RaycastAgainstBall(benchmark::State& state) {
    Hole hole;
    hole.step(0.0f);
    auto& collider = *hole.ball->getComponent<engine::SphereCollider>();
    const engine::Ray ray{{0, 5, -12}, glm::normalize(glm::vec3(0, -4.79f, 3))};
    engine::RaycastHit hit;
    for (auto _ : state) benchmark::DoNotOptimize(collider.Raycast(ray, std::numeric_limits<float>::infinity(), hit));
}
BENCHMARK(BM_RaycastAgainstBall);

}  // namespace

namespace {

// Many colliders on one object (content could put thousands there): the step that takes them
// in must not cost colliders times components, nor must the steps after it.
struct Crowd {
    engine::VirtualClock clock;
    engine::World world{clock};
    engine::PhysicsWorld& physics = world.system<engine::PhysicsWorld>();
    Crowd(int colliders, bool body) {
        auto& object = world.createObject("Crowd");
        if (body) object.addComponent<engine::Rigidbody>().isKinematic = true;
        for (int i = 0; i < colliders; ++i)  // a grid of separate boxes
            object.addComponent<engine::BoxCollider>().center = {static_cast<float>(i % 100) * 2.0f, 0,
                                                                 static_cast<float>(i / 100) * 2.0f};
    }
};

void BM_PhysicsFirstStepManyCollidersOnOneObject(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto crowd = std::make_unique<Crowd>(static_cast<int>(state.range(0)), state.range(1) != 0);
        state.ResumeTiming();
        crowd->physics.fixedStep(crowd->world, 0.02f);
        state.PauseTiming();
        crowd.reset();
        state.ResumeTiming();
    }
    state.SetLabel("target: under 100 ms for 8000");
}
BENCHMARK(BM_PhysicsFirstStepManyCollidersOnOneObject)->Args({8000, 0})->Args({8000, 1})->Unit(benchmark::kMillisecond);

void BM_PhysicsStepManyCollidersOnOneObject(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), state.range(1) != 0);
    crowd.physics.fixedStep(crowd.world, 0.02f);
    for (auto _ : state) crowd.physics.fixedStep(crowd.world, 0.02f);
    state.SetLabel("target: under 5 ms a step for 8000");
}
BENCHMARK(BM_PhysicsStepManyCollidersOnOneObject)->Args({8000, 0})->Args({8000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
