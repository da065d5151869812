/*
 * Builds a playable course in memory and plays shots on it through simulated pointer input. The
 * constructor lays out green, camera, level markers, ball, hole and manager in that order and then
 * runs one frame, so a test receives a scene that has already been stepped. A test plays a shot
 * with drag or putt, lets settle step the frames until it has ended, and then reads the public
 * pointers, which refer to objects created in the world t.
 */
#pragma once
// A small gameplay scene built in code: a flat green without walls (so the ball can leave it),
// a ball, a hole, the level controller and a camera looking down the green. Units and tuning
// follow the shipped Gameplay scene.
#include <glm/glm.hpp>

#include "engine/content/content_library.h"
#include "engine/core/camera.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_elements.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_game_manager.h"
#include "game/golf/golf_hole.h"
#include "game/golf/golf_registry.h"
#include "game/golf/props/props_registry.h"
#include "game/progress/game_constants.h"
#include "game/levels/level_config.h"
#include "tests/support/test_world.h"

namespace golf_test {

using MyApp::Golf::GolfBall;
using MyApp::Golf::GolfGameManager;
using MyApp::Golf::GolfHole;

// In decimetres, so 21.35 mm. It is also the height of the ball's centre at rest, since the
// green's top is at y = 0.
constexpr float kBallRadius = 0.2135f;

struct GolfScene {
    testing_support::TestWorld t;
    GolfBall* ball = nullptr;
    GolfHole* hole = nullptr;
    GolfGameManager* manager = nullptr;
    LevelConfig* config = nullptr;
    engine::Camera* camera = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Image* fillImage = nullptr;

    // Delayed calls by method name go through the content library's registry.
    engine::content::ComponentRegistry registry;
    // Built from the registry above and declared after it, so it is destroyed first. The world in
    // t outlives both.
    std::unique_ptr<engine::content::ContentLibrary> content;

