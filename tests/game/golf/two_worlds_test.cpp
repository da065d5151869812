// Two games in one process, ticked in turn: neither sees the other's ball, shots, camera
// flags, save or event subscribers.
#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "game/golf/golf_camera.h"
#include "tests/game/golf/golf_fixture.h"

namespace {

using golf_test::GolfBall;
using golf_test::GolfGameManager;
using golf_test::GolfScene;

TEST(TwoWorlds, PlayedSideBySideTheyShareNothing) {
    GolfScene a;
    int redrawsInA = 0;
    GolfGameManager::updateBallShots.add(&redrawsInA, [&] { ++redrawsInA; });
    GameConstants::AddCoins(10);
    GolfCamera::canFollow = false;

    GolfScene b;
    int redrawsInB = 0;
    GolfGameManager::updateBallShots.add(&redrawsInB, [&] { ++redrawsInB; });
    EXPECT_EQ(GameConstants::GetCoins(), 50) << "b starts from a fresh install";
    EXPECT_TRUE(GolfCamera::canFollow);
    EXPECT_EQ(GolfGameManager::ball.in(a.t.world).get(), a.ball);
    EXPECT_EQ(GolfGameManager::ball.in(b.t.world).get(), b.ball);

    // Both putt, then both roll on, one frame each in turn.
    a.putt(1.0f);
    b.putt(3.0f);
    for (int frame = 0; frame < 60 * 20; ++frame) {
        a.t.frames(1);
        b.t.frames(1);
        if (a.ball->ballState == GolfBall::BallState::Idle && b.ball->ballState == GolfBall::BallState::Idle) break;
    }
    ASSERT_EQ(a.ball->ballState, GolfBall::BallState::Idle);
    ASSERT_EQ(b.ball->ballState, GolfBall::BallState::Idle);
    EXPECT_GT(b.ball->Position().z, a.ball->Position().z + 1.0f) << "each ball took its own putt";

    // b was ticked last: plain reads are b's.
    EXPECT_EQ(GolfGameManager::totalShots, 2);
    EXPECT_EQ(GolfGameManager::totalShots.in(a.t.world), 2);
    EXPECT_EQ(redrawsInA, 1) << "a's redraw reached a's subscriber only";
    EXPECT_EQ(redrawsInB, 1);

    b.putt(1.0f);
    b.settle();
    EXPECT_EQ(GolfGameManager::totalShots.in(b.t.world), 1);
    EXPECT_EQ(GolfGameManager::totalShots.in(a.t.world), 2);
    EXPECT_EQ(redrawsInA, 1);
    EXPECT_EQ(redrawsInB, 2);

    engine::World::Scope inA(a.t.world);
    EXPECT_EQ(GameConstants::GetCoins(), 60);
    EXPECT_FALSE(GolfCamera::canFollow);
    EXPECT_EQ(GolfCamera::canFollow.in(b.t.world), true);
}

// Two data folders, one per game: each save holds its own game's progress.
TEST(TwoWorlds, EachSavesIntoItsOwnStore) {
    engine::prefs::PreferenceStore saveA;
    engine::prefs::PreferenceStore saveB;
    GolfScene a;
    GameConstants::UseStore(&saveA);
    GolfScene b;
    GameConstants::UseStore(&saveB);
    GameConstants::SetLevelToPlay(7);
    {
        engine::World::Scope inA(a.t.world);
        GameConstants::SetLevelToPlay(3);
    }
    EXPECT_EQ(saveA.getInt(GameConstants::levelString), 3);
    EXPECT_EQ(saveB.getInt(GameConstants::levelString), 7);
}

}  // namespace
