#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_app.h"
#include "engine/anim/particle_system.h"
#include "app/headless.h"
#include "game/golf/golf_game_manager.h"
#include "game/golf/golf_hole.h"
#include "game/golf/props/celebration.h"
#include "tools/autoplay/shot_driver.h"

namespace {

using MyApp::Golf::GolfGameManager;
using MyApp::Golf::GolfHole;

struct Putt {
    double power;
    bool holed;
};

// Names the case by its putt, so ctest lists the same test names on every build.
void PrintTo(const Putt& putt, std::ostream* out) { *out << "power " << putt.power << (putt.holed ? " holed" : " runs over"); }

// Straight putts up the first course on the real cup cut into the green. A ball reaching the
// cup at up to about 0.75 m/s drops in and comes to rest on the bottom; a faster one runs over
// the hole without dipping into it.
class CupOnTheFirstCourse : public ::testing::TestWithParam<Putt> {};

TEST_P(CupOnTheFirstCourse, ASlowBallDropsToTheBottomAFastOneRunsOver) {
    engine::VirtualClock clock;
    app::GameApp game(app::gameplayOptions(MINIGOLF_CONTENT_DIR, 0), clock);
    ASSERT_TRUE(game.start());
    app::HeadlessSession session(game, clock);
    autoplay::ShotDriver driver(session);
    ASSERT_EQ(driver.settle().outcome, autoplay::Outcome::Ready);
    GolfHole* hole = game.world().findObjectOfType<GolfHole>();
    ASSERT_NE(hole, nullptr);
    const glm::vec3 mouth = hole->transform().position();  // a resting ball's centre over the cup
    const float green = mouth.y - 0.2135f;
    auto across = [&](const glm::vec3& p) { return glm::distance(glm::vec2(p.x, p.z), glm::vec2(mouth.x, mouth.z)); };
    auto ball = [] { return GolfGameManager::ball->Position(); };

    std::string error;
    ASSERT_TRUE(driver.play({0.0, GetParam().power}, &error)) << error;
    float arrival = -1.0f;  // m/s as the ball reaches the hole's pull
    float lowest = 1e9f;
    // Until the ball is holed or has gone past the cup (a rebound off the back wall does not count).
    for (int frame = 0; frame < 60 * 12 && !hole->Captured() && ball().z < mouth.z + 0.8f; ++frame) {
        session.advanceFrames(1);
        if (arrival < 0.0f && across(ball()) < 0.76f) arrival = glm::length(GolfGameManager::ball->_rb->velocity()) / 10;
        lowest = std::min(lowest, ball().y);
    }
    ASSERT_GT(arrival, 0.0f) << "the putt reached the cup";
    EXPECT_EQ(hole->Captured(), GetParam().holed) << "arriving at " << arrival << " m/s";
    // The win moment comes with the drop: the confetti bursts as the hole captures the ball.
    auto* celebration = game.world().findObjectOfType<Celebration>();
    ASSERT_NE(celebration, nullptr);
    ASSERT_FALSE(celebration->bursts.empty());
    for (auto& burst : celebration->bursts) EXPECT_EQ(burst->isPlaying(), GetParam().holed);
    if (GetParam().holed) {
        EXPECT_LT(arrival, 0.8f);
        session.advanceFrames(60);
        // Resting on the bottom, 0.9 down, inside the cup and off the flag's pole (0.04 thick).
        EXPECT_NEAR(ball().y, green - 0.9f + 0.2135f, 0.02f);
        EXPECT_LT(across(ball()), 0.54f - 0.2135f + 0.01f);
        EXPECT_GT(across(ball()), 0.2135f + 0.04f);
        EXPECT_LT(glm::length(GolfGameManager::ball->_rb->velocity()), 0.05f);
    } else {
        EXPECT_GT(arrival, 0.8f);
        EXPECT_GT(lowest, green + 0.2135f - 0.02f) << "ran over without dipping into the hole";
    }
}

INSTANTIATE_TEST_SUITE_P(Putts, CupOnTheFirstCourse,
                         ::testing::Values(Putt{0.46, true}, Putt{0.5, true}, Putt{0.62, false}, Putt{0.7, false}));

}  // namespace
