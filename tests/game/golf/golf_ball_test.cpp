#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/golf/golf_fixture.h"

namespace {

using golf_test::GolfBall;
using golf_test::GolfScene;

// The charge is the pull, held to the larger distance, less the smaller one, times the
// sensitivity, and capped at the larger distance. For pull 5 with distances 1 and 5 and
// sensitivity 2 that is (5 - 1) * 2 = 8, capped at 5. The slider value is the charge over the span
// between the distances, 5 / 4 = 1.25.
TEST(GolfBallCharge, DeadZoneClampAndSwapOfTheForceDistances) {
    struct Case {
        float minForce, maxForce, sensitivity, pull;
        float charge, slider;
    };
    const Case cases[] = {
        {1, 5, 1, 0.9f, 0, 0},     // inside the dead zone: no charge
        {1, 5, 1, 3.0f, 2, 0.5f},
        {1, 5, 1, 5.0f, 4, 1},     // full pull: a full slider
        {1, 5, 1, 9.0f, 4, 1},     // the finger is held at the largest pull
        {1, 5, 2, 5.0f, 5, 1.25f}, // a keener ball: clamped at the largest charge
        {5, 1, 1, 3.0f, 2, 0.5f},  // content with the two swapped works the same
        {1, 1, 1, 3.0f, 0, 0},     // equal distances: no charge at all
    };
    for (const auto& c : cases) {
        // A new scene for each row keeps one case's charge and ball state out of the next.
        GolfScene scene;
        GolfBall& ball = *scene.ball;
        ball.minForceDistance = c.minForce;
        ball.maxForceDistance = c.maxForce;
        ball.potentialForceSensitivity = c.sensitivity;
        ball.ResetBall();  // applies the settings as a new shot does
        auto& input = scene.t.world.input();
        input.pressPointer(scene.screenOf(ball.Position()));
        // The press needs a frame of its own, so that the ball is Touched before the finger starts
        // to move.
        scene.t.frames(1);
        ASSERT_EQ(ball.ballState, GolfBall::BallState::Touched);
        input.movePointer(scene.screenOf(ball.Position() - glm::vec3(0, 0, c.pull)));
        scene.t.frames(4);
        SCOPED_TRACE(testing::Message() << "min " << c.minForce << " max " << c.maxForce << " sensitivity "
                                        << c.sensitivity << " pull " << c.pull);
        EXPECT_NEAR(ball.PotentialEnergy(), c.charge, 0.02f);
        // The table holds the unbounded ratio, but the slider itself stops at 1, so 1.25 is
        // expected to read as 1.
        EXPECT_NEAR(scene.slider->value(), std::min(c.slider, 1.0f), 0.01f);
        EXPECT_EQ(scene.fillImage->gameObject().activeSelf(), c.charge > 0.0f);
        // The direction is checked only for rows with a charge, since without one there is no shot
        // to aim. The finger is pulled towards -z, so a unit direction has z = 1.
        if (c.charge > 0.0f) {
            EXPECT_NEAR(ball.PotentialForceDirection().z, 1.0f, 1e-3f) << "the shot points away from the finger";
        }
    }
}

// Two ways of not shooting: a press and release without movement, and a drag that begins beside
// the ball. In both the ball has to stay within 1e-4 of its start.
TEST(GolfBallShot, TapWithoutPullMakesNoShotAndADragOffTheBallNeverCharges) {
    GolfScene scene;
    GolfBall& ball = *scene.ball;
    glm::vec3 start = ball.Position();
    auto& input = scene.t.world.input();
    input.pressPointer(scene.screenOf(start));
    scene.t.frames(2);
    input.releasePointer();
    scene.t.frames(3);
    EXPECT_EQ(ball.ballState, GolfBall::BallState::Idle);
    scene.t.frames(30);
    EXPECT_LT(glm::distance(ball.Position(), start), 1e-4f);
    // Still the three shots the scene starts with, so the tap cost nothing.
    EXPECT_EQ(golf_test::GolfGameManager::totalShots, 3);

    // The press lands about 4.2 units from the ball, far outside its radius. The finger then moves
    // to 4 units behind the ball, a pull that would charge a shot if the press had started on it.
    input.pressPointer(scene.screenOf(start + glm::vec3(3, 0, 3)));
    scene.t.frames(1);
    input.movePointer(scene.screenOf(start - glm::vec3(0, 0, 4)));
    scene.t.frames(4);
    EXPECT_EQ(ball.ballState, GolfBall::BallState::Idle);
    EXPECT_EQ(ball.PotentialEnergy(), 0.0f);
    input.releasePointer();
    scene.t.frames(30);
    EXPECT_LT(glm::distance(ball.Position(), start), 1e-4f);
}

// A pull too short on screen to move the ball is no shot: letting go costs nothing and the
// slider never shows a charge; from the threshold on the shot is made and the ball rolls. The
// threshold is in logical px, so it is the same length on every screen density.
TEST(GolfBallShot, APullShorterThanTheThresholdOnScreenIsNoShot) {
    struct Case {
        float pixels;  // how far the finger pulls back on screen
        bool shot;
    };
    for (const Case c : {Case{10, false}, Case{47, false}, Case{49, true}, Case{120, true}}) {
        SCOPED_TRACE(testing::Message() << c.pixels << " px");
        GolfScene scene;
        GolfBall& ball = *scene.ball;
        ball.minForceDistance = 0.0f;
        ball.maxForceDistance = 6.0f;
        ball.minPullPixels = 48.0f;
        const glm::vec3 start = ball.Position();
        auto& input = scene.t.world.input();
        input.pressPointer(scene.screenOf(start));
        scene.t.frames(1);
        input.movePointer(scene.screenOf(start) + glm::vec2(0.0f, c.pixels));  // straight down: back from the cup
        scene.t.frames(4);
        EXPECT_EQ(scene.slider->value() > 0.0f, c.shot) << "the slider shows only a charge that makes a shot";
        input.releasePointer();
        scene.t.frames(2);
        EXPECT_EQ(scene.manager->PlayerShoots(), c.shot ? 1 : 0);
        scene.settle();
        EXPECT_EQ(ball.ballState, GolfBall::BallState::Idle);
        if (c.shot) EXPECT_GT(ball.Position().z - start.z, 0.2f) << "the smallest shot made visibly moves the ball";
        else EXPECT_LT(glm::distance(ball.Position(), start), 1e-4f);
        EXPECT_EQ(golf_test::GolfGameManager::totalShots, c.shot ? 2 : 3);
    }
}

// With one finger aiming, a second finger that lands, moves and lifts changes nothing: only
// the finger that started the aim releases the shot, straight away from where it pulled.
TEST(GolfBallShot, OnlyTheFingerThatStartedTheAimReleasesIt) {
    GolfScene scene;
    GolfBall& ball = *scene.ball;
    const glm::vec3 start = ball.Position();
    auto& input = scene.t.world.input();
    input.pressPointer(scene.screenOf(start), 0);
    scene.t.frames(1);
    input.movePointer(scene.screenOf(start - glm::vec3(0, 0, 3)), 0);
    scene.t.frames(3);
    const float charge = ball.PotentialEnergy();
    ASSERT_GT(charge, 0.0f);
    input.pressPointer(scene.screenOf(start + glm::vec3(4, 0, -2)), 1);
    scene.t.frames(2);
    input.movePointer(scene.screenOf(start + glm::vec3(5, 0, -4)), 1);
    scene.t.frames(2);
    input.releasePointer(1);
    scene.t.frames(3);
    EXPECT_EQ(ball.ballState, GolfBall::BallState::Touched) << "the second finger's lift released nothing";
    EXPECT_NEAR(ball.PotentialEnergy(), charge, 1e-3f);
    EXPECT_NEAR(ball.PotentialForceDirection().z, 1.0f, 1e-3f) << "the aim is still the first finger's";
    input.releasePointer(0);
    scene.t.frames(2);
    EXPECT_EQ(scene.manager->PlayerShoots(), 1);
    scene.settle();
    EXPECT_NEAR(ball.Position().x, start.x, 0.05f) << "the putt went straight";
    EXPECT_GT(ball.Position().z, start.z + 1.0f);
}

// The ball is a few dozen pixels on screen, smaller than a fingertip: a press counts as on
// the ball within a touch sphere that shows at least 140 px wide, wherever the camera is.
TEST(GolfBallTouch, APressNearTheBallOnScreenStartsTheAimAndOneFarOffDoesNot) {
    struct Case {
        glm::vec2 offset;  // logical px from the ball's centre on screen
        bool aims;
    };
    const Case cases[] = {
        {{50, 0}, true}, {{0, -50}, true}, {{-35, 35}, true},
        {{200, 0}, false}, {{0, 200}, false}, {{-140, -140}, false},
    };
    for (float cameraDistance : {0.15f, 1.0f, 2.5f}) {  // times the usual distance from the tee
        for (const auto& c : cases) {
            GolfScene scene;
            GolfBall& ball = *scene.ball;
            glm::vec3 eye = ball.Position() + glm::vec3(0, 16, -13) * cameraDistance;
            scene.camera->transform().setPosition(eye);
            glm::vec2 centre = scene.screenOf(ball.Position());
            float ballPixels = glm::distance(centre, scene.screenOf(ball.Position() + glm::vec3(golf_test::kBallRadius, 0, 0)));
            SCOPED_TRACE(testing::Message() << "camera x" << cameraDistance << ", ball " << 2 * ballPixels << " px, press "
                                            << c.offset.x << "," << c.offset.y << " px off");
            scene.t.world.input().pressPointer(centre + c.offset);
            scene.t.frames(1);
            EXPECT_EQ(ball.ballState, c.aims ? GolfBall::BallState::Touched : GolfBall::BallState::Idle);
            EXPECT_EQ(ball.secondTouch, c.aims);
        }
    }
}

TEST(GolfBallShot, ADragPuttsTheBallAwayFromTheFingerAndItComesToRest) {
    GolfScene scene;
    GolfBall& ball = *scene.ball;
    glm::vec3 start = ball.Position();
    // The pull is about 1.41 long, beyond the scene's 0.5 dead zone, and equal in x and z, so the
    // ball should travel equally far along both axes.
    scene.drag(start + glm::vec3(-1.0f, 0, -1.0f));  // pull back-left: the ball goes forward-right
    EXPECT_EQ(ball.ballState, GolfBall::BallState::Released);
    scene.settle();
    glm::vec3 travelled = ball.Position() - start;
    EXPECT_GT(travelled.x, 0.5f);
    // The allowed sideways error grows with the distance rolled, 15 percent of it, so the check
    // does not depend on how far the putt goes.
    EXPECT_NEAR(travelled.x, travelled.z, 0.15f * glm::length(travelled));
    EXPECT_EQ(golf_test::GolfGameManager::totalShots, 2);
    EXPECT_EQ(ball.ballState, GolfBall::BallState::Idle) << "handed back for the next shot where it lies";
}

// Each pass leaves out just one piece, so the expected text has a single cause.
TEST(GolfBallSetup, MissingPiecesAreFatalWithTheirTexts) {
    struct Case {
        const char* missing;
        const char* text;
    };
    for (const Case& c : {Case{"camera", "Camera not found."}, Case{"body", "Ball Rigidbody not found."},
                          Case{"collider", "Ball Collider not found."}}) {
        testing_support::TestWorld t;
        engine::log::Capture log;
        if (std::string(c.missing) != "camera") t.world.createObject("Camera").addComponent<engine::Camera>();
        auto& ballObject = t.world.createObject("Ball");
        {
            engine::World::ConstructionScope scope(t.world);
            if (std::string(c.missing) != "body") ballObject.addComponent<engine::Rigidbody>();
            if (std::string(c.missing) != "collider") ballObject.addComponent<engine::SphereCollider>();
            ballObject.addComponent<GolfBall>();
        }
        // No frame has run by now: the missing piece is reported by the time the construction
        // scope closes.
        EXPECT_EQ(log.count(c.text), 1) << c.text;
        EXPECT_TRUE(t.world.quitRequested());
    }
}

// A ball waiting for its shot, or being aimed, floats where it is put: from the level's first
// frame on, not only after the first shot.
TEST(GolfBallRest, TheBallFloatsWithoutGravityWhileItWaitsAndWhileItIsAimed) {
    GolfScene scene({0, 2.0f, 2});  // the tee hangs 2 units above the green
    GolfBall& ball = *scene.ball;
    EXPECT_FALSE(ball._rb->useGravity);
    scene.t.seconds(1.0);
    EXPECT_NEAR(ball.Position().y, 2.0f, 1e-4f) << "the first wait of the level";
    auto& input = scene.t.world.input();
    input.pressPointer(scene.screenOf(ball.Position()));
    scene.t.frames(1);
    input.movePointer(scene.screenOf(ball.Position() - glm::vec3(0, 0, 2)));
    scene.t.seconds(1.0);
    ASSERT_EQ(ball.ballState, GolfBall::BallState::Touched);
    EXPECT_NEAR(ball.Position().y, 2.0f, 1e-4f) << "while aimed";
    input.releasePointer();
    scene.t.seconds(0.5);
    EXPECT_LT(ball.Position().y, 1.0f) << "released, it falls";
}

// Spin left from the roll that ended the last shot must not bend the next putt.
TEST(GolfBallRest, AResetOrHandedBackBallHasNoSpinAndAStraightPuttStaysStraight) {
    GolfScene scene;
    GolfBall& ball = *scene.ball;
    glm::vec3 tee = ball.Position();
    scene.drag(tee + glm::vec3(3.0f, 0, 0));  // rolls off the side of the green, spinning
    scene.settle();
    ASSERT_LT(glm::distance(ball.Position(), tee), 1e-3f) << "back on the tee";
    EXPECT_EQ(ball._rb->angularVelocity(), glm::vec3(0.0f));
    EXPECT_EQ(ball._rb->velocity(), glm::vec3(0.0f));

    scene.putt(2.0f);
    scene.settle();
    EXPECT_GT(ball.Position().z, tee.z + 3.0f);
    EXPECT_NEAR(ball.Position().x, tee.x, 0.05f) << "a straight putt from the reset ball goes straight";
    EXPECT_EQ(ball._rb->angularVelocity(), glm::vec3(0.0f)) << "handed back where it stopped, still";
    EXPECT_EQ(ball._rb->velocity(), glm::vec3(0.0f));
}

}  // namespace
