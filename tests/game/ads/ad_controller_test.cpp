#include <gtest/gtest.h>

#include <cmath>

#include "game/ads/ad_banners.h"
#include "game/ads/ad_full_screen.h"
#include "tests/game/ads/ad_world.h"

namespace {

using testing_support::AdWorld;
using testing_support::quickNetwork;
using AdType = AdController::AdType;

// Records the order in which full-screen ads opened: "S" static, "I" interstitial, "R" rewarded.
struct ShowLog {
    std::string order;
    ShowLog() {
        AdController::staticAdShowingMethod.add(this, [this] { order += 'S'; });
        AdController::videoAdShowingMethod.add(this, [this] { order += 'I'; });
        AdController::rewardedAdShowingMethod.add(this, [this] { order += 'R'; });
        AdController::rewardedInterstitialAdShowingMethod.add(this, [this] { order += 'r'; });
    }
    ~ShowLog() {
        AdController::staticAdShowingMethod.remove(this);
        AdController::videoAdShowingMethod.remove(this);
        AdController::rewardedAdShowingMethod.remove(this);
        AdController::rewardedInterstitialAdShowingMethod.remove(this);
    }
};

TEST(AdTimeGate, AFormatIsDueOnlyStrictlyLaterThanItsStampPlusTheDelay) {
    AdWorld w;
    w.startAds();
    AdController& ads = *w.ads;
    AdFullScreen& formats = ads.formats();
    struct Format {
        const char* name;
        double AdFullScreen::*stamp;
        bool (AdController::*available)() const;
    };
    const Format kinds[] = {{"static", &AdFullScreen::currentTime_Static, &AdController::IsStaticAdAvailable},
                            {"interstitial", &AdFullScreen::currentTime_Interstitial, &AdController::IsInterstitialAdAvailable},
                            {"rewarded", &AdFullScreen::currentTime_Rewarded, &AdController::IsRewardedAdAvailable},
                            {"rewarded interstitial", &AdFullScreen::currentTime_RewardedInterstitial,
                             &AdController::IsRewardedAdAvailable}};
    for (const auto& f : kinds) {
        // The two rewarded kinds stand in for each other: gate the other one shut.
        formats.currentTime_Rewarded = formats.currentTime_RewardedInterstitial = ads.Now() + 1.0;
        ads.showAdDelay = 30;
        formats.*f.stamp = ads.Now() - 30 + 1e-6;
        EXPECT_FALSE((ads.*f.available)()) << f.name << " just before stamp + delay";
        formats.*f.stamp = ads.Now() - 30 - 1e-6;
        EXPECT_TRUE((ads.*f.available)()) << f.name << " just after";
        // With no delay the stamp itself is the boundary, with no rounding: equal is not due.
        ads.showAdDelay = 0;
        formats.*f.stamp = ads.Now();
        EXPECT_FALSE((ads.*f.available)()) << f.name << " exactly at the stamp";
    }
}

TEST(AdTimeGate, TwoStaticShowsTenSecondsApartShowOnceAndTheNextAfterThirtySeconds) {
    AdWorld w;
    ShowLog shows;
    w.startAds();
    w.t.seconds(23.0);  // the schedule set the stamps at its start: 31 s ago now
    w.ads->ShowAd(AdType::STATIC);
    w.t.seconds(6.0);  // watched and closed; the close asks for the next one
    EXPECT_EQ(shows.order, "S");
    EXPECT_EQ(w.logged("(------ CLOSED STATIC AD ------"), 1);
    w.t.seconds(4.0);  // 10 s after the first call, 5 s after the close
    w.ads->ShowAd(AdType::STATIC);
    w.t.frames(2);
    EXPECT_EQ(shows.order, "S");
    EXPECT_EQ(w.logged("------ STATIC AD IS NOT READY YET -------"), 1);
    EXPECT_EQ(w.logged("------ REQUESTING STATIC AD -------"), 2);  // loaded already: not asked again
    w.t.seconds(26.5);  // 31.5 s after the close
    w.ads->ShowAd(AdType::STATIC);
    w.t.frames(2);
    EXPECT_EQ(shows.order, "SS");
}

TEST(AdShowPolicy, AnInterstitialNotYetDueFallsBackToADueStaticAd) {
    AdWorld w;
    ShowLog shows;
    w.startAds();
    w.t.seconds(23.0);
    ASSERT_TRUE(w.ads->IsStaticAdAvailable());
    w.ads->ResetInterstitialTime();
    w.ads->ShowAd(AdType::INTERSTITIAL);
    w.t.frames(2);
    EXPECT_EQ(shows.order, "S");
    EXPECT_EQ(w.ads->cur_AdType, AdType::STATIC);
    EXPECT_EQ(w.logged("------ INTERSTITIAL AD IS NOT READY YET -------"), 1);
}

TEST(AdShowPolicy, ChangeStateOnPauseAlternatesStaticAndInterstitial) {
    AdWorld w;
    ShowLog shows;
    w.ads->showAdDelay = 0;
    w.startAds();
    AdConstants::currentState = AdConstants::States::OnPause;
    for (int i = 0; i < 3; ++i) {
        w.ads->ChangeState();
        w.t.seconds(7.0);  // shown, watched, closed and the next one loaded
    }
    EXPECT_EQ(shows.order, "SIS");
    EXPECT_EQ(w.ads->staticAdCount, 4);
}

TEST(AdRewardContract, ThreeRequestsWithinAQuarterSecondWithoutAnAdGiveOneNoAdAfterTheLast) {
    auto settings = quickNetwork();
    for (auto& f : settings.formats) f.fillRate = 0.0;
    AdWorld w(settings);
    w.startAds();
    for (int i = 0; i < 3; ++i) {
        w.ads->ShowAd(AdType::REWARDED);
        w.t.seconds(0.1);
    }
    w.t.seconds(0.1);  // 0.2 s after the last request
    EXPECT_EQ(w.outcomes.total(), 0);
    w.t.seconds(0.1);
    EXPECT_EQ(w.outcomes.noAd, 1);
    w.t.seconds(2.0);
    EXPECT_EQ(w.outcomes.total(), 1);
    EXPECT_EQ(w.logged("------ NO REWARDED AD AVAILABLE -------"), 1);
}

TEST(AdRewardContract, OfflineARewardedRequestEndsInNoAdAfterAQuarterSecondOfRealTime) {
    AdWorld w;
    w.startAds();
    w.network.setOnline(false);
    w.t.world.time().setTimeScale(0.0f);  // a frozen game does not delay it
    w.ads->ShowAd(AdType::REWARDED);
    w.t.seconds(0.2);
    EXPECT_EQ(w.outcomes.total(), 0);
    w.t.seconds(0.1);
    EXPECT_EQ(w.outcomes.noAd, 1);
    EXPECT_EQ(w.outcomes.total(), 1);
}

TEST(AdRewardContract, EachUserChoiceEndsInItsOneOutcome) {
    struct Case {
        sdk::ads::UserChoice user;
        int reward, cancel, noAd;
    };
    const Case cases[] = {{sdk::ads::UserChoice::Watch, 1, 0, 0},
                          {sdk::ads::UserChoice::Close, 0, 1, 0},
                          // A show the SDK accepted and then failed still leaves the caller an outcome.
                          {sdk::ads::UserChoice::Fail, 0, 0, 1}};
    for (const auto& c : cases) {
        auto settings = quickNetwork();
        settings.user = c.user;
        AdWorld w(settings);
        w.startAds();
        w.ads->ShowAd(AdType::REWARDED);
        w.t.seconds(10.0);
        EXPECT_EQ(w.outcomes.reward, c.reward) << sdk::ads::userChoiceName(c.user);
        EXPECT_EQ(w.outcomes.cancel, c.cancel) << sdk::ads::userChoiceName(c.user);
        EXPECT_EQ(w.outcomes.noAd, c.noAd) << sdk::ads::userChoiceName(c.user);
    }
}

TEST(AdRewardContract, AnEarlierEarnedReportDoesNotPayForACancelledAd) {
    auto settings = quickNetwork();
    settings.user = sdk::ads::UserChoice::Close;
    AdWorld w(settings);
    w.startAds();
    AdConstants::sawRewarded = true;  // an earned report whose ad never closed
    w.ads->ShowAd(AdType::REWARDED);
    w.t.seconds(5.0);
    EXPECT_EQ(w.outcomes.cancel, 1);
    EXPECT_EQ(w.outcomes.reward, 0);
}

TEST(AdRewardContract, ASecondRewardedAdWithinThirtySecondsFallsBackToTheRewardedInterstitial) {
    AdWorld w;
    ShowLog shows;
    w.startAds();
    w.ads->ShowAd(AdType::REWARDED);
    w.t.seconds(7.0);
    w.ads->ShowAd(AdType::REWARDED);
    w.t.seconds(7.0);
    EXPECT_EQ(shows.order, "Rr");
    EXPECT_EQ(w.outcomes.reward, 2);
    EXPECT_EQ(w.logged("------ WATCHED REWARDED INTERSTITIAL AD ------"), 1);
}

// The game is held from the show to the told outcome, and the outcome reaches who waited on
// that ad: a request made by a screen that subscribed while it closed is served on its own.
TEST(AdRewardContract, AnAdsRewardPaysWhoWaitedOnItAndARequestMadeAsItClosesIsItsOwn) {
    AdWorld w;
    ShowLog shows;
    w.startAds();
    int first = 0, second = 0;
    // As the screens do: a handler leaves once its reward has come.
    AdController::gaveRewardMethod.add(&first, [&first] {
        ++first;
        AdController::gaveRewardMethod.remove(&first);
    });
    w.ads->ShowAd(AdType::REWARDED);
    engine::Time& time = w.t.world.time();
    EXPECT_TRUE(time.held());
    double gameTime = time.time();
    w.t.seconds(2.0);
    EXPECT_DOUBLE_EQ(time.time(), gameTime) << "the game's time stands still under the ad";
    for (int frame = 0; frame < 600 && (w.network.showing() || !w.ads->RewardedRequestPending()); ++frame) w.t.frames(1);
    ASSERT_FALSE(w.network.showing());
    ASSERT_TRUE(w.ads->RewardedRequestPending()) << "closed, the reward not decided yet";
    EXPECT_TRUE(time.held()) << "held until the outcome is told";
    AdController::gaveRewardMethod.add(&second, [&second] {  // a gift claimed now
        ++second;
        AdController::gaveRewardMethod.remove(&second);
    });
    w.ads->ShowAd(AdType::REWARDED);
    w.t.seconds(0.3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the first ad does not pay the later request";
    w.t.seconds(8.0);
    EXPECT_EQ(second, 1) << "the later request had an ad of its own";
    EXPECT_EQ(first, 1);
    EXPECT_EQ(shows.order, "Rr");
    EXPECT_FALSE(time.held());
    AdController::gaveRewardMethod.remove(&first);
    AdController::gaveRewardMethod.remove(&second);
}

TEST(AdLoadSchedule, ALowEndDeviceSpacesItsRequestsAndSkipsTheStaticAd) {
    struct Step {
        double at;  // s after the schedule starts
        bool interstitialAsked, canShowAds, staticAsked;
    };
    struct Case {
        bool lowEnd;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {false, {{1.9, false, false, false}, {2.1, true, true, false}, {5.9, true, true, false}, {6.1, true, true, true}}},
        {true, {{9.9, false, false, false}, {10.1, true, false, false}, {19.9, true, false, false}, {20.1, true, true, false},
                {40.0, true, true, false}}},
    };
    for (const auto& c : cases) {
        AdWorld w;
        AdConstants::isLowEndDevice = c.lowEnd;
        w.ads->OnInitializeAds();
        EXPECT_EQ(w.logged("------ REQUESTING REWARDED AD -------"), 1);
        double elapsed = 0.0;
        for (const auto& s : c.steps) {
            w.t.seconds(s.at - elapsed);
            elapsed = s.at;
            EXPECT_EQ(w.logged("------ REQUESTING INTERSITIAL AD -------") > 0, s.interstitialAsked) << c.lowEnd << " " << s.at;
            EXPECT_EQ(w.ads->canShowAds, s.canShowAds) << c.lowEnd << " " << s.at;
            EXPECT_EQ(w.logged("------ REQUESTING STATIC AD -------") > 0, s.staticAsked) << c.lowEnd << " " << s.at;
        }
    }
}

TEST(AdConnectivity, TheBeliefFollowsTheCheckAndANetworkThatComesBack) {
    auto settings = quickNetwork();
    settings.online = false;
    AdWorld w(settings);
    EXPECT_EQ(w.logged("------No Internet Available------"), 1);
    EXPECT_FALSE(AdConstants::GetInternetStatus());
    // The launch check believes in the network before it asks, so an offline launch still
    // allows the rating prompt.
    EXPECT_TRUE(AdConstants::shouldShowRateMenu.load());
    w.network.setOnline(true);
    EXPECT_TRUE(AdConstants::GetInternetStatus());
}

// The launch check runs on the network's worker, which has no current world: it writes the
// flags of the world whose controller started it, and reads that world's network.
TEST(AdConnectivity, TwoWorldsKeepTheirOwnBeliefThoughTheCheckRunsOnAWorker) {
    auto offline = quickNetwork();
    offline.online = false;
    AdWorld on;
    AdWorld off(offline);
    for (auto [w, online] : {std::pair{&on, true}, std::pair{&off, false}}) {
        engine::World::Scope scope(w->t.world);
        EXPECT_EQ(AdConstants::GetInternetStatus(), online);
        EXPECT_TRUE(AdConstants::isInternetAvaialble.load()) << "the check believes before it asks";
        EXPECT_EQ(w->logged(online ? "------Internet Available------" : "------No Internet Available------"), 1);
    }
}

TEST(AdConnectivity, ThePingCheckFollowsItsProbeOrTheSimulatedNetwork) {
    struct Case {
        const char* address;
        bool online;
        bool working;
    };
    // An address that cannot be pinged fails at once, without waiting on the machine's network.
    const Case cases[] = {{"", true, true}, {"", false, false}, {"not-an-address", true, false}};
    for (const auto& c : cases) {
        auto settings = quickNetwork();
        settings.pingAddress = c.address;
        AdWorld w(settings);
        w.network.setOnline(c.online);
        w.log.clear();
        w.ads->CheckPing();
        // The echo runs on a thread of its own, in real time: frames pass until it has answered.
        for (int i = 0; i < 2000000 && w.log.lines().empty(); ++i) w.t.frames(1);
        EXPECT_EQ(AdConstants::isInternetAvaialble.load(), c.working) << c.address << " " << c.online;
        EXPECT_EQ(w.logged(c.working ? "------Internet Available------" : "------No Internet Available------"), 1)
            << c.address << " " << c.online;
    }
}

TEST(AdConnectivity, OfflineAtSdkStartThePathSkipsTheSdkButOpensTheGates) {
    auto settings = quickNetwork();
    settings.online = false;
    AdWorld w(settings);
    int initialized = 0;
    w.ads->OnAdsInitialize.addListener([&] { ++initialized; });
    w.ads->InitializeAdsSdk();
    EXPECT_EQ(w.logged("------ ADS INITIALIZING FAILED -------"), 1);
    EXPECT_TRUE(w.ads->canShowAds);
    EXPECT_TRUE(w.ads->canShowBanner);
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(w.network.initializeCalled);
}

TEST(AdBanners, ReuseDestroyAndTheNativeBannerRequestedAnew) {
    AdWorld w;
    w.ads->ShowBannerAd(AdController::BannerAdTypes::BANNER);
    EXPECT_EQ(w.logged("------ REQUESTING BANNER AD -------"), 0);  // before OnInitializeAds
    w.startAds();
    w.ads->ShowBannerAd(AdController::BannerAdTypes::BANNER);
    w.t.seconds(1.0);
    ASSERT_TRUE(w.ads->banners().bannerView && w.ads->banners().bannerView->IsVisible());
    w.ads->HideBannerAd(AdController::BannerAdTypes::BANNER);
    EXPECT_FALSE(w.ads->banners().bannerView->IsVisible());
    w.ads->ShowBannerAd(AdController::BannerAdTypes::BANNER);
    EXPECT_TRUE(w.ads->banners().bannerView->IsVisible());
    EXPECT_EQ(w.logged("------ REQUESTING BANNER AD -------"), 1);
    EXPECT_EQ(w.logged("------ BANNER AD LOADED -------"), 2);  // loaded once, shown again once

    auto destroyed = w.ads->banners().bannerView;
    w.ads->DestroyBannerAd(AdController::BannerAdTypes::BANNER);
    EXPECT_FALSE(destroyed->IsVisible());
    EXPECT_FALSE(w.ads->IsBannerAdAvailable());
    w.ads->ShowBannerAd(AdController::BannerAdTypes::BANNER);
    EXPECT_EQ(w.logged("------ REQUESTING BANNER AD -------"), 2);

    w.ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE);
    w.ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE);  // still in flight: nothing
    EXPECT_EQ(w.logged("------ REQUESTING NATIVE BANNER AD -------"), 1);
    w.t.seconds(1.0);
    auto first = w.ads->banners().nativeBannerView;
    w.ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(w.logged("------ REQUESTING NATIVE BANNER AD -------"), 2);
    EXPECT_EQ(w.ads->banners().nativeBannerView->size().height, 250);
}

}  // namespace
