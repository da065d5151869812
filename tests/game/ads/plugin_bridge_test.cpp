/*
 * Runs the ad controller inside the menu scene and checks what a player would meet: toasts, the
 * overlay card, banners with their backdrops, and the rate screen. BridgeWorld joins the menus,
 * the simulated network, the controller and a PluginCallbacksManager, starts the SDK and lets the
 * load schedule run before a test begins. Requests enter through the controller or through static
 * events, and the virtual clock is then moved by frames or seconds. Results are read from the
 * scene, the banner views and the captured log.
 */
#include <gtest/gtest.h>

#include "game/ads/ad_banners.h"
#include "game/ads/banner_handler.h"
#include "game/ads/plugin_callbacks_manager.h"
#include "game/levels/switch_level.h"
#include "game/menus/toast_menu_listener.h"
#include "game/services/cross_promotion.h"
#include "tests/game/ads/ad_world.h"
#include "tests/game/menus/menu_world.h"

namespace {

struct BridgeWorld {
    testing_support::MenuWorld menus{MINIGOLF_CONTENT_DIR};
    engine::log::Capture log;
    AdController* ads = nullptr;

    // The network is configured before the controller exists, so its first request already meets
    // the quick settings. The 8 seconds at the end count towards the controller's time gates.
    BridgeWorld() {
        auto& network = menus.world().system<sdk::ads::AdNetwork>();
        network.configure(testing_support::quickNetwork());
        EXPECT_TRUE(menus.enter("MenuScene"));
        ads = &testing_support::addAdController(menus.world());
        addBridge();
        menus.t.frames(2);
        ads->OnInitializeAds();
        menus.t.seconds(8.0);
    }
    void addBridge() {
        auto& object = menus.world().createObject("PluginCallbacksManager");
        engine::World::ConstructionScope scope(menus.world());
        object.addComponent<PluginCallbacksManager>().isInstance = true;
    }
    sdk::ads::AdNetwork& network() { return menus.world().system<sdk::ads::AdNetwork>(); }
    // A toast marked for destruction can still be among the roots, so it is left out of the count.
    int toastsOpen() {
        int n = 0;
        for (auto* root : menus.world().roots())
            if (root->name() == "TOAST" && !root->destroyRequested()) ++n;
        return n;
    }
};

TEST(AdBridge, OfflineARewardedRequestShowsTheNoAdToastAfterAQuarterSecond) {
    BridgeWorld w;
    w.network().setOnline(false);
    w.ads->ShowAd(AdController::AdType::REWARDED);
    // 0.2 s falls short of the quarter second and 0.3 s is past it, so the two checks bracket the
    // delay.
    w.menus.t.seconds(0.2);
    EXPECT_EQ(w.toastsOpen(), 0);
    w.menus.t.seconds(0.1);
    EXPECT_EQ(w.toastsOpen(), 1);
    EXPECT_EQ(ToastMenuListener::description, "No Ad Available");
    EXPECT_EQ(w.menus.menus().currentState, MenuManager::MenuStates::MAINMENU);  // an overlay, not a screen
}

TEST(AdBridge, ASecondBridgeRemovesItselfSoEachToastComesOnce) {
    BridgeWorld w;
    w.addBridge();
    // This frame gives the second bridge time to remove itself. Were both still listening, the log
    // line and the toast would come twice.
    w.menus.t.frames(1);
    w.network().setOnline(false);
    w.ads->ShowAd(AdController::AdType::REWARDED);
    w.menus.t.seconds(0.5);
    EXPECT_EQ(w.log.count("=========================================================== PLUGIN No Rewards"
                          "==========================================================="),
              1);
    EXPECT_EQ(w.toastsOpen(), 1);
}

TEST(AdBridge, ABannerThatFailedToLoadIsDestroyedAndOnlyThatOne) {
    BridgeWorld w;
    w.ads->ShowBannerAd(AdController::BannerAdTypes::BANNER);
    w.menus.t.seconds(1.0);
    ASSERT_TRUE(w.ads->banners().bannerView && w.ads->banners().bannerView->IsVisible());
    // The fill rate drops only after the standard banner is up, so just the adaptive request fails
    // and the visible banner shows whether the clean-up took the wrong one.
    w.network().mutableSettings().format(sdk::ads::AdFormat::Banner).fillRate = 0.0;
    w.ads->ShowBannerAd(AdController::BannerAdTypes::ADAPTIVE);
    w.menus.t.seconds(1.0);
    EXPECT_EQ(w.log.count("adaptive banner failed to load"), 1);
    EXPECT_FALSE(w.ads->IsAdaptiveBannerAdAvailable());
    EXPECT_TRUE(w.ads->banners().bannerView && w.ads->banners().bannerView->IsVisible());
}

TEST(AdBridge, ADisabledBridgeHearsNothing) {
    BridgeWorld w;
    PluginCallbacksManager::instance->setEnabled(false);
    w.network().setOnline(false);
    w.ads->ShowAd(AdController::AdType::REWARDED);
    w.menus.t.seconds(0.5);
    EXPECT_EQ(w.toastsOpen(), 0);
    // The controller still reports the missing ad, so the request did run and only the bridge
    // stayed silent.
    EXPECT_EQ(w.log.count("------ NO REWARDED AD AVAILABLE -------"), 1);
}

}  // namespace

