/*
 * Plays the shipped menu scene as a player would: screens are opened through the controller,
 * buttons are tapped by their object path, and results are read from texts, active flags,
 * positions and the save. Screens take their progress from GameConstants when they open, so cases
 * write unlocks first and open the screen afterwards. LevelList adds helpers for the level list,
 * its scroll position and its lock badges. The last case keeps its preferences on disk and builds
 * two games one after the other to see what outlives a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/economy/give_gift.h"
#include "game/menus/assign_camerato_canvas.h"
#include "game/menus/center_scroller_item.h"
#include "game/menus/header_menu_listener.h"
#include "game/menus/level_handler.h"
#include "game/menus/levels_menu_listener.h"
#include "game/menus/locked_nudge.h"
#include "game/menus/menu_drawer.h"
#include "game/menus/sounds_handler.h"
#include "game/menus/toast_menu_listener.h"
#include "game/progress/gift_meter.h"
#include "tests/game/menus/menu_world.h"

namespace {

using S = MenuManager::MenuStates;

// The shipped menu scene and screens.
struct Screens : ::testing::Test {
    // gtest builds a new fixture object for each case, so every case starts in a world of its own.
    testing_support::MenuWorld game{MINIGOLF_CONTENT_DIR};

    void SetUp() override { ASSERT_TRUE(game.enter("MenuScene")); }
    MenuManager& menus() { return game.menus(); }
    // Runs one frame after the request, so the screen has been through its first update when the
    // case reads it. Cases that need the state before that frame call LoadNextMenu themselves.
    void open(S state) {
        menus().LoadNextMenu(state);
        game.t.frames(1);
    }
};

TEST_F(Screens, TheHeaderSwapsSettingsForBackAndGreysTheShopByScreen) {
    struct Case {
        S state;
        bool settings;
        bool back;
        bool shop;
    };
    auto* header = game.world().findObjectOfType<HeaderMenuListener>();
    ASSERT_NE(header, nullptr);
    for (const Case& c : {Case{S::MAINMENU, true, false, true}, Case{S::LEVELS, false, true, true},
                          Case{S::SETTINGS, false, true, false}, Case{S::SHOP, false, true, false},
                          Case{S::QUIT, false, true, true}}) {
        SCOPED_TRACE(MenuManager::StateName(c.state));
        menus().currentState = c.state;  // the shop screen is not part of the game yet
        // Writing the state opens no screen, so the event is raised by hand to make the header
        // look at the new state.
        MenuManager::onUpdateheader.raise();
        EXPECT_EQ(header->settingsButton->activeSelf(), c.settings);
        EXPECT_EQ(header->backbButton->activeSelf(), c.back);
        EXPECT_EQ(header->shopButton->interactable, c.shop);
    }
    GameConstants::AddCoins(25);
    MenuManager::onUpdateheader.raise();
    // A new save holds 50 coins, and 50 + 25 = 75.
    EXPECT_EQ(header->coinsText->text, "75");
}

TEST_F(Screens, HeaderBackFromTheLevelListAlwaysGoesToTheMainMenu) {
    open(S::SETTINGS);
    open(S::LEVELS);
    // The visits are main menu, settings, levels, and a plain back step would return to settings.
    // The header's button goes to the main menu from the list all the same.
    game.tap("Header/Back");
    EXPECT_EQ(menus().currentState, S::MAINMENU);
    game.tap("Header/Settings");
    EXPECT_EQ(menus().currentState, S::SETTINGS);
    game.tap("Header/Back");
    EXPECT_EQ(menus().currentState, S::MAINMENU);
}

TEST_F(Screens, TheFigureStandsOnTheMainMenuOnlyAndComesBackWithIt) {
    EXPECT_TRUE(game.showing("Player Display/Sam"));
    open(S::LEVELS);
    EXPECT_FALSE(game.showing("Player Display/Sam"));
    open(S::ALERT);  // overlays leave it as it is
    EXPECT_FALSE(game.showing("Player Display/Sam"));
    game.tap("Header/Back");  // the alert's shade holds the press
    EXPECT_EQ(menus().currentState, S::LEVELS);
    // The alert has to be closed by its own button first; after that the same press on the header
    // gets through.
    game.tap("ALERT/Box/OK");
    EXPECT_FALSE(game.showing("ALERT"));
    game.tap("Header/Back");
    EXPECT_TRUE(game.showing("Player Display/Sam"));
}

TEST_F(Screens, AToastRisesEightUnitsInFourSecondsAndClosesItself) {
    // Shared by all toasts and set before one opens, because the text is checked right after the
    // toast's first frame.
    ToastMenuListener::description = "No Ad Available";
    game.world().time().setTimeScale(0.0f);  // it runs on real time
    open(S::TOAST);
    engine::GameObject* toast = game.world().find("TOAST/Toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(game.world().find("TOAST/Toast/Message")->getComponent<engine::ui::Text>()->text, "No Ad Available");
    const glm::vec2 screen = game.world().screenSize();
    const engine::ui::ScreenRect pill = engine::ui::rectOf(*toast, screen);
    for (const char* button : {"MAINMENU/Play", "MAINMENU/Levels", "MAINMENU/Shop", "MAINMENU/Free Gift"}) {
        // Only the vertical spans are compared: the toast clears a button when one span ends
        // before the other begins, wherever they lie sideways.
        const engine::ui::ScreenRect under = engine::ui::rectOf(*game.world().find(button), screen);
        EXPECT_TRUE(pill.max.y <= under.min.y || under.max.y <= pill.min.y) << button << " lies under the toast";
    }
    float start = toast->transform().rect()->anchoredPosition.y;
    game.t.seconds(3.9);
    ASSERT_TRUE(game.showing("TOAST"));
    // 8 units in 4 s is 2 units a second, so 3.9 s make 7.8. The start is the larger number
    // because anchoredPosition.y shrinks as the toast rises.
    EXPECT_NEAR(start - toast->transform().rect()->anchoredPosition.y, 7.8f, 0.1f) << "up is towards the top";
    game.t.seconds(0.2);
    EXPECT_FALSE(game.showing("TOAST"));
    EXPECT_EQ(menus().currentState, S::MAINMENU);
}

TEST_F(Screens, TheGiftButtonsSayByAToastHowFarTheGiftMeterIs) {
    struct Case {
        const char* button;
        float fill;
        bool everyBallReleased;
        const char* says;
    };
    // The message counts the thirds still to be filled: a fill of 0 leaves three, 0.33 two and
    // 0.66 one, while 0.99 has its own wording. The last row has fill 0 again but every ball
    // released, so it shows that the balls are looked at before the meter. It must stay last,
    // because released balls are not taken back between rows.
    const Case cases[] = {
        {"MAINMENU/Free Gift", 0.0f, false, "Win 3 new levels to open a free gift"},
        {"MAINMENU/Free Gift", 0.66f, false, "Win 1 new level to open a free gift"},
        {"MAINMENU/Drawer/Panel/Gift", 0.33f, false, "Win 2 new levels to open a free gift"},
        {"MAINMENU/Free Gift", 0.99f, false, "Your gift opens after your next win"},
        {"MAINMENU/Free Gift", 0.0f, true, "Every gift ball is yours already"},
    };
    game.tap("MAINMENU/Drawer/Panel/Tab");  // the drawer's gift is out of sight until it opens
    // The drawer needs a second to slide out, and its gift button can be tapped only after that.
    game.t.seconds(1.2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        GameConstants::Store().setFloat(GiftMeter::SliderValueKey, c.fill);
        if (c.everyBallReleased)
            for (int ball = 0; ball < GiftMeter::kGiftBalls; ++ball) GameConstants::SetBallReadyToBuy(ball);
        game.tap(c.button);
        ASSERT_TRUE(game.showing("TOAST"));
        EXPECT_EQ(game.world().find("TOAST/Toast/Message")->getComponent<engine::ui::Text>()->text, c.says);
        EXPECT_EQ(menus().currentState, S::MAINMENU) << "the toast lies over the menu";
        // Longer than the toast's 4 s, so the toast of one row is gone before the next row looks
        // for its own.
        game.t.seconds(4.2);
        EXPECT_FALSE(game.showing("TOAST"));
    }
}

TEST_F(Screens, TheGiftScreensOfferLineGoesOnceTheBallIsGiven) {
    // Created straight from its template, so no level has to be won to reach the gift screen.
    engine::GameObject* screen = game.world().instantiate("Menus/Gift");
    ASSERT_NE(screen, nullptr);
    game.t.frames(1);
    ASSERT_TRUE(game.showing("Gift/Present/Message"));
    EXPECT_EQ(game.world().find("Gift/Present/Message")->getComponent<engine::ui::Text>()->text,
              "Watch an ad to get a new ball");
    // No frame runs before the checks below, so the offer must give way to the success view within
    // this call.
    screen->getComponent<GiveGift>()->GaveReward();  // what the watched ad does
    EXPECT_FALSE(game.showing("Gift/Present/Message")) << "the offer is claimed: its line must not stay";
    EXPECT_TRUE(game.showing("Gift/Success"));
}

TEST_F(Screens, TheDrawerIgnoresASecondPressWhileItMoves) {
    auto* drawer = game.world().findObjectOfType<MenuDrawer>();
    ASSERT_NE(drawer, nullptr);
    // Taken before the first press, as the exact place the panel must return to at the end.
    glm::vec2 closed = drawer->moveTransform->transform().rect()->anchoredPosition;
    game.tap("MAINMENU/Drawer/Panel/Tab");
    game.t.seconds(0.3);
    game.tap("MAINMENU/Drawer/Panel/Tab");  // within the second: ignored
    game.t.seconds(0.8);
    // About 1.1 s have passed since the first press. Had the second press counted, the drawer
    // would be on its way back and this flag false.
    EXPECT_TRUE(drawer->shouldOpen);
    glm::vec2 opened = drawer->moveTransform->transform().rect()->anchoredPosition;
    EXPECT_GT(opened.x, closed.x + 0.8f * (drawer->endPos.x - drawer->startPos.x)) << "slid most of the way out";
    game.t.seconds(0.2);
    // Compared exactly and not within a tolerance: the move has to end on endPos itself, however
    // the frames divide the second.
    EXPECT_EQ(drawer->moveTransform->transform().rect()->anchoredPosition, glm::vec2(drawer->endPos))
        << "fully out once the move ends: no button clipped at the edge";
    game.tap("MAINMENU/Drawer/Panel/Tab");
    game.t.seconds(1.2);
    EXPECT_FALSE(drawer->shouldOpen);
    EXPECT_EQ(drawer->moveTransform->transform().rect()->anchoredPosition, closed)
        << "fully back in: no strip of the panel left showing";
}

TEST_F(Screens, PlayStartsTheHighestUnlockedLevelThroughTheLoadingScreen) {
    // Slots count from 0, so this opens seven levels and slot 6 is the highest, the one Play must
    // choose.
    for (int slot = 0; slot <= 6; ++slot) GameConstants::SetLevelUnlocked(slot);
    open(S::MAINMENU);  // the progress display reads the save when it opens
    game.tap("MAINMENU/Play");
    EXPECT_EQ(GameConstants::GetLevelToPlay(), 6);
    EXPECT_EQ(menus().currentState, S::LOADING);
    // Stops just short of the loading screen's 4 s wait; the 0.2 s further down carry it past the
    // end.
    game.t.seconds(3.9);
    EXPECT_EQ(game.world().activeSceneName(), "MenuScene");
    game.t.seconds(0.2);
    EXPECT_EQ(game.world().activeSceneName(), "Cutscene") << "the start cutscene plays before the level";
}

TEST_F(Screens, PlayOnTheLastLevelOpensTheLevelList) {
    // With all 100 slots open there is no newer level for Play to start, so the list is shown
    // instead of the loading screen.
    for (int slot = 0; slot < 100; ++slot) GameConstants::SetLevelUnlocked(slot);
    open(S::MAINMENU);
    game.tap("MAINMENU/Play");
    EXPECT_EQ(menus().currentState, S::LEVELS);
}

// Two building blocks the shipped scenes do not carry, on the shipped menu scene: the plain
// level action (any level, no lock check) and the canvas that takes the main camera.
TEST_F(Screens, ThePlainLevelActionStartsEvenALockedLevelThroughTheLoadingScreen) {
    auto& action = game.world().createObject("Levels Menu Listener").addComponent<LevelsMenuListener>();
    action.LoadLevel(41);  // never unlocked
    EXPECT_EQ(GameConstants::GetLevelToPlay(), 41);
    EXPECT_EQ(menus().currentState, S::LOADING);
    game.t.seconds(4.1);
    // Claims only that the menu scene was left, not which scene came next.
    EXPECT_NE(game.world().activeSceneName(), "MenuScene") << "the loading screen went on to the level";
}

TEST_F(Screens, ACanvasWithTheCameraComponentFacesTheMainCameraFromItsFirstFrame) {
    engine::Camera* main = engine::Camera::main(game.world());
    ASSERT_NE(main, nullptr);
    auto& object = game.world().createObject("Camera Canvas");
    auto& canvas = object.addComponent<engine::ui::Canvas>();
    object.addComponent<AssignCameratoCanvas>();
    // Adding the component does not fill in the camera yet; that happens in the first frame.
    EXPECT_FALSE(canvas.worldCamera);
    game.t.frames(1);
    EXPECT_TRUE(canvas.worldCamera == main);
}

TEST_F(Screens, TheProgressDisplayShowsTheLevelPlayStartsAndTheNext) {
    struct Case {
        int highest;
        const char* current;
        const char* next;
        bool barsFull;
    };
    // Slot 4 is shown as level 5 with 6 to come. For slot 99 the same sum would give 100 and 101,
    // but there is no level 101, so the display stays at 99 and 100 with its segments filled.
    for (const Case& c : {Case{0, "1", "2", false}, Case{4, "5", "6", false}, Case{99, "99", "100", true}}) {
        SCOPED_TRACE(c.highest);
        // Unlocks add up from row to row within one save, so the rows must go from the lowest slot
        // to the highest.
        for (int slot = 0; slot <= c.highest; ++slot) GameConstants::SetLevelUnlocked(slot);
        // Called without a frame, unlike open(), so the first round of checks sees the numbers as
        // they stand before anything is drawn.
        menus().LoadNextMenu(S::MAINMENU);
        for (const char* when : {"as the screen opens, before its first frame is drawn", "a few frames later"}) {
            SCOPED_TRACE(when);
            EXPECT_EQ(game.world().find("MAINMENU/Level Progress/Current/Number")->getComponent<engine::ui::Text>()->text,
                      c.current);
            EXPECT_EQ(game.world().find("MAINMENU/Level Progress/Next/Number")->getComponent<engine::ui::Text>()->text,
                      c.next);
            EXPECT_EQ(game.showing("MAINMENU/Level Progress/Segment 2/Fill"), c.barsFull);
            game.t.frames(3);
        }
    }
}

struct LevelList : Screens {
    // Belongs to the list screen that is open. Opening the list again makes a new screen, so
    // openList looks it up each time.
    LevelHandler* list = nullptr;
    // Takes slots, not level numbers, and includes the last one: unlockUpTo(39) opens 40 levels.
    void unlockUpTo(int last) {
        for (int slot = 0; slot <= last; ++slot) GameConstants::SetLevelUnlocked(slot);
    }
    void openList() {
        open(S::LEVELS);
        list = game.world().findObjectOfType<LevelHandler>();
        ASSERT_NE(list, nullptr);
    }
    // Vertical distance from the middle of the list's view to the middle of the slot's entry, both
    // measured on the same screen size. 0 means centred.
    float offCentre(int slot) {
        glm::vec2 screen = game.world().screenSize();
        auto view = engine::ui::rectOf(list->scroller->gameObject(), screen);
        auto entry = engine::ui::rectOf(list->levels[static_cast<std::size_t>(slot)].LevelBtn->gameObject(), screen);
        return entry.center().y - view.center().y;
    }
};

TEST_F(LevelList, AFreshSaveShowsTheFirstLevelAloneUnlockedAndSelected) {
    openList();
    ASSERT_EQ(list->levels.size(), 100u);
    for (std::size_t slot = 0; slot < list->levels.size(); ++slot) {
        // Slots above the first must show a lock and no selection, and the first slot the reverse,
        // so each slot is checked for both.
        EXPECT_EQ(list->levels[slot].LockImage->activeSelf(), slot != 0) << slot;
        EXPECT_EQ(list->levels[slot].SelectedImage->activeSelf(), slot == 0) << slot;
    }
    EXPECT_TRUE(GameConstants::GetCurrentLevelUnlocked(0));
}

TEST_F(LevelList, TheHighestUnlockedLevelIsCentredOrTheListStopsAtItsEnd) {
    struct Case {
        int highest;
        float scroll;  // -1: anywhere, the entry is centred
    };
    // A scroll of 1 is the end with the first level and 0 the end with the last. Those two entries
    // cannot reach the middle without scrolling past an end, so their rows expect the end itself;
    // 39 and 71 must lie within one unit of the centre.
    for (const Case& c : {Case{0, 1.0f}, Case{39, -1.0f}, Case{71, -1.0f}, Case{99, 0.0f}}) {
        SCOPED_TRACE(c.highest);
        unlockUpTo(c.highest);
        openList();
        EXPECT_EQ(list->currentLevel, c.highest);
        if (c.scroll >= 0.0f) EXPECT_FLOAT_EQ(list->scroller->verticalNormalizedPosition(), c.scroll);
        else EXPECT_NEAR(offCentre(c.highest), 0.0f, 1.0f);
    }
}

TEST_F(LevelList, TheSkyFollowsTheScrollAndComesBackWhenTheListCloses) {
    openList();
    auto* sky = game.world().find("Sky")->getComponent<engine::MeshRenderer>();
    struct Case {
        float scroll;
        int index;
    };
    // The indices match four times the scroll, rounded down: 0.74 gives 2.96 and so 2, 0.25 gives
    // 1, and the far end at 1.0 gives 4. The list therefore needs five materials.
    for (const Case& c : {Case{1.0f, 4}, Case{0.74f, 2}, Case{0.25f, 1}, Case{0.0f, 0}}) {
        list->scroller->setVerticalNormalizedPosition(c.scroll);
        game.t.frames(1);
        EXPECT_EQ(LevelHandler::SkyIndex(c.scroll), c.index);
        EXPECT_EQ(sky->materialName, list->skyMat[static_cast<std::size_t>(c.index)]) << c.scroll;
    }
    open(S::MAINMENU);
    // Closing the list must put the menu's own sky back, whatever band the scroll ended on; here
    // it ended on entry 0.
    EXPECT_EQ(sky->materialName, "sky_blue");
}

TEST_F(LevelList, AShortSkyListIsReportedAndTheSkyKept) {
    openList();
    // Leaves entries 0 and 1, while a scroll of 1.0 asks for entry 4.
    list->skyMat.resize(2);
    list->scroller->setVerticalNormalizedPosition(1.0f);
    engine::log::Capture log;
    // Three frames with the same lack, yet a single line is expected: it is reported once and not
    // on every frame.
    game.t.frames(3);
    EXPECT_EQ(log.count("skyMat holds 2 materials; the level list wants entry 4"), 1);
}

// The rewarded unlock itself is played through the simulated network in
// tests/app/ad_placements_road_test.cpp; here, what the list does around it.
TEST_F(LevelList, ALockedLevelNeitherStartsNorBecomesTheLevelToPlayAndOnlyItsOwnAdUnlocksIt) {
    // Slot 0 is stored first, so a press that wrongly stored slot 5 would show up below.
    GameConstants::SetLevelToPlay(0);
    openList();
    list->GaveReward();  // a reward some other screen asked for
    EXPECT_TRUE(list->levels[5].LockImage->activeSelf());
    // Entry names count from 1 and slots from 0, so "Level 6" is slot 5.
    game.tap("LEVELS/Canvas/List/Content/Level 6");
    EXPECT_EQ(menus().currentState, S::LEVELS);
    EXPECT_EQ(GameConstants::GetLevelToPlay(), 0) << "no ad controller: no ad paid";
    EXPECT_FALSE(GameConstants::GetCurrentLevelUnlocked(5));
    // Ends the request that the press made. A reward that comes after it belongs to nobody and
    // must leave the slot locked.
    list->NoRewardedAd();
    list->GaveReward();  // after the outcome came: not this press's reward
    EXPECT_FALSE(GameConstants::GetCurrentLevelUnlocked(5));
}

TEST_F(LevelList, ATapOnALockedBadgeShakesItAndPutsItBackAnUnlockedOneStaysStill) {
    openList();
    engine::GameObject* locked = game.world().find("LEVELS/Canvas/List/Content/Level 2");
    ASSERT_NE(locked, nullptr);
    // The resting place is noted before the tap, because the shake is measured from it and has to
    // end on it.
    const glm::vec2 rest = locked->transform().rect()->anchoredPosition;
    game.tap("LEVELS/Canvas/List/Content/Level 2");  // two frames: the shake has begun
    auto* nudge = locked->getComponent<LockedNudge>();
    ASSERT_NE(nudge, nullptr);
    EXPECT_TRUE(nudge->shaking());
    float widest = 0.0f;
    // 12 frames are about 0.2 s. The largest distance is kept because a shake swings back through
    // its resting place, where a single look could read zero.
    for (int frame = 0; frame < 12; ++frame) {
        game.t.frames(1);
        widest = std::max(widest, std::abs(locked->transform().rect()->anchoredPosition.x - rest.x));
        // The shake goes sideways only, so the height must not change in any frame.
        EXPECT_EQ(locked->transform().rect()->anchoredPosition.y, rest.y);
    }
    EXPECT_GT(widest, 5.0f) << "seen to move";
    game.t.seconds(0.5);
    EXPECT_FALSE(nudge->shaking());
    // An exact match, so that repeated taps cannot slowly move the badge out of its row.
    EXPECT_EQ(locked->transform().rect()->anchoredPosition, rest) << "back where it was";
    EXPECT_EQ(menus().currentState, S::LEVELS);

    engine::GameObject* open = game.world().find("LEVELS/Canvas/List/Content/Level 1");
    open->getComponent<LockedNudge>()->Nudge();  // what its button calls besides starting the level
    EXPECT_FALSE(open->getComponent<LockedNudge>()->shaking());
}

TEST_F(LevelList, AListThatFitsItsViewDoesNotScroll) {
    openList();
    engine::GameObject& content = *list->scroller->content;
    // Makes the content exactly as high as its view, which leaves a scroll range of zero. A
    // distance cannot be expressed as a share of nothing, so 300 has to come back as 0, and
    // centring an entry must leave the position as it was.
    content.transform().ensureRect().sizeDelta.y = engine::ui::rectOf(list->scroller->gameObject(),
                                                                       game.world().screenSize()).size().y;
    float before = list->scroller->verticalNormalizedPosition();
    EXPECT_EQ(CenterScrollerItem::NormalizeScrollDistance(*list->scroller, CenterScrollerItem::Axis::Vertical, 300.0f),
              0.0f);
    CenterScrollerItem::ScrollToCenter(*list->scroller, list->levels[3].LevelBtn->gameObject(),
                                       CenterScrollerItem::Axis::Vertical);
    EXPECT_FLOAT_EQ(list->scroller->verticalNormalizedPosition(), before);
}

// The switch is stored, so a restart keeps the silence it chose, and the app applies it.
TEST(SoundSwitch, OffSurvivesARestartAndPausesTheSoundFromTheStart) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("minigolf-sound-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same id may have left, since a stored switch would spoil
    // the check that sound starts on.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The block ends this game and its store before the second one opens the same file, which
        // is what makes it a restart.
        testing_support::MenuWorld game{MINIGOLF_CONTENT_DIR,
                                        std::make_unique<engine::prefs::PreferenceStore>(dir / "prefs.db")};
        ASSERT_TRUE(game.enter("MenuScene"));
        EXPECT_FALSE(game.world().system<engine::audio::AudioSystem>().paused());
        game.menus().LoadNextMenu(S::SETTINGS);
        game.t.frames(1);
        EXPECT_TRUE(game.showing("SETTINGS/Card/Sound Row/Sound Switch/On")) << "on when nothing is stored";
        game.tap("SETTINGS/Card/Sound Row/Sound Switch");
        EXPECT_TRUE(game.world().system<engine::audio::AudioSystem>().paused());
        EXPECT_TRUE(game.showing("SETTINGS/Card/Sound Row/Sound Switch/Off"));
    }
    {
        testing_support::MenuWorld game{MINIGOLF_CONTENT_DIR,
                                        std::make_unique<engine::prefs::PreferenceStore>(dir / "prefs.db")};
        ASSERT_TRUE(game.enter("MenuScene"));
        // Read before the settings screen is opened, so the silence comes from the stored value
        // and not from the switch being drawn.
        EXPECT_FALSE(GameConstants::GetSound());
        EXPECT_TRUE(game.world().system<engine::audio::AudioSystem>().paused());
        game.menus().LoadNextMenu(S::SETTINGS);
        game.t.frames(1);
        EXPECT_TRUE(game.showing("SETTINGS/Card/Sound Row/Sound Switch/Off"));
        // A second press must undo both halves: the stored value and the pause of the running
        // sound.
        game.tap("SETTINGS/Card/Sound Row/Sound Switch");
        EXPECT_TRUE(GameConstants::GetSound());
        EXPECT_FALSE(game.world().system<engine::audio::AudioSystem>().paused());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