    explicit GolfScene(glm::vec3 tee = {0, kBallRadius, 2}, glm::vec3 cup = {0, kBallRadius, 30}, int shots = 3) {
        registerGolfComponents(registry);
        registerCoursePropComponents(registry);
        content = std::make_unique<engine::content::ContentLibrary>(MINIGOLF_CONTENT_DIR, registry);
        t.world.setTemplateProvider(content.get());
        // Ten units make a metre, so 9.81 m/s² becomes 98.1.
        t.world.system<engine::PhysicsWorld>().setGravity({0.0f, -98.1f, 0.0f});
        auto& w = t.world;

        auto& green = w.createObject("Green");
        // One unit thick and centred at -0.5, the slab has its top at y = 0. It spans x from -5 to
        // 5 and z from -10 to 110; past those edges the ball falls.
        green.transform().setLocalPosition({0, -0.5f, 50});
        green.transform().setLocalScale({10, 1, 120});
        green.setTag("Ground");
        green.addComponent<engine::BoxCollider>().material = greenMaterial();

        auto& cam = w.createObject("Main Camera");
        cam.setTag("MainCamera");
        // Pitched 50 degrees down from 16 units up, the centre of the view meets tee height 16 /
        // tan 50 = 13.4 units ahead, 0.4 past the tee.
        cam.transform().setLocalPosition(tee + glm::vec3(0, 16, -13));
        cam.transform().setEulerAngles({50, 0, 0});
        camera = &cam.addComponent<engine::Camera>();
        camera->fieldOfView = 55.0f;

        auto& level = w.createObject("Level");
        config = &level.addComponent<LevelConfig>();
        auto& teeMark = w.createObject("Tee", &level);
        teeMark.transform().setPosition(tee);
        auto& cupMark = w.createObject("Cup", &level);
        cupMark.transform().setPosition(cup);
        config->pos_ball = &teeMark;
        config->pos_hole = &cupMark;
        config->totalNumberofShots = shots;

        auto& ballObject = w.createObject("Ball");
        ballObject.setTag("Ball");
        ballObject.transform().setLocalPosition(tee);
        {
            // The body, collider, tuning and slider are all in place, and the ball's references to
            // them set, by the time this scope ends.
            engine::World::ConstructionScope scope(w);
            auto& rb = ballObject.addComponent<engine::Rigidbody>();
            rb.mass = 0.0459f;
            rb.angularDrag = 0.05f;
            rb.continuousCollision = true;
            auto& collider = ballObject.addComponent<engine::SphereCollider>();
            collider.radius = kBallRadius;
            engine::PhysicsMaterial::named("ball", collider.material);
            ball = &ballObject.addComponent<GolfBall>();
            ball->minForceDistance = 0.5f;
            ball->maxForceDistance = 6.0f;
            ball->potentialForceCoefficient = 20.0f;
            ball->maxMovementDistance = 150.0f;
            ball->forceToStop = true;
            ball->velocityThreshold = 1.0f;
            ball->stopVelocityLerp = 0.5f;
            auto& canvas = w.createObject("Force Slider", &ballObject);
            canvas.addComponent<engine::ui::Canvas>().renderMode = engine::ui::Canvas::RenderMode::WorldSpace;
            slider = &canvas.addComponent<engine::ui::Slider>();
            auto& fill = w.createObject("Fill", &canvas);
            fillImage = &fill.addComponent<engine::ui::Image>();
            slider->fillRect = &fill;
            ball->sliderCanvas = &canvas;
            ball->slider = slider;
            ball->sliderFillAreaImage = fillImage;
        }

        auto& holeObject = w.createObject("Hole");
        holeObject.transform().setLocalPosition(cup);
        {
            engine::World::ConstructionScope scope(w);
            auto& trigger = holeObject.addComponent<engine::SphereCollider>();
            trigger.radius = 0.54f;
            trigger.isTrigger = true;
            hole = &holeObject.addComponent<GolfHole>();
            hole->maxContactTime = 0.6f;
            hole->gravityForce = 3000.0f;
            hole->vortexStrength = 3000.0f;
        }
        // Created last, after the ball and the hole, because a world without either of them is
        // told to quit once its first frame has run.
        manager = &w.createObject("Game Manager").addComponent<GolfGameManager>();
        t.frames(1);
    }
    // The library dies before the world does, so the world has to let go of the pointer first.
    ~GolfScene() { t.world.setTemplateProvider(nullptr); }

    static engine::PhysicsMaterial greenMaterial() {
        engine::PhysicsMaterial m;
        engine::PhysicsMaterial::named("green", m);
        return m;
    }

    glm::vec2 screenOf(const glm::vec3& world) const { return camera->worldToScreenPoint(world); }

    // A drag as a player makes it: press on the ball, pull to a point on the ground, release.
    void drag(const glm::vec3& fingerOnGround, int holdFrames = 4) {
        auto& input = t.world.input();
        // The press gets a frame of its own, so the pull starts from a touch already on the ball.
        input.pressPointer(screenOf(ball->Position()));
        t.frames(1);
        input.movePointer(screenOf(fingerOnGround));
        t.frames(holdFrames);
        input.releasePointer();
        t.frames(2);
    }
    // Pulls straight back (towards -z) by `pull` units: the shot goes along +z.
    void putt(float pull) { drag(ball->Position() - glm::vec3(0, 0, pull)); }

    // Runs until the ball is back waiting for a shot, or the level is over.
    int settle(int maxFrames = 60 * 30) {
        // Returns the number of frames stepped. The default limit of 1800 is 30 seconds at 60
        // frames per second, and running into it returns maxFrames.
        for (int i = 0; i < maxFrames; ++i) {
            // The ball may still read Idle right after a drag, so Idle counts only once a frame
            // has run. A finished game counts at once and returns 0.
            if (manager->GameIsOver() || (ball->ballState == GolfBall::BallState::Idle && i > 0)) return i;
            t.frames(1);
        }
        return maxFrames;
    }
};

}  // namespace golf_test
