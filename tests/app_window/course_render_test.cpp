#include <gtest/gtest.h>

#include "app/game_app.h"
#include "app/game_screen.h"
#include "engine/core/camera.h"
#include "game/golf/golf_game_manager.h"
#include "game/golf/golf_hole.h"
#include "tests/support/keep_libraries_loaded.h"

namespace {

// The first course drawn off-screen as a player sees it: regions of the picture must show a
// green course (the HUD put aside), white walls, the white ball with its shadow, the dark hole with its red flag,
// and the blue of water and sky. Colours are checked loosely: drivers differ.
TEST(CourseRender, TheFirstCourseLooksLikeMiniGolf) {
    engine::VirtualClock clock;
    app::GameApp game(app::gameplayOptions(MINIGOLF_CONTENT_DIR, 0), clock);
    ASSERT_TRUE(game.start());
    auto screen = app::GameScreen::open(game);
    if (!screen) GTEST_SKIP() << "no GL ES 3.0 context here";
    testing_support::keepLoadedLibrariesLoaded();
    // Past the opening camera pass, at the tee view.
    for (int i = 0; i < 150; ++i) {
        clock.advance(1.0 / 60.0);
        game.frame();
    }
    // The course alone: the HUD's panels lie over the flag.
    if (auto* hud = game.world().find("HUD")) hud->setActive(false);
    screen->draw(game.world());
    auto image = screen->renderer().readPixels();
    ASSERT_GT(image.width, 0);

    auto& world = game.world();
    auto* camera = engine::Camera::main(world);
    ASSERT_NE(camera, nullptr);
    const auto& layout = screen->renderer().layout();
    auto pixelAt = [&](const glm::vec3& p) {
        glm::vec2 logical = camera->worldToScreenPoint(p);
        glm::vec2 d = layout.toDrawable(logical);
        int x = std::clamp(static_cast<int>(d.x), 0, image.width - 1);
        int y = std::clamp(static_cast<int>(d.y), 0, image.height - 1);
        return engine::graphics::toFloat(image.at(x, y));
    };
    auto* ball = MyApp::Golf::GolfGameManager::ball.get();
    ASSERT_NE(ball, nullptr);
    glm::vec3 b = ball->Position();
    glm::vec3 cup = world.findObjectOfType<MyApp::Golf::GolfHole>()->transform().position();

    auto isGreen = [](glm::vec4 c) { return c.g > 0.4f && c.g > c.r * 1.3f && c.g > c.b * 1.3f; };
    auto isWhite = [](glm::vec4 c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; };
    auto isDark = [](glm::vec4 c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.3f; };
    auto isRed = [](glm::vec4 c) { return c.r > 0.55f && c.g < 0.35f && c.b < 0.35f; };
    auto isBlue = [](glm::vec4 c) { return c.b > 0.45f && c.b > c.r * 1.2f; };

    EXPECT_TRUE(isWhite(pixelAt(b))) << "the ball";
    EXPECT_TRUE(isGreen(pixelAt({b.x + 2.0f, 0.0f, (b.z + cup.z) / 2}))) << "the green";
    // Beside the flag's pole, down into the cup.
    EXPECT_TRUE(isDark(pixelAt({cup.x - 0.3f, 0.0f, cup.z}))) << "the hole";
    EXPECT_TRUE(isRed(pixelAt(cup + glm::vec3(0.75f, 5.9f, 0.0f)))) << "the flag";
    EXPECT_TRUE(isWhite(pixelAt({-4.75f, 1.25f, (b.z + cup.z) / 2}))) << "the left wall's top";
    EXPECT_TRUE(isBlue(engine::graphics::toFloat(image.at(image.width / 2, 4)))) << "sky or water at the top";
    EXPECT_TRUE(isBlue(engine::graphics::toFloat(image.at(8, image.height - 8)))) << "water at the bottom corner";
    // The shadow: just beside the ball, darker than the open green around it.
    glm::vec4 under = pixelAt(b + glm::vec3(0.12f, -0.2f, -0.12f));
    glm::vec4 open = pixelAt(b + glm::vec3(1.5f, -0.2f, 0.0f));
    EXPECT_LT(under.g, open.g * 0.9f) << "the ball's shadow";
}

}  // namespace
