#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_app.h"
#include "app/game_screen.h"
#include "game/ads/ad_controller.h"
#include "sdk/ads/ad_network.h"
#include "tests/support/keep_libraries_loaded.h"
#include "tests/support/temp_dir.h"

namespace {

// The ad card and a banner drawn over the main menu: the card covers the screen in its dark
// colour with the light close button in its corner; the banner is a light strip at the bottom.
// The pictures are left in the build folder (ad-*.png) for a look.
TEST(AdRender, TheAdCardAndABannerAreDrawnOverTheMenu) {
    testing_support::TempDir dir;
    engine::VirtualClock clock;
    app::Options options;
    options.contentDir = MINIGOLF_CONTENT_DIR;
    options.dataDir = dir.path();
    app::GameApp game(options, clock);
    ASSERT_TRUE(game.start());
    auto screen = app::GameScreen::open(game);
    if (!screen) GTEST_SKIP() << "no GL ES 3.0 context here";
    testing_support::keepLoadedLibrariesLoaded();
    auto run = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            clock.advance(1.0 / 60.0);
            game.frame();
        }
    };
    auto& network = game.world().system<sdk::ads::AdNetwork>();
    network.automaticUser = false;
    run(32.0);  // the menu is up and the static and interstitial gates have opened
    AdController* ads = AdController::instance;
    ASSERT_NE(ads, nullptr);
    ads->banner_Position = sdk::ads::AdPosition::Bottom;
    ads->ShowBannerAd(AdController::BannerAdTypes::BANNER);
    run(2.0);
    const std::filesystem::path out = MINIGOLF_BINARY_DIR;
    screen->draw(game.world());
    screen->renderer().saveScreenshot((out / "ad-banner.png").string());
    auto image = screen->renderer().readPixels();
    const auto& layout = screen->renderer().layout();
    auto at = [&](float x, float y) {
        glm::vec2 d = layout.toDrawable({x, y});
        return engine::graphics::toFloat(image.at(std::clamp(static_cast<int>(d.x), 0, image.width - 1),
                                                  std::clamp(static_cast<int>(d.y), 0, image.height - 1)));
    };
    glm::vec4 bannerPixel = at(300.0f, 1900.0f);
    EXPECT_GT(bannerPixel.r, 0.8f) << "the banner strip at the bottom";

    ads->ShowAd(AdController::AdType::INTERSTITIAL);
    run(1.0);
    screen->draw(game.world());
    screen->renderer().saveScreenshot((out / "ad-interstitial.png").string());
    image = screen->renderer().readPixels();
    glm::vec4 card = at(540.0f, 1500.0f);
    EXPECT_LT(card.r, 0.2f) << "the card covers the menu";
    EXPECT_LT(card.b, 0.2f);
    glm::vec4 close = at(1080.0f - 40.0f - 75.0f, 80.0f + 40.0f);
    EXPECT_GT(close.r, 0.7f) << "the close button";
    network.closeShowingAd();
    run(1.0);

    ads->ShowAd(AdController::AdType::REWARDED);
    run(2.0);
    screen->draw(game.world());
    screen->renderer().saveScreenshot((out / "ad-rewarded.png").string());
}

}  // namespace