namespace {

TEST(AdOverlayCard, AFullScreenAdTakesEveryPressUntilItCloses) {
    BridgeWorld w;
    // The constructor has already spent 8 s since the start, and 8 + 23 = 31 s is past the gate.
    w.menus.t.seconds(23.0);  // the static gate opens 30 s after the schedule's start
    std::string why;
    ASSERT_TRUE(engine::ui::UiSystem::tapPointOfText(w.menus.world(), "Play", &why)) << why;
    // Switched off before the ad opens, so no simulated choice closes it and the card waits for
    // the tap on Close.
    w.network().automaticUser = false;
    w.ads->ShowAd(AdController::AdType::STATIC);
    w.menus.t.frames(2);
    // Play is still in the scene; the lookup fails because the card lies over it, and why names
    // the cover.
    EXPECT_FALSE(engine::ui::UiSystem::tapPointOfText(w.menus.world(), "Play", &why));
    EXPECT_NE(why.find("covered by"), std::string::npos) << why;
    EXPECT_TRUE(w.menus.showing("AdController/Ad Overlay/Ad Card"));
    w.menus.t.seconds(10.0);
    EXPECT_TRUE(w.network().showing().has_value());  // in a window only the player closes it
    w.menus.tap("AdController/Ad Overlay/Ad Card/Close");
    w.menus.t.frames(2);
    EXPECT_FALSE(w.network().showing().has_value());
    EXPECT_EQ(w.log.count("(------ CLOSED STATIC AD ------"), 1);
    EXPECT_TRUE(engine::ui::UiSystem::tapPointOfText(w.menus.world(), "Play", &why)) << why;
}

TEST(AdOverlayCard, BannersAreDrawnWhereTheyArePlacedAndGoWhenDestroyed) {
    BridgeWorld w;
    // The position is set before the banner is requested; the check on the bottom edge at 1920
    // depends on it.
    w.ads->banner_Position = sdk::ads::AdPosition::Bottom;
    w.ads->ShowBannerAd(AdController::BannerAdTypes::BANNER);
    w.menus.t.seconds(1.0);
    engine::GameObject* banner = nullptr;
    for (auto* child : w.menus.world().find("AdController/Ad Overlay")->transform().children())
        if (child->name() == "Banner" && child->activeSelf()) banner = child;
    ASSERT_NE(banner, nullptr);
    auto rect = engine::ui::rectOf(*banner, w.menus.world().screenSize());
    EXPECT_FLOAT_EQ(rect.max.y, 1920.0f);
    EXPECT_FLOAT_EQ(rect.size().x, 960.0f);
    w.ads->DestroyBannerAd(AdController::BannerAdTypes::BANNER);
    w.menus.t.frames(1);
    // The same object is read after the destroy, so the overlay has to switch it off and keep it,
    // at least for this frame.
    EXPECT_FALSE(banner->activeSelf());
}

}  // namespace

