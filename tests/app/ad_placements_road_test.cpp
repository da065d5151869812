// Where the game shows its ads and banners, played through the headless protocol alone on a
// fresh data folder: every press lands on a button's rect, and the simulated network decides
// what loads, what shows and what pays.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/preference_store.h"
#include "tests/app/level_road.h"

namespace {

using nlohmann::json;

struct AdPlacementsRoad : testing_support::LevelRoad {
    // Slots 0..last unlocked before the game starts, as earlier wins would leave them.
    void seedUnlocked(int last, int rateKey = 1) {
        session.reset();
        game.reset();
        {
            engine::prefs::PreferenceStore save(dir / "prefs.db");
            for (int slot = 0; slot <= last; ++slot) save.setInt("LevelUnlocked_" + std::to_string(slot), 1);
            save.setInt("RATE_KEY", rateKey);
            save.flush();
        }
        launch();
    }
    json ads() { return state()["ads"]; }
    bool bannerUp(const char* kind) {
        json b = ads()["banners"][kind];
        return b.is_object() && b["visible"] == true;
    }
    // Which banners are up, by kind.
    std::string bannersUp() {
        std::string up;
        for (const char* kind : {"standard", "adaptive", "native"})
            if (bannerUp(kind)) up += std::string(up.empty() ? "" : " ") + kind;
        return up;
    }
    // A full-screen static ad is on screen: the interstitial format from the static unit.
    bool staticAdShowing() {
        json a = ads();
        return a["showing"].is_object() && a["showing"]["rewarded"] == false && a["curAdType"] == "STATIC";
    }
    // The simulated user watches the ad to its end; a rewarded outcome comes 0.25 s later.
    void letTheAdEnd() {
        for (int i = 0; i < 40 && (ads()["showing"].is_object() || ads()["rewardPending"] == true); ++i)
            run("seconds 0.5");
        ASSERT_TRUE(ads()["showing"].is_null());
    }
    bool overlayOpen(const char* name) { return menu()["overlays"].dump().find(name) != std::string::npos; }
};

TEST_F(AdPlacementsRoad, MenusAndALevelShowTheirStaticAdsAndBanners) {
    seedUnlocked(3);  // levels 1-4: Play starts the fourth, which comes after a static ad
    run("seconds 3.5");
    ASSERT_EQ(menu()["currentState"], "MAINMENU");
    run("seconds 2");  // the banner loads
    EXPECT_EQ(bannersUp(), "standard") << "the main menu's banner";
    EXPECT_EQ(ads()["banners"]["standard"]["position"], "Bottom");

    run("seconds 31");  // every time gate open, the static ad loaded
    ASSERT_EQ(ads()["loaded"]["static"], true);
    press("Header/Settings");
    EXPECT_EQ(menu()["currentState"], "SETTINGS");
    EXPECT_TRUE(staticAdShowing()) << ads();
    letTheAdEnd();
    run("seconds 2");
    EXPECT_EQ(bannersUp(), "native") << "settings trade the standard banner for the native one";

    press("Header/Back");
    EXPECT_EQ(menu()["currentState"], "MAINMENU");
    EXPECT_EQ(bannersUp(), "standard") << "the native banner leaves with the settings";

    run("seconds 31");
    ASSERT_EQ(ads()["loaded"]["static"], true);
    press("MAINMENU/Play");
    EXPECT_EQ(menu()["currentState"], "LOADING");
    EXPECT_EQ(storedInt("Level_"), 3);
    EXPECT_TRUE(staticAdShowing()) << ads();
    EXPECT_FALSE(bannerUp("standard"));
    run("seconds 2");
    EXPECT_EQ(bannersUp(), "native") << "the loading screen's banner";
    run("seconds 2.5");
    ASSERT_EQ(state()["scene"], "Cutscene");
    EXPECT_EQ(bannersUp(), "") << "the native banner goes with the loading screen";
    letTheAdEnd();

    press("STARTA/Skip Control/Skip");  // the highest unlocked slot, 3, is odd
    for (int i = 0; i < 20 && state()["scene"] != "Gameplay"; ++i) run("seconds 0.5");
    ASSERT_EQ(state()["scene"], "Gameplay") << menu();
    run("seconds 2");
    EXPECT_EQ(bannersUp(), "adaptive") << "the level's banner";
    EXPECT_EQ(ads()["banners"]["adaptive"]["size"][0], 0) << "full width";

    press("HUD/Controls/Pause");
    run("seconds 2");
    EXPECT_EQ(bannersUp(), "adaptive native") << "the pause screen adds the native banner";
    press("PAUSED/Box/Resume");
    EXPECT_EQ(bannersUp(), "adaptive");
}

TEST_F(AdPlacementsRoad, ALockedLevelIsUnlockedByAWatchedRewardedAdOnly) {
    seedUnlocked(4);  // levels 1-5
    run("seconds 5");
    press("MAINMENU/Levels");
    ASSERT_EQ(menu()["currentState"], "LEVELS");
    ASSERT_EQ(ads()["rewardedAvailable"], true);
    const std::string level7 = "LEVELS/Canvas/List/Content/Level 7";
    struct Case {
        const char* user;  // what the simulated user does with the ad; "offline": no ad at all
        bool unlocks;
    };
    for (const Case& c : {Case{"close", false}, Case{"offline", false}, Case{"watch", true}}) {
        SCOPED_TRACE(c.user);
        bool offline = std::string(c.user) == "offline";
        run(std::string("ads network ") + (offline ? "off" : "on"));
        if (!offline) run(std::string("ads user ") + c.user);
        run("seconds 31");  // the rewarded gate of the last ad is open again
        press(level7);
        EXPECT_EQ(menu()["currentState"], "LEVELS") << "a locked level never starts";
        EXPECT_EQ(ads()["showing"].is_object(), !offline);
        letTheAdEnd();
        run("seconds 0.5");
        EXPECT_EQ(storedInt("LevelUnlocked_6"), c.unlocks ? 1 : -1);
        EXPECT_EQ(storedInt("LevelUnlocked_5"), -1) << "only the level pressed";
        EXPECT_EQ(storedInt("Level_"), c.unlocks ? 6 : -1) << "the level to play changes only when the ad paid";
        EXPECT_EQ(menu()["levelList"]["selected"], json::array({c.unlocks ? 6 : 4}));
        EXPECT_EQ(overlayOpen("TOAST"), offline) << "no ad says so";
    }
    run("seconds 5");  // the toast is gone
    press(level7);
    EXPECT_EQ(menu()["currentState"], "LOADING") << "unlocked, it starts";
}

// From the second launch on the menu asks for the rating prompt, however the first launch
// found the network; it stays away once the player rated.
TEST_F(AdPlacementsRoad, TheSecondLaunchOpensTheRatingPromptAlsoAfterAnOfflineLaunch) {
    struct Case {
        bool online;
        int rateKey;
        bool prompt;
    };
    for (const Case& c : {Case{true, 1, true}, Case{false, 1, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(std::string(c.online ? "online" : "offline") + " rate key " + std::to_string(c.rateKey));
        session.reset();
        game.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "ads.json") << json{{"online", c.online}}.dump();
        seedUnlocked(0, c.rateKey);
        run("seconds 4");
        ASSERT_EQ(menu()["currentState"], "MAINMENU");
        EXPECT_FALSE(overlayOpen("RATEUS")) << "not on the first launch";
        launch();
        run("seconds 4");
        ASSERT_EQ(menu()["currentState"], "MAINMENU");
        EXPECT_EQ(overlayOpen("RATEUS"), c.prompt) << menu();
    }
}

}  // namespace
