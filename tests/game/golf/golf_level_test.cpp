/*
 * Plays shots on the built scene and checks the rules around them: how shots are counted, what
 * leaving the course or reaching the hole does, when a win is announced, how far a putt rolls and
 * whether a replay repeats exactly. A typical test drags, settles, and compares the manager's
 * state with the ball's. The shot count and the events for redraws and exits are static members of
 * GolfGameManager, so scenes share them and a test reads them while its own scene is alive.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/log.h"
#include "game/golf/out_of_bounds_notice.h"
#include "tests/game/golf/golf_fixture.h"

namespace {

using golf_test::GolfBall;
using golf_test::GolfGameManager;
using golf_test::GolfScene;
using golf_test::kBallRadius;

// Three putts use up the count, a fourth is refused, and a revive reopens play. Shots left and
// shots taken are separate counters: the revive refills the first to 3, while the second runs on
// from 3 to 4.
TEST(GolfShots, StoppedShotsCountDownToZeroAndTheLastOneLeavesTheBallWhereItLies) {
    GolfScene scene;
    int redraws = 0;
    GolfGameManager::updateBallShots.add(&redraws, [&] { ++redraws; });
    const int expected[] = {2, 1, 0};
    for (int left : expected) {
        int before = redraws;
        scene.putt(1.2f);
        scene.settle();
        EXPECT_EQ(GolfGameManager::totalShots, left);
        EXPECT_EQ(redraws, before + 1) << "the shots left are redrawn after every shot, the last one too";
        EXPECT_EQ(scene.ball->ballState, GolfBall::BallState::Idle);
    }
    EXPECT_FALSE(scene.manager->GameIsOver()) << "running out of shots opens the revive offer, not a game over";
    EXPECT_TRUE(scene.manager->ShotsUsedUp());
    EXPECT_TRUE(scene.manager->LevelLost());
    EXPECT_TRUE(scene.manager->LevelOver());
    // The tee is at z = 2, so this also shows that the ball was not sent back there.
    EXPECT_GT(scene.ball->Position().z, 3.0f);

    // No fourth shot: the drag is ignored and the shots left stay at 0.
    glm::vec3 resting = scene.ball->Position();
    scene.putt(1.2f);
    // A fixed second instead of settle, which would return after one frame because the ball is
    // already Idle.
    scene.t.seconds(1.0);
    EXPECT_EQ(scene.manager->PlayerShoots(), 3);
    EXPECT_EQ(GolfGameManager::totalShots, 0);
    EXPECT_EQ(scene.ball->ballState, GolfBall::BallState::Idle);
    EXPECT_LT(glm::distance(scene.ball->Position(), resting), 1e-4f);

    // A revive gives the full count back and the ball answers again.
    scene.manager->RewardComplete_FallDownRevive();
    EXPECT_EQ(GolfGameManager::totalShots, 3);
    EXPECT_FALSE(scene.manager->LevelLost());
    scene.putt(1.2f);
    scene.settle();
    EXPECT_EQ(scene.manager->PlayerShoots(), 4);
    EXPECT_EQ(GolfGameManager::totalShots, 2);
}

// Each case builds its own world; the third has both ball and hole but no LevelConfig. The message
// must appear exactly once, and only a missing ball or hole requests a quit.
TEST(GolfSetup, AMissingBallOrHoleIsFatalAMissingCourseIsNot) {
    struct Case {
        bool ball, hole;
        const char* text;
        bool quits;
    };
    for (const Case& c : {Case{false, true, "Ball not found.", true}, Case{true, false, "Hole not found.", true},
                          Case{true, true, "Level not found.", false}}) {
        testing_support::TestWorld t;
        engine::log::Capture log;
        t.world.createObject("Camera").addComponent<engine::Camera>();
        if (c.ball) {
            auto& b = t.world.createObject("Ball");
            engine::World::ConstructionScope scope(t.world);
            b.addComponent<engine::Rigidbody>();
            b.addComponent<engine::SphereCollider>();
            b.addComponent<GolfBall>();
        }
        if (c.hole) t.world.createObject("Hole").addComponent<MyApp::Golf::GolfHole>();
        t.world.createObject("Game Manager").addComponent<GolfGameManager>();
        t.frames(1);
        EXPECT_EQ(log.count(c.text), 1) << c.text;
        EXPECT_EQ(t.world.quitRequested(), c.quits) << c.text;
    }
}

// The pull to +x sends the ball towards -x, over the edge at x = -5. The shot is paid at the exit
// event, the ball stays in Finish during the delay, and it returns to the tee even after the last
// shot, though then disabled.
TEST(GolfShots, LeavingTheCourseCostsAShotAndReturnsTheBallToTheTeeAfterABeat) {
    GolfScene scene;
    glm::vec3 tee = scene.ball->Position();
    double leftAt = -1.0;
    int exits = 0;
    GolfGameManager::onBallLeftCourse.add(&exits, [&] {
        ++exits;
        leftAt = scene.t.world.time().time();
    });
    for (int left : {2, 1, 0}) {
        scene.drag(scene.ball->Position() + glm::vec3(3.0f, 0, 0));  // hard to the left, off the green
        while (exits < 3 - left) scene.t.frames(1);
        EXPECT_EQ(GolfGameManager::totalShots, left) << "the shot is paid as the ball leaves";
        EXPECT_EQ(scene.ball->ballState, GolfBall::BallState::Finish) << "not back at once";
        scene.settle();
        EXPECT_GE(scene.t.world.time().time() - leftAt, scene.manager->fallDownReturnDelay - 1e-3);
        EXPECT_EQ(GolfGameManager::totalShots, left);
        EXPECT_LT(glm::distance(scene.ball->Position(), tee), 1e-3f);
        EXPECT_EQ(scene.ball->ballState, GolfBall::BallState::Idle);
    }
    EXPECT_EQ(exits, 3);
    EXPECT_TRUE(scene.manager->LevelLost()) << "the last shot left the course";
    EXPECT_FALSE(scene.ball->enable);
}

TEST(GolfShots, TheOutOfBoundsNoticeShowsBeforeTheBallReturnsAndHidesAfterItsTime) {
    GolfScene scene;
    auto& notice = scene.t.world.createObject("Notice");
    notice.setActive(false);
    auto& shower = scene.t.world.createObject("Out Of Bounds").addComponent<OutOfBoundsNotice>();
    shower.notice = &notice;
    scene.t.frames(1);
    scene.drag(scene.ball->Position() + glm::vec3(3.0f, 0, 0));
    for (int i = 0; i < 60 * 10 && !notice.activeSelf(); ++i) scene.t.frames(1);
    ASSERT_TRUE(notice.activeSelf());
    EXPECT_EQ(scene.ball->ballState, GolfBall::BallState::Finish) << "shown while the ball is still away";
    // Stops 0.1 s short of the notice's time, and the later 0.2 s carries it 0.1 s past. The
    // notice must outlast the ball's return delay for the Idle check to hold.
    scene.t.seconds(shower.showSeconds - 0.1);
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(scene.ball->ballState, GolfBall::BallState::Idle) << "the ball is back meanwhile";
    scene.t.seconds(0.2);
    EXPECT_FALSE(notice.activeSelf());
}

TEST(GolfHoleCapture, ASlowPuttDropsWithoutCostingAShot) {
    // Where does this soft putt stop on an open green? Put the cup's centre 0.3 beyond that.
    float stop = 0.0f;
    {
        GolfScene open({0, kBallRadius, 2}, {0, kBallRadius, 60});
        open.putt(1.2f);
        open.settle();
        stop = open.ball->Position().z;
    }
    GolfScene scene({0, kBallRadius, 2}, {0, kBallRadius, stop + 0.3f});
    engine::log::Capture log;
    scene.putt(1.2f);
    scene.settle();
    EXPECT_EQ(scene.manager->GameState(), GolfGameManager::State::BallIsInHole);
    EXPECT_EQ(scene.ball->ballEvent, GolfBall::BallEvent::BallIsInHole);
    EXPECT_EQ(GolfGameManager::totalShots, 2) << "a hole in one: the holing shot is counted, so the HUD reads 2";
    EXPECT_EQ(log.count("ball in hole"), 1);
}

TEST(GolfHoleCapture, AShotEndingAtRestInTheHoleIsWaitedForNotHandedBack) {
    GolfScene scene({0, kBallRadius, 2}, {0, kBallRadius, 30});
    scene.hole->gravityEnable = false;  // no pull: the ball comes fully to rest before the capture
    // The shot's ball creeps to rest near the cup's centre.
    GolfBall& ball = *scene.ball;
    // Enters the shot halfway: no drag is made, and the ball is put into Released by hand. The
    // count still falls from 3 to 2, so a shot is counted after its release and not by the touch.
    ball.SetPosition(scene.hole->transform().position() + glm::vec3(0.1f, 0, 0));
    ball._rb->setVelocity(glm::vec3(0.05f, 0, 0));
    ball._rb->useGravity = true;
    ball.potentialForceReleased = true;
    ball.ballState = GolfBall::BallState::Released;
    scene.settle();
    EXPECT_EQ(scene.manager->GameState(), GolfGameManager::State::BallIsInHole);
    EXPECT_EQ(GolfGameManager::totalShots, 2) << "the holing shot counted once and no second shot was offered";
}

TEST(GolfHoleCapture, AFastBallRunsOverTheHole) {
    GolfScene scene({0, kBallRadius, 2}, {0, kBallRadius, 8});
    scene.putt(4.0f);
    scene.settle();
    EXPECT_EQ(scene.manager->GameState(), GolfGameManager::State::None);
    // The cup's trigger ends at z = 8 + 0.54 = 8.54, so a ball resting beyond 9 has crossed it and
    // left again.
    EXPECT_GT(scene.ball->Position().z, 9.0f);
}

TEST(GolfWin, TheWinEventWaitsForItsDelayAndFiresOnce) {
    GolfScene scene;
    int wins = 0;
    scene.manager->gameOverByBallIsInHoleEvent.addListener([&] { ++wins; });
    scene.manager->gameOverByBallIsInHoleEventDelay = 0.5f;
    scene.manager->CallGameWin();
    scene.manager->CallGameWin();  // a win sphere and the hole together still make one win
    EXPECT_EQ(wins, 0);
    // The two waits add up to 0.45 s and then 0.55 s, one on each side of the 0.5 s delay.
    scene.t.seconds(0.45);
    EXPECT_EQ(wins, 0);
    scene.t.seconds(0.1);
    EXPECT_EQ(wins, 1);
    scene.t.seconds(1.0);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(scene.manager->GameIsOver());

    GolfScene now;
    now.manager->gameOverByBallIsInHoleEvent.addListener([&] { ++wins; });
    now.manager->CallGameWin();
    EXPECT_EQ(wins, 2) << "with no delay the event fires at once";
}

// Sets the body moving directly, so no drag or shot force takes part. The allowed 2 to 3.5 m are
// 20 to 35 units, which from z = -5 ends between 15 and 30, well short of the cup at 100.
TEST(GolfCalibration, ABriskPuttRollsTwoToThreeAndAHalfMetres) {
    GolfScene scene({0, kBallRadius, -5}, {0, kBallRadius, 100});
    auto& rb = *scene.ball->_rb;
    rb.useGravity = true;
    glm::vec3 start = scene.ball->Position();
    rb.setVelocity({0, 0, 18.3f});  // a brisk putt: 1.83 m/s (in decimetres per second), rolling
    // Rolling without slipping means spin = speed / radius, here 18.3 / 0.2135 or about 85.7
    // rad/s, and about +x for travel along +z. Without it the ball would skid first and lose speed
    // to friction.
    rb.setAngularVelocity({18.3f / kBallRadius, 0, 0});
    int frames = 0;
    for (; frames < 60 * 20; ++frames) {
        scene.t.frames(1);
        if (glm::length(rb.velocity()) < 0.01f) break;
    }
    float metres = glm::distance(scene.ball->Position(), start) / 10.0f;
    EXPECT_GE(metres, 2.0f);
    EXPECT_LE(metres, 3.5f);
    EXPECT_LT(std::abs(scene.ball->Position().y - kBallRadius), 0.02f) << "the ball rolled, it did not hop";
}

// Folds position, velocity and shots left into one number by xor and multiply, so the order of the
// values matters. It works on raw bits: 0.0 and -0.0 compare equal but hash differently.
std::uint64_t hashState(GolfScene& scene) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    glm::vec3 p = scene.ball->Position();
    glm::vec3 v = scene.ball->_rb->velocity();
    for (float f : {p.x, p.y, p.z, v.x, v.y, v.z}) mix(f);
    mix(static_cast<float>(GolfGameManager::totalShots));
    return h;
}

TEST(GolfDeterminism, TheSameShotsGiveTheSameEndStateBitForBit) {
    // Each run hashes its scene before that scene is destroyed. The second drag starts where the
    // first shot ended, so an early difference carries into the result, and the 17 extra frames
    // also expose any drift after the ball has settled.
    auto run = [] {
        GolfScene scene;
        scene.drag(scene.ball->Position() + glm::vec3(0.7f, 0, -2.5f));
        scene.settle();
        scene.drag(scene.ball->Position() + glm::vec3(-0.4f, 0, -1.8f));
        scene.settle();
        scene.t.frames(17);
        return hashState(scene);
    };
    std::uint64_t first = run();
    EXPECT_EQ(first, run());
}

}  // namespace