namespace {

// A backdrop with one child per banner kind, wired to a BannerBackgroundHandler. The world owns
// the objects; these pointers are good only as long as it lives.
struct Backdrop {
    engine::GameObject* standard = nullptr;
    engine::GameObject* native = nullptr;
    BannerBackgroundHandler* handler = nullptr;
    explicit Backdrop(engine::World& world) {
        auto& root = world.createObject("Banner Backdrop");
        standard = &world.createObject("Standard", &root);
        native = &world.createObject("Native", &root);
        engine::World::ConstructionScope scope(world);
        handler = &root.addComponent<BannerBackgroundHandler>();
        handler->standardBannerUI = standard;
        handler->NativeBannerUI = native;
    }
};

TEST(BannerBackdrop, ScreensAskForTheirBannerAndSwitchItOff) {
    BridgeWorld w;
    Backdrop backdrop(w.menus.world());
    w.menus.t.frames(1);
    using B = BannerHandler::BannerType;
    // The native banner is not shown over the menu scene.
    BannerHandler::OnUpdateBannerBg.raise(B::Native);
    // The backdrop follows the event at once, with no frame in between, while no native view is
    // created.
    EXPECT_TRUE(backdrop.native->activeSelf());
    EXPECT_EQ(w.ads->banners().nativeBannerView, nullptr);
    BannerHandler::OnUpdateBannerBg.raise(B::Standard);
    BannerHandler::OnUpdateBannerBg.raise(B::Adaptive);
    w.menus.t.seconds(1.0);
    // The adaptive request came last and leaves both backdrops off, though the standard banner
    // asked for before it stays loaded.
    EXPECT_FALSE(backdrop.standard->activeSelf());
    EXPECT_FALSE(backdrop.native->activeSelf());
    ASSERT_TRUE(w.ads->banners().bannerView && w.ads->banners().adaptiveBannerView);
    EXPECT_TRUE(w.ads->banners().adaptiveBannerView->IsVisible());
    // Disabling hides only the named kind and keeps its view, which is why the pointer can still
    // be read.
    BannerHandler::OnDisableBanner.raise(B::Adaptive);
    EXPECT_FALSE(w.ads->banners().adaptiveBannerView->IsVisible());
    EXPECT_TRUE(w.ads->banners().bannerView->IsVisible());
    // A course placed: the menus' standard banner goes (the native one with it).
    ASSERT_TRUE(SwitchLevel::onCoursePlaced.hasListeners());
    SwitchLevel::onCoursePlaced.raise();
    EXPECT_FALSE(w.ads->banners().bannerView->IsVisible());
}

// The house-ad dialog's action hides the framework's native banner.
TEST(BannerBackdrop, ThePromotionDialogHidesTheNativeBanner) {
    BridgeWorld w;
    w.menus.t.frames(1);
    // Asked for directly on the controller, the native banner does appear over the menu scene,
    // unlike through OnUpdateBannerBg in the test above.
    w.ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE);
    w.menus.t.seconds(2.0);
    ASSERT_TRUE(w.ads->banners().nativeBannerView && w.ads->banners().nativeBannerView->IsVisible());
    auto& dialog = w.menus.world().createObject("Promotion").addComponent<CrossPromotionDialog>();
    dialog.HideNativeBanner();
    EXPECT_FALSE(w.ads->banners().nativeBannerView->IsVisible());
}

TEST(AdLowMemory, TheFirstWarningInstallsTheLowMemorySetAndTheSecondDoesNothing) {
    BridgeWorld w;
    w.ads->InitializeAdsSdk();
    ASSERT_TRUE(w.ads->remoteDeviceSettings);
    w.menus.world().lowMemory.raise();
    EXPECT_EQ(w.log.count("---------Device is on Low Memory Settings---------"), 1);
    EXPECT_FALSE(AdConstants::showInterstitialAd.load());
    // Turned back on by hand as a marker: if the second warning installed the set again, this
    // switch would go off and the log count would reach 2.
    AdConstants::showInterstitialAd = true;
    w.menus.world().lowMemory.raise();
    EXPECT_EQ(w.log.count("---------Device is on Low Memory Settings---------"), 1);
    EXPECT_TRUE(AdConstants::showInterstitialAd.load());
}

TEST(AdRating, ThePromptAsksForTheRateScreenOnlyWhileTheKeyHoldsOne) {
    for (int stored : {1, 2}) {
        BridgeWorld w;
        int prompts = 0;
        // The event is static and the callback refers to a local, so it is removed below before
        // prompts goes out of scope. The address of prompts serves as the listener's key.
        AdController::reviewDialogMethod.add(&prompts, [&prompts] { ++prompts; });
        GameConstants::Store().setInt("RATE_KEY", stored);
        w.ads->PromptRateMenu(false);
        AdController::reviewDialogMethod.remove(&prompts);
        EXPECT_EQ(prompts, stored == 1 ? 1 : 0) << stored;
        // The bridge opened the rate screen over the menus.
        EXPECT_EQ(w.menus.world().find("RATEUS") != nullptr, stored == 1) << stored;
    }
}

}  // namespace
