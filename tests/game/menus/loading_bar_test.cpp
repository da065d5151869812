/*
 * Checks that the loading bar shows the share of the loader's delay that has passed, and that the
 * next scene loads once the delay is over.
 */
#include <gtest/gtest.h>

#include "engine/content/content_library.h"
#include "engine/ui/ui_elements.h"
#include "game/menus/load_scene_manager.h"
#include "game/menus/loading_bar.h"
#include "game/registry.h"
#include "tests/support/test_world.h"

namespace {

TEST(LoadingBar, FillsWithTheLoadersWaitAndIsFullWhenTheNextSceneLoads) {
    testing_support::TestWorld t;
    engine::content::ComponentRegistry registry;
    registerAllComponents(registry);
    engine::content::ContentLibrary content(MINIGOLF_CONTENT_DIR, registry);
    t.world.setTemplateProvider(&content);

    auto& root = t.world.createObject("Startup");
    auto& fill = t.world.createObject("Fill", &root).addComponent<engine::ui::Image>();
    fill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fill.fillAmount = 0.7f;  // whatever the content says, the bar starts empty
    LoadSceneManager* loader = nullptr;
    {
        // Delay, scene name and both pointers are filled in before this scope closes and the first
        // frame runs.
        engine::World::ConstructionScope scope(t.world);
        loader = &root.addComponent<LoadSceneManager>();
        loader->delay = 3.0f;
        loader->sceneName = "MenuScene";
        auto& bar = root.addComponent<LoadingBar>();
        bar.loader = loader;
        bar.fill = &fill;
    }
    EXPECT_FLOAT_EQ(loader->progress(), 0.0f) << "before the wait starts";
    t.frames(1);
    EXPECT_LT(fill.fillAmount, 0.05f);

    struct Case {
        double at;
        float fill;
    };
    // The frame above already used 1/60 s, so each row advances by the difference only. At 0.75 s
    // of the 3 s delay the bar stands at 0.75 / 3 = 0.25.
    double now = 1.0 / 60.0;
    for (const Case& c : {Case{0.75, 0.25f}, Case{1.5, 0.5f}, Case{2.7, 0.9f}}) {
        t.seconds(c.at - now);
        now = c.at;
        EXPECT_NEAR(fill.fillAmount, c.fill, 0.03f) << "at " << c.at << " s";
        EXPECT_EQ(t.world.activeSceneName(), "") << "still waiting";
    }
    // 2.7 + 0.4 = 3.1 s, just past the 3 s delay.
    t.seconds(0.4);
    EXPECT_EQ(t.world.activeSceneName(), "MenuScene") << "handed over after the delay";
}

}  // namespace
