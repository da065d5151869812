#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/game_app.h"
#include "app/options.h"

namespace {

namespace fs = std::filesystem;

// Games sharing their content read and check each file once: a later game starts the same
// scene with the same objects even after the file is gone, while a game of its own reads it.
TEST(SharedGameContent, LaterGamesReuseTheCheckedTemplatesAndBuildTheSameWorld) {
    const fs::path dir = fs::temp_directory_path() / ("minigolf-test-shared-content-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(MINIGOLF_CONTENT_DIR, dir, fs::copy_options::recursive);
    const auto options = app::gameplayOptions(dir, 4);
    auto content = std::make_shared<app::GameContent>(dir);

    std::size_t objects = 0;
    {
        engine::VirtualClock clock;
        app::GameApp first(options, clock, content);
        ASSERT_TRUE(first.start());
        objects = first.world().objectCount();
        EXPECT_GT(objects, 100u);
    }
    fs::remove(dir / "Scenes" / "Gameplay.json");
    {
        engine::VirtualClock clock;
        app::GameApp second(options, clock, content);
        ASSERT_TRUE(second.start());
        EXPECT_EQ(second.world().objectCount(), objects);
    }
    {
        engine::VirtualClock clock;
        app::GameApp own(options, clock);
        EXPECT_FALSE(own.start()) << "a game with content of its own reads the files";
    }
    fs::remove_all(dir);
}

}  // namespace
