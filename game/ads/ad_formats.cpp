// The requests of every full-screen format and the handlers of their SDK callbacks.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_callbacks.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ad_controller.h"

namespace {

using sdk::ads::AdError;
using sdk::ads::AdValue;

// The two interstitial-format units differ only in these.
struct InterstitialUnit {
    bool AdController::*inFlight;
    void (AdController::*resetTime)();
    void (AdController::*request)();
    void (AdController::*loaded)();
    void (AdController::*loadFailed)();
    void (AdController::*showing)();
    void (AdController::*showFailed)();
    void (AdController::*closed)();
    std::shared_ptr<sdk::ads::InterstitialAd> AdController::*ad;
    const char* paidName;
    const char* logLoaded;
    const char* logLoadFailed;
    const char* logShowing;
    const char* logShowFailed;
    const char* logClosed;
    const char* logPaid;
};

const InterstitialUnit kStatic{
    &AdController::isStaticAdBeingRequested, &AdController::ResetStaticTime, &AdController::RequestAndLoadStaticlAd,
    &AdController::StaticAdLoaded, &AdController::StaticAdLoadFailed, &AdController::StaticAdShowing,
    &AdController::StaticAdShowingFailed, &AdController::StaticAdClosed, &AdController::staticAd, "STATIC",
    "------ STATIC AD LOADED -------", "(------  LOAD FAILED STATIC AD ------", "(------ SHOWING STATIC AD ------",
    "(------ SHOWING FAILED STATIC AD ------", "(------ CLOSED STATIC AD ------", "(------ PAID EVENT STATIC AD ------"};

const InterstitialUnit kInterstitial{
    &AdController::isInterstitialAdBeingRequested, &AdController::ResetInterstitialTime,
    &AdController::RequestAndLoadInterstitialAd, &AdController::VideoAdLoaded, &AdController::VideoAdLoadFailed,
    &AdController::VideoAdShowing, &AdController::VideoAdShowingFailed, &AdController::VideoAdClosed,
    &AdController::interstitialAd, "INTERSTITIAL",
    "(------ INTERSTITIAL AD LOADED ------", "(------ LOAD FAILED INTERSTITIAL AD ------",
    "(------ SHOWING INTERSTITIAL AD ------", "(------ SHOWING FAILED INTERSTITIAL AD ------",
    "(------ CLOSED INTERSTITIAL AD ------", "(------ PAID EVENT INTERSTITIAL AD ------"};

void wireInterstitial(AdController& controller, sdk::ads::FullScreenAd& ad, const InterstitialUnit& u) {
    ad.OnAdLoaded = controller.onMainOnce<>([&u](AdController& c) {
        engine::log::info(u.logLoaded);
        c.*u.inFlight = false;
        (c.*u.loaded)();
    });
    ad.OnAdFailedToLoad = controller.onMainOnce<const AdError&>([&u](AdController& c, const AdError&) {
        engine::log::info(u.logLoadFailed);
        c.*u.inFlight = false;
        (c.*u.loadFailed)();
    });
    ad.OnAdOpening = controller.onMainOnce<>([&u](AdController& c) {
        c.ReportAd(u.paidName);
        engine::log::info(u.logShowing);
        c.*u.inFlight = false;
        (c.*u.showing)();
    });
    ad.OnAdFailedToShow = controller.onMainOnce<const AdError&>([&u](AdController& c, const AdError&) {
        engine::log::info(u.logShowFailed);
        c.*u.inFlight = false;
        (c.*u.showFailed)();
    });
    ad.OnAdClosed = controller.onMainOnce<>([&u](AdController& c) {
        engine::log::info(u.logClosed);
        c.*u.inFlight = false;
        (c.*u.resetTime)();
        (c.*u.request)();
        (c.*u.closed)();
    });
    if (controller.sendAdPaidEvents) {
        std::weak_ptr<sdk::ads::InterstitialAd> paid = controller.*u.ad;
        ad.OnPaidEvent = controller.onMainOnce<const AdValue&>([&u, paid](AdController& c, const AdValue& value) {
            c.PaidEvent(u.paidName, u.logPaid, AdController::InfoOf(paid), value);
        });
    }
}

}  // namespace

