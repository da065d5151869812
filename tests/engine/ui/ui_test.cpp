#include <gtest/gtest.h>

#include "engine/content/content_library.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/ui_registry.h"
#include "engine/ui/ui_system.h"
#include "tests/support/test_world.h"

namespace {

// Stands in for game code behind a button: content names the method "Add", and the total lets a
// test tell one click from two or none.
struct Counter : engine::Component {
    MINIGOLF_COMPONENT(Counter)
public:
    int clicks = 0;
    void Add(int n) { clicks += n; }
};

// Members are destroyed in reverse order, so the world goes first, then the content library, then
// the registry it was built with. Keep registry above content for that reason.
struct Ui : ::testing::Test {
    engine::content::ComponentRegistry registry;
    std::unique_ptr<engine::content::ContentLibrary> content;
    testing_support::TestWorld t;
    engine::GameObject* panel = nullptr;
    Counter* counter = nullptr;

    void SetUp() override {
        engine::ui::registerUiComponents(registry);
        // Registration comes before the content library is built and before anything is
        // instantiated, so that the panel's Counter and its "Add" method can be found by name.
        registry.add<Counter>().method("Add", &Counter::Add);
        content = std::make_unique<engine::content::ContentLibrary>(MINIGOLF_FIXTURE_DIR "/content", registry);
        t.world.setTemplateProvider(content.get());
        panel = t.world.instantiate("Menus/Panel");
        // A fatal failure here makes googletest skip the test body, so the tests can use panel
        // without checking it again.
        ASSERT_NE(panel, nullptr);
        counter = panel->getComponent<Counter>();
        t.world.system<engine::ui::UiSystem>();
    }
    void TearDown() override { t.world.setTemplateProvider(nullptr); }
};

// The expected numbers follow from a 600 by 160 button: (1080 - 600) / 2 = 240 for the left edge,
// 1920 - 200 = 1720 for the bottom and 1720 - 160 = 1560 for the top. At half scale the width is
// 300, and the bottom stays put because the pivot is there.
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
    EXPECT_EQ(t.world.system<engine::ui::UiSystem>().clicks(), 1);

    input.pressPointer({540, 1600});  // press on the button, release elsewhere: no click
    t.frames(1);
    input.movePointer({540, 400});
    input.releasePointer();
    t.frames(2);
    EXPECT_EQ(counter->clicks, 1);

    // A press, a move off the button and the release all sent before one frame still reach
    // the game one after another: the press lands on the button, the release off it.
    input.pressPointer({540, 1600});
    input.movePointer({540, 400});
    input.releasePointer();
    t.frames(3);
    EXPECT_EQ(counter->clicks, 1);
    input.pressPointer({540, 1600});
    input.releasePointer();
    t.frames(2);
    EXPECT_EQ(counter->clicks, 2) << "a press and a release sent together are a click";
}

// Where a finger would press each button of a screen, or why it cannot.
TEST_F(Ui, TapPointsAreTheVisibleCentreOfAButtonNothingCovers) {
    engine::GameObject* taps = t.world.instantiate("Menus/Taps");
    ASSERT_NE(t.world.instantiate("Menus/Popup"), nullptr);  // created first would not matter: it sorts on top
    ASSERT_NE(taps, nullptr);
    panel->setActive(false);
    t.frames(1);
    auto* clicks = taps->getComponent<Counter>();
    struct Case {
        const char* path;
        glm::vec2 point;     // where the press goes, when it can
        const char* reason;  // why not, otherwise
        int click;           // what its click adds to the counter
    };
    const Case cases[] = {
        {"Taps/Open", {250, 175}, nullptr, 1},  // a text on top lets presses through
        {"Taps/Edge", {75, 775}, nullptr, 100},  // half off the left edge: the part on screen
        {"Taps/View/Content/Row", {400, 1575}, nullptr, 10000},  // clipped by its scroll view
        {"Taps/Under", {}, "button \"Taps/Under\" is covered by \"Taps/Cover\"", 10},
        {"Taps/Behind", {}, "button \"Taps/Behind\" is covered by \"Popup/Sheet\"", 1000},
        {"Taps/Gone", {}, "button \"Taps/Gone\" is off-screen", 0},
        {"Taps/View/Content/Hidden Row", {}, "button \"Taps/View/Content/Hidden Row\" is scrolled out of view", 0},
        {"Taps/Locked", {}, "button \"Taps/Locked\" is not interactable", 0},
        {"Taps/Nowhere", {}, "no visible button at \"Taps/Nowhere\"", 0},
    };
    auto& input = t.world.input();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why;
        auto point = engine::ui::UiSystem::tapPointOfPath(t.world, c.path, &why);
        int before = clicks->clicks;
        if (c.reason) {
            EXPECT_FALSE(point.has_value());
            EXPECT_EQ(why, c.reason);
            if (auto* object = t.world.find(c.path)) {  // and a finger on it clicks nothing
                input.pressPointer(engine::ui::rectOf(*object, t.world.screenSize()).center());
                input.releasePointer();
                t.frames(2);
            }
            EXPECT_EQ(clicks->clicks, before);
            continue;
        }
        ASSERT_TRUE(point.has_value()) << why;
        EXPECT_FLOAT_EQ(point->x, c.point.x);
        EXPECT_FLOAT_EQ(point->y, c.point.y);
        input.pressPointer(*point);
        input.releasePointer();
        t.frames(2);
        EXPECT_EQ(clicks->clicks - before, c.click);
    }

    std::string why;
    auto open = engine::ui::UiSystem::tapPointOfText(t.world, "Open", &why);
    ASSERT_TRUE(open.has_value()) << why;
    EXPECT_EQ(*open, glm::vec2(250, 175));
    EXPECT_FALSE(engine::ui::UiSystem::tapPointOfText(t.world, "Locked", &why));
    EXPECT_EQ(why, "button \"Locked\" is not interactable");
    EXPECT_FALSE(engine::ui::UiSystem::tapPointOfText(t.world, "Close", &why));
    EXPECT_EQ(why, "no visible button labelled \"Close\"");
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

TEST_F(Ui, TheMouseWheelScrollsTheListUnderThePointerAndNothingElse) {
    engine::GameObject* list = t.world.instantiate("Menus/List");
    ASSERT_NE(list, nullptr);
    auto* counter = list->getComponent<Counter>();
    auto* view = list->findChild("View")->getComponent<engine::ui::ScrollRect>();
    t.frames(1);
    auto& input = t.world.input();
    input.movePointer({400, 300});  // over the list, no button held
    t.frames(1);
    input.turnWheel(-2.0f);  // two notches towards the player: down the list
    t.frames(1);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1.0f - 240.0f / 800.0f, 1e-4f);
    t.frames(10);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1.0f - 240.0f / 800.0f, 1e-4f) << "a notch does not glide";
    input.turnWheel(5.0f);  // past the top: stops there
    t.frames(1);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(counter->clicks, 0) << "the wheel clicks nothing";

    input.movePointer({5, 5});  // off the list
    t.frames(1);
    input.turnWheel(-3.0f);
    t.frames(1);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.0f);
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
