#pragma once
// The level flow's test bench: the game's content with every component, a menu controller
// from the menu scene, and an ad controller that records what it was asked for and announces
// the outcomes the test chooses.
#include <gtest/gtest.h>

#include <vector>

#include "game/ads/ad_controller.h"
#include "game/ads/banner_handler.h"
#include "game/flow/game_end_menu_listener.h"
#include "game/progress/game_constants.h"
#include "game/menus/levels_progress_handler.h"
#include "tests/game/menus/menu_world.h"

namespace testing_support {

class FakeAds : public AdController {
    MINIGOLF_COMPONENT(FakeAds)
public:
    std::vector<AdType> shown;
    int ratePrompts = 0;
    bool rewardedReady = true;

    // No network behind it: none of the controller's own start-up runs.
    void Awake() override {}
    void Start() override {}
    void OnDestroy() override {}
    void OnApplicationPause(bool) override {}

    void ShowAd(AdType type) override { shown.push_back(type); }
    bool IsRewardedAdAvailable() const override { return rewardedReady; }
    bool IsRewardedInterstitialAdAvailable() const override { return rewardedReady; }
    void PromptRateMenu(bool) override { ++ratePrompts; }
    int count(AdType type) const { return static_cast<int>(std::count(shown.begin(), shown.end(), type)); }
};

// The app-wide switches every test starts from.
inline void ResetFlowStatics() {
    AdController::instance = nullptr;
    AdConstants::shouldShowRateMenu = false;
    GameEndMenuListener::adpreviousState = 0;
    GameConstants::EnableCutscene = false;
    GameConstants::EnableRateUs = true;
    LevelsProgressHandler::currentLevel = 0;
}

struct FlowTest : ::testing::Test {
    MenuWorld game{MINIGOLF_CONTENT_DIR};
    FakeAds* ads = nullptr;

    FlowTest() { ResetFlowStatics(); }
    ~FlowTest() override { ResetFlowStatics(); }

    void installAds() {
        ads = &game.world().createObject("Ads").addComponent<FakeAds>();
        game.world().keepAcrossScenes(ads->gameObject());
        AdController::instance = ads;
    }
    // The menu scene (for its controller), then the level of `slot` as the menus start it.
    void playLevel(int slot) {
        ASSERT_TRUE(game.enter("MenuScene"));
        GameConstants::SetLevelToPlay(slot);
        ASSERT_TRUE(game.enter("Gameplay"));
        game.t.frames(2);
    }
    MenuManager& menus() { return *MenuManager::instance; }
    std::string screen() {
        auto* s = menus().currentSpawnedMenu.get();
        return s && !s->destroyRequested() ? s->name() : "";
    }
    float timeScale() { return game.world().time().timeScale(); }
};

}  // namespace testing_support