void AdController::RequestAndLoadStaticlAd() {
    // No in-flight guard: a request while one loads replaces it.
    if (ANDROID_Static.empty() || !AdConstants::GetInternetStatus() || !AdConstants::showStaticAd.load()) return;
    engine::log::info("------ REQUESTING STATIC AD -------");
    if (staticAd) staticAd->Destroy();
    staticAd = std::make_shared<sdk::ads::InterstitialAd>(network(), ANDROID_Static);
    wireInterstitial(*this, *staticAd, kStatic);
    isStaticAdBeingRequested = true;
    staticAd->LoadAd({});
}

void AdController::RequestAndLoadInterstitialAd() {
    if (ANDROID_Interstitial.empty() || !AdConstants::GetInternetStatus() || isInterstitialAdBeingRequested ||
        !AdConstants::showInterstitialAd.load())
        return;
    engine::log::info("------ REQUESTING INTERSITIAL AD -------");
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = std::make_shared<sdk::ads::InterstitialAd>(network(), ANDROID_Interstitial);
    wireInterstitial(*this, *interstitialAd, kInterstitial);
    isInterstitialAdBeingRequested = true;
    interstitialAd->LoadAd({});
}

void AdController::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

void AdController::RequestAndLoadRewardedAd() {
    if (ANDROID_Rewarded.empty() || !AdConstants::GetInternetStatus() || isRewardedAdBeingRequested ||
        !AdConstants::showRewardedAd.load())
        return;
    engine::log::info("------ REQUESTING REWARDED AD -------");
    rewardedAd = std::make_shared<sdk::ads::RewardedAd>(network(), ANDROID_Rewarded);
    std::uint64_t id = rewardedAd->id();
    rewardedAd->OnAdLoaded = onMainOnce<>([](AdController& c) {
        engine::log::info("(------ REWARDED AD LOADED ------");
        c.isRewardedAdBeingRequested = false;
        c.RewardedAdLoaded();
    });
    rewardedAd->OnAdFailedToLoad = onMainOnce<const AdError&>([](AdController& c, const AdError&) {
        engine::log::info("(------ LOAD FAILED REWARDED AD ------");
        c.isRewardedAdBeingRequested = false;
        c.RewardedAdLoadFailed();
    });
    rewardedAd->OnAdOpening = onMainOnce<>([](AdController& c) {
        c.ReportAd("REWARDED");
        engine::log::info("(------ SHOWING REWARDED AD ------");
        c.isRewardedAdBeingRequested = false;
        c.RewardedAdShowing();
    });
    rewardedAd->OnAdFailedToShow = onMainOnce<const AdError&>([id](AdController& c, const AdError&) {
        engine::log::info("(------ SHOWING FAILED REWARDED AD ------");
        c.isRewardedAdBeingRequested = false;
        c.RewardedAdShowingFailed();
        c.RewardedShowFailed(id);
    });
    rewardedAd->OnAdClosed = onMainOnce<>([id](AdController& c) {
        engine::log::info("(------ CLOSED REWARDED AD ------");
        c.isRewardedAdBeingRequested = false;
        c.RequestAndLoadRewardedAd();
        c.ResetRewardedTime();
        c.RewardedClosed(id);
    });
    rewardedAd->OnUserEarnedReward = onMainOnce<const sdk::ads::Reward&>([id](AdController& c, const sdk::ads::Reward&) {
        engine::log::info("------ WATCHED REWARDED AD ------");
        c.RewardedEarned(id);
    });
    if (sendAdPaidEvents) {
        std::weak_ptr<sdk::ads::RewardedAd> paid = rewardedAd;
        rewardedAd->OnPaidEvent = onMainOnce<const AdValue&>([paid](AdController& c, const AdValue& value) {
            c.PaidEvent("REWARDED", "(------ PAID EVENT REWARDED AD ------", InfoOf(paid), value);
        });
    }
    isRewardedAdBeingRequested = true;
    rewardedAd->LoadAd({});
}

