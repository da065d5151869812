#include <gtest/gtest.h>

#include "engine/content/content_library.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/ui_registry.h"
#include "engine/ui/ui_system.h"
#include "tests/support/test_world.h"

namespace {

struct Counter : engine::Component {
    MINIGOLF_COMPONENT(Counter)
public:
    int clicks = 0;
    void Add(int n) { clicks += n; }
};

struct Ui : ::testing::Test {
    engine::content::ComponentRegistry registry;
    std::unique_ptr<engine::content::ContentLibrary> content;
    testing_support::TestWorld t;
    engine::GameObject* panel = nullptr;
    Counter* counter = nullptr;

    void SetUp() override {
        engine::ui::registerUiComponents(registry);
        registry.add<Counter>().method("Add", &Counter::Add);
        content = std::make_unique<engine::content::ContentLibrary>(MINIGOLF_FIXTURE_DIR "/content", registry);
        t.world.setTemplateProvider(content.get());
        panel = t.world.instantiate("Menus/Panel");
        ASSERT_NE(panel, nullptr);
        counter = panel->getComponent<Counter>();
        t.world.system<engine::ui::UiSystem>();
    }
    void TearDown() override { t.world.setTemplateProvider(nullptr); }
};

TEST_F(Ui, RectsFollowAnchorsPivotAndScale) {
    auto* play = panel->findChild("Play");
    auto rect = engine::ui::rectOf(*play, t.world.screenSize());
    EXPECT_FLOAT_EQ(rect.min.x, 240.0f);  // centred 600 px in 1080
    EXPECT_FLOAT_EQ(rect.max.y, 1720.0f);  // 200 px up from the bottom edge (y grows downwards)
    EXPECT_FLOAT_EQ(rect.min.y, 1560.0f);
    play->transform().setLocalScale({0.5f, 0.5f, 1.0f});  // shrinks about its pivot (bottom centre)
    rect = engine::ui::rectOf(*play, t.world.screenSize());
    EXPECT_FLOAT_EQ(rect.size().x, 300.0f);
    EXPECT_FLOAT_EQ(rect.max.y, 1720.0f);
}

TEST_F(Ui, PointerPressAndReleaseOnAButtonClicksIt) {
    auto& input = t.world.input();
    input.pressPointer({540, 1600});
    t.frames(1);
    EXPECT_EQ(counter->clicks, 0) << "a click needs the release";
    input.releasePointer();
    t.frames(1);
    EXPECT_EQ(counter->clicks, 1);

    input.pressPointer({540, 1600});  // press on the button, release elsewhere: no click
    t.frames(1);
    input.movePointer({540, 400});
    input.releasePointer();
    t.frames(1);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(Ui, TapsByPathAndLabelRespectInteractableAndVisibility) {
    std::string why;
    EXPECT_TRUE(engine::ui::UiSystem::tapText(t.world, "Play", &why));
    EXPECT_TRUE(engine::ui::UiSystem::tapPath(t.world, "Panel/Play", &why));
    EXPECT_EQ(counter->clicks, 2);
    EXPECT_FALSE(engine::ui::UiSystem::tapText(t.world, "Level 7", &why));
    EXPECT_EQ(why, "button \"Level 7\" is not interactable");
    panel->findChild("Play")->setActive(false);
    EXPECT_FALSE(engine::ui::UiSystem::tapPath(t.world, "Panel/Play", &why));
    EXPECT_EQ(why, "no visible button at \"Panel/Play\"");
    EXPECT_EQ(counter->clicks, 2);
}

}  // namespace

namespace {

TEST_F(Ui, AScrollViewMovesItsContentByDragsAndADragIsNotAClick) {
    engine::GameObject* list = t.world.instantiate("Menus/List");
    ASSERT_NE(list, nullptr);
    auto* counter = list->getComponent<Counter>();
    auto* view = list->findChild("View")->getComponent<engine::ui::ScrollRect>();
    t.frames(1);
    auto contentTop = [&] { return engine::ui::rectOf(*list->findChild("View/Content"), t.world.screenSize()).min.y; };
    EXPECT_FLOAT_EQ(view->scrollRange().y, 800.0f);
    EXPECT_FLOAT_EQ(contentTop(), 200.0f) << "starts at the top";

    auto& input = t.world.input();
    input.pressPointer({400, 300});  // on the "Top" button
    t.frames(1);
    input.movePointer({400, 100});  // drag up by 200
    t.frames(1);
    t.frames(20);  // held still, so the release leaves no glide
    input.releasePointer();
    t.frames(1);
    EXPECT_EQ(counter->clicks, 0) << "a scroll does not click what it started on";
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.75f, 0.02f);
    EXPECT_NEAR(contentTop(), 0.0f, 16.0f);

    view->setVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(contentTop(), 200.0f - 800.0f) << "the bottom of the content at the bottom of the view";
}

}  // namespace

namespace {

TEST_F(Ui, AFlungListGlidesOnSlowsDownAndAFingerStopsIt) {
    engine::GameObject* list = t.world.instantiate("Menus/List");
    ASSERT_NE(list, nullptr);
    auto* view = list->findChild("View")->getComponent<engine::ui::ScrollRect>();
    t.frames(1);
    auto& input = t.world.input();
    input.pressPointer({400, 600});
    t.frames(1);
    for (int i = 1; i <= 4; ++i) {  // 40 px a frame upwards: 2400 px/s
        input.movePointer({400, 600.0f - 40.0f * static_cast<float>(i)});
        t.frames(1);
    }
    input.releasePointer();
    t.frames(1);
    float released = view->verticalNormalizedPosition();
    EXPECT_GT(view->velocity().y * -1.0f, 1000.0f);
    t.frames(6);
    float gliding = view->verticalNormalizedPosition();
    EXPECT_LT(gliding, released - 0.05f) << "the content glides on after the finger leaves";

    input.pressPointer({400, 600});  // a finger on the gliding list
    t.frames(1);
    float held = view->verticalNormalizedPosition();
    t.frames(10);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), held);
    input.releasePointer();
    t.frames(1);

    view->setVerticalNormalizedPosition(1.0f);  // a slow drag leaves no glide
    input.pressPointer({400, 600});
    t.frames(1);
    for (int i = 1; i <= 30; ++i) {
        input.movePointer({400, 600.0f - 2.0f * static_cast<float>(i)});
        t.frames(1);
    }
    t.frames(20);  // held still before letting go
    input.releasePointer();
    t.frames(1);
    float still = view->verticalNormalizedPosition();
    t.frames(30);
    EXPECT_NEAR(view->verticalNormalizedPosition(), still, 0.002f);
}

}  // namespace
