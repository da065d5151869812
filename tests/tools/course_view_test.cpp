#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/game_app.h"
#include "app/headless.h"
#include "app/state_report.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "game/golf/golf_ball.h"
#include "game/golf/golf_camera.h"
#include "game/golf/golf_game_manager.h"
#include "tools/autoplay/autoplay.h"
#include "tools/autoplay/shot_driver.h"

namespace {

using MyApp::Golf::GolfBall;
using MyApp::Golf::GolfGameManager;
using nlohmann::json;

// The longest a recorded shot may roll before it rests, seconds of play.
constexpr double kLongestRollSeconds = 6.0;
// The cup's centre stays this far inside the screen's edges (logical px), so the flag and
// the rim show round it.
constexpr float kEdgeMargin = 60.0f;
// Phones held upright: the design shape and a tall one.
const glm::vec2 kScreens[] = {{1080.0f, 1920.0f}, {1080.0f, 2400.0f}};

bool inside(glm::vec2 p, const json& rect, float pad = 0.0f) {
    float x = rect["x"], y = rect["y"], w = rect["w"], h = rect["h"];
    return p.x >= x - pad && p.y >= y - pad && p.x <= x + w + pad && p.y <= y + h + pad;
}

// What is wrong with the view of the cup from the camera's resting place over the ball, on
// each screen shape: empty when the cup is on screen and clear of the HUD.
std::string viewFaults(app::GameApp& game) {
    engine::World& world = game.world();
    engine::World::Scope scope(world);
    GolfBall* ball = GolfGameManager::ball.get();
    auto* camera = world.findObjectOfType<GolfCamera>();
    if (!ball || !camera) return "no ball or camera";
    // Where the camera comes to rest once it has caught up with the ball.
    const glm::vec3 was = camera->transform().position();
    camera->transform().setPosition(ball->Position() + camera->offset);
    const glm::vec2 screenWas = world.screenSize();
    std::ostringstream faults;
    for (glm::vec2 screen : kScreens) {
        world.setScreenSize(screen);
        json state = app::describeState(game);
        const json& hole = state["hole"];
        std::string shape = screen.y > 2000.0f ? "9:20" : "9:16";
        if (hole.is_null() || hole["screen"].is_null()) {
            faults << shape << " the cup is behind the camera; ";
            continue;
        }
        glm::vec2 cup{hole["screen"][0].get<float>(), hole["screen"][1].get<float>()};
        if (cup.x < kEdgeMargin || cup.y < kEdgeMargin || cup.x > screen.x - kEdgeMargin ||
            cup.y > screen.y - kEdgeMargin)
            faults << shape << " the cup at (" << cup.x << ", " << cup.y << ") is off screen; ";
        for (const json& box : hole["hud"])
            if (inside(cup, box, 20.0f)) faults << shape << " the cup is under " << box["path"] << "; ";
        for (const json& button : state["buttons"])
            if (inside(cup, button["rect"], 20.0f)) faults << shape << " the cup is under " << button["path"] << "; ";
    }
    world.setScreenSize(screenWas);
    camera->transform().setPosition(was);
    return faults.str();
}

// Every course, replayed with its recorded winning shots: from the tee and from every place a
// shot of the recording comes to rest, the player sees the cup on a 9:16 and on a 9:20 phone,
// never under the HUD; and no shot rolls longer than kLongestRollSeconds.
TEST(CourseViews, TheCupIsInViewFromEveryRestOfTheRecordedSolutions) {
    std::string error;
    auto recordings = autoplay::readRecordings(MINIGOLF_SOURCE_DIR "/tools/autoplay/solutions", &error);
    ASSERT_TRUE(recordings && !recordings->empty()) << error;
    auto content = std::make_shared<app::GameContent>(MINIGOLF_CONTENT_DIR);
    double longestRoll = 0.0;
    for (const auto& [course, recording] : *recordings) {
        engine::VirtualClock clock;
        app::GameApp game(app::gameplayOptions(MINIGOLF_CONTENT_DIR, recording.slot), clock, content);
        ASSERT_TRUE(game.start()) << course;
        app::HeadlessSession session(game, clock);
        autoplay::ShotDriver driver(session);
        autoplay::Settled now = driver.settle();
        for (std::size_t shot = 0; now.outcome == autoplay::Outcome::Ready; ++shot) {
            std::string faults = viewFaults(game);
            EXPECT_TRUE(faults.empty()) << course << (shot == 0 ? " from the tee" : " before shot " + std::to_string(shot + 1))
                                        << ": " << faults;
            if (shot >= recording.shots.size()) break;
            ASSERT_TRUE(driver.play(recording.shots[shot], &error)) << course << ": " << error;
            // The frames of the roll, stepped one by one as the driver's settle does.
            long long rolled = 0;
            for (; rolled < 60LL * 60; ++rolled) {
                GolfBall* ball = GolfGameManager::ball.in(game.world()).get();
                if (!ball || ball->ballState != GolfBall::BallState::Released) break;
                session.advanceFrames(1);
            }
            double seconds = static_cast<double>(rolled) / 60.0;
            longestRoll = std::max(longestRoll, seconds);
            EXPECT_LE(seconds, kLongestRollSeconds) << course << " shot " << shot + 1 << " rolls " << seconds << " s";
            now = driver.settle();
        }
        EXPECT_EQ(now.outcome, autoplay::Outcome::Won) << course;
    }
    std::cout << "longest recorded roll: " << longestRoll << " s\n";
}

}  // namespace