void AdController::RequestAndLoadRewardedInterstitialAd() {
    if (ANDROID_Rewarded_Interstitial.empty() || !AdConstants::GetInternetStatus() ||
        isRewardedInterstitialAdBeingRequested || !AdConstants::showRewardedInterstitialAd.load())
        return;
    engine::log::info("------ REQUESTING REWARDED INTERSTITIAL AD -------");
    isRewardedInterstitialAdBeingRequested = true;
    using Ad = sdk::ads::RewardedInterstitialAd;
    // The completion arrives on the worker; the ad is handed to the main thread with it.
    auto done = onMainOnce<std::shared_ptr<Ad>, std::optional<AdError>>(
        [](AdController& c, std::shared_ptr<Ad> ad, std::optional<AdError> error) {
            if (error || !ad) {
                engine::log::info("(------ LOAD FAILED REWARDED INTERSTITIAL AD ------");
                c.isRewardedInterstitialAdBeingRequested = false;
                c.RewardedInterstitialAdLoadFailed();
                return;
            }
            c.rewardedInterstitialAd = ad;
            engine::log::info("(------ REWARDED INTERSTITIAL AD LOADED ------");
            c.isRewardedInterstitialAdBeingRequested = false;
            c.RewardedInterstitialAdLoaded();
            std::uint64_t id = ad->id();
            ad->OnAdOpening = c.onMainOnce<>([](AdController& c2) {
                c2.ReportAd("REWARDED_INTERSTITIAL");
                engine::log::info("(------ SHOWING REWARDED INTERSTITIAL AD ------");
                c2.isRewardedInterstitialAdBeingRequested = false;
                c2.RewardedInterstitialAdShowing();
            });
            ad->OnAdFailedToShow = c.onMainOnce<const AdError&>([id](AdController& c2, const AdError&) {
                engine::log::info("(------ SHOWING FAILED REWARDED INTERSTITIAL AD ------");
                c2.isRewardedInterstitialAdBeingRequested = false;
                c2.RewardedInterstitialAdShowingFailed();
                if (c2.rewardedInterstitialAd && c2.rewardedInterstitialAd->id() == id) c2.rewardedInterstitialAd.reset();
                c2.RewardedShowFailed(id);
            });
            ad->OnAdClosed = c.onMainOnce<>([id](AdController& c2) {
                engine::log::info("(------ CLOSED REWARDED INTERSTITIAL AD ------");
                c2.RewardedClosed(id);
                c2.ResetRewardedInterstitialTime();
                c2.RequestAndLoadRewardedInterstitialAd();
                if (c2.rewardedInterstitialAd && c2.rewardedInterstitialAd->id() == id) c2.rewardedInterstitialAd.reset();
            });
            if (c.sendAdPaidEvents) {
                std::weak_ptr<Ad> paid = ad;
                ad->OnPaidEvent = c.onMainOnce<const AdValue&>([paid](AdController& c2, const AdValue& value) {
                    c2.PaidEvent("REWARDED_INTERSTITIAL", "(------ PAID EVENT REWARDED INTERSTITIAL AD ------",
                                 InfoOf(paid), value);
                });
            }
        });
    Ad::LoadAd(network(), ANDROID_Rewarded_Interstitial, {},
               [done](std::shared_ptr<Ad> ad, const std::optional<AdError>& error) { done(std::move(ad), error); });
}

void AdController::LoadAd(AdType type) {
    switch (type) {
        case AdType::STATIC: RequestAndLoadStaticlAd(); break;
        case AdType::INTERSTITIAL: RequestAndLoadInterstitialAd(); break;
        case AdType::REWARDED: RequestAndLoadRewardedAd(); break;
        case AdType::REWARDED_INTERSTITIAL: RequestAndLoadRewardedInterstitialAd(); break;
        case AdType::OPEN_AD: break;
    }
}
