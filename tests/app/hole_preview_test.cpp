/*
 * Checks the camera pass that opens a level, both when it runs its full length and when a touch
 * cuts it short. Expected camera places are computed from the live ball and cup plus the follow
 * camera's own offset, while the pass, the ball's state and the shot count are read from the
 * session's answers. Time moves only through the session's frame and second commands, so each
 * check sees a fixed moment of the pass.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/headless.h"
#include "engine/core/camera.h"
#include "game/golf/golf_camera.h"
#include "game/golf/golf_game_manager.h"
#include "game/golf/golf_hole.h"
#include "game/golf/hole_preview.h"

namespace {

using MyApp::Golf::GolfGameManager;
using nlohmann::json;

// The first course with its opening camera pass: over the cup first, back at the tee at the end.
struct OpeningPass : ::testing::Test {
    // Declaration order matters: the game is constructed with the clock, and the session, declared
    // after both, is destroyed before them.
    engine::VirtualClock clock;
    app::GameApp game{app::gameplayOptions(MINIGOLF_CONTENT_DIR, 0), clock};
    std::unique_ptr<app::HeadlessSession> session;
    engine::Camera* camera = nullptr;
    glm::vec3 offset{0.0f};

    void SetUp() override {
        ASSERT_TRUE(game.start());
        session = std::make_unique<app::HeadlessSession>(game, clock);
        session->execute("frames 2");
        camera = engine::Camera::main(game.world());
        ASSERT_NE(camera, nullptr);
        auto* golfCamera = camera->gameObject().getComponent<GolfCamera>();
        ASSERT_NE(golfCamera, nullptr);
        // Read from the component, so the expected views follow a change of the camera's offset.
        offset = golfCamera->offset;
        ASSERT_NE(GolfGameManager::ball.get(), nullptr);
    }
    glm::vec3 cameraPosition() const { return camera->transform().position(); }
    // Uses the ball's present position, so this is the view from the tee only until a putt moves
    // the ball.
    glm::vec3 teeView() const { return GolfGameManager::ball->Position() + offset; }
    glm::vec3 cupView() {
        return game.world().findObjectOfType<MyApp::Golf::GolfHole>()->transform().position() + offset;
    }
    json level() { return session->execute("state")["level"]; }
    std::string ballState() { return session->execute("state")["ball"]["state"]; }
    // A full drag from the ball towards the camera, as a putt would be made.
    void dragOnTheBall() {
        // Both screen points are taken before the press, because a press during the pass moves the
        // camera and would change the projection. The pointer is left down, so the caller decides
        // when to release.
        glm::vec3 ball = GolfGameManager::ball->Position();
        glm::vec2 press = camera->worldToScreenPoint(ball);
        glm::vec2 pull = camera->worldToScreenPoint(ball - glm::vec3(0, 0, 2.5f));
        auto at = [](glm::vec2 v) { return std::to_string(v.x) + " " + std::to_string(v.y); };
        session->execute("pointer down " + at(press));
        session->execute("frames 2");
        session->execute("pointer move " + at(pull));
        session->execute("frames 4");
    }
};

TEST_F(OpeningPass, StartsOverTheCupAndEndsExactlyAtTheTeeView) {
    EXPECT_EQ(level()["preview"], true);
    EXPECT_LT(glm::distance(cameraPosition(), cupView()), 0.01f) << "held over the cup first";
    // The pass must still be gliding 1.2 s after the opening frames and be over after 2.4 s; a
    // change to its length has to stay between these or move these waits.
    session->execute("seconds 1.2");
    float toCup = glm::distance(cameraPosition(), cupView());
    float toTee = glm::distance(cameraPosition(), teeView());
    EXPECT_GT(toCup, 1.0f) << "gliding";
    EXPECT_GT(toTee, 1.0f) << "not there yet";
    session->execute("seconds 1.2");
    EXPECT_EQ(level()["preview"], false);
    EXPECT_LT(glm::distance(cameraPosition(), teeView()), 1e-3f);
    // The follow camera takes over from there without a jump.
    session->execute("frames 30");
    EXPECT_LT(glm::distance(cameraPosition(), teeView()), 1e-3f);
}

TEST_F(OpeningPass, NoShotStartsWhileItRunsAndTheTouchThatSkipsItIsNotAnAim) {
    // A drag on the ball during the pass only skips it: the camera cuts to the tee, the ball waits.
    dragOnTheBall();
    EXPECT_EQ(level()["preview"], false);
    EXPECT_LT(glm::distance(cameraPosition(), teeView()), 1e-3f);
    EXPECT_EQ(ballState(), "Idle");
    // The finger that skipped the pass has been down since then; its release must not putt either,
    // and two seconds leave time for a wrongly started shot to show in the count.
    session->execute("pointer up");
    session->execute("seconds 2");
    EXPECT_EQ(ballState(), "Idle");
    EXPECT_EQ(level()["shotsPlayed"], 0);
    EXPECT_EQ(session->execute("state")["shotsLeft"], 3);
    // The next drag is a putt.
    dragOnTheBall();
    EXPECT_EQ(ballState(), "Touched");
    session->execute("pointer up");
    session->execute("frames 3");
    EXPECT_EQ(ballState(), "Released");
}

TEST_F(OpeningPass, ATouchAwayFromTheBallSkipsItToo) {
    // Early enough that the pass is still running, so it is the touch that ends it; one frame is
    // enough for the cut to the tee.
    session->execute("seconds 0.3");
    session->execute("pointer down 100 1700");
    session->execute("frames 1");
    EXPECT_EQ(level()["preview"], false);
    EXPECT_LT(glm::distance(cameraPosition(), teeView()), 1e-3f);
    session->execute("pointer up");
}

}  // namespace
