// The requests of every full-screen format and the handlers of their SDK callbacks.
#include "game/ads/ad_full_screen.h"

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
    // A pointer to member rather than a bool, so that one shared handler can clear the flag of
    // either format in whatever AdFullScreen object the controller holds at that moment.
    bool AdFullScreen::*inFlight;
    // The close handler calls resetTime, request and closed in that order. For kStatic that means
    // ResetStaticTime, RequestAndLoadStaticlAd, StaticAdClosed.
    void (AdController::*resetTime)();
    void (AdController::*request)();
    void (AdController::*loaded)();
    void (AdController::*loadFailed)();
    void (AdController::*showing)();
    void (AdController::*showFailed)();
    void (AdController::*closed)();
    // Names the field that owns the ad. wireInterstitial reads it to get a weak reference for the
    // paid event, because its own parameter is only a plain reference to the base type.
    std::shared_ptr<sdk::ads::InterstitialAd> AdFullScreen::*ad;
    const char* paidName;
    const char* logLoaded;
    const char* logLoadFailed;
    const char* logShowing;
    const char* logShowFailed;
    const char* logClosed;
    const char* logPaid;
};

// The initialisers are matched to the fields by position. The five handlers and the six log texts
// each share one type, so swapping two of them still compiles and just reports the wrong event.
const InterstitialUnit kStatic{
    &AdFullScreen::isStaticAdBeingRequested, &AdController::ResetStaticTime, &AdController::RequestAndLoadStaticlAd,
    &AdController::StaticAdLoaded, &AdController::StaticAdLoadFailed, &AdController::StaticAdShowing,
    &AdController::StaticAdShowingFailed, &AdController::StaticAdClosed, &AdFullScreen::staticAd, "STATIC",
    "------ STATIC AD LOADED -------", "(------  LOAD FAILED STATIC AD ------", "(------ SHOWING STATIC AD ------",
    "(------ SHOWING FAILED STATIC AD ------", "(------ CLOSED STATIC AD ------", "(------ PAID EVENT STATIC AD ------"};

const InterstitialUnit kInterstitial{
    &AdFullScreen::isInterstitialAdBeingRequested, &AdController::ResetInterstitialTime,
    &AdController::RequestAndLoadInterstitialAd, &AdController::VideoAdLoaded, &AdController::VideoAdLoadFailed,
    &AdController::VideoAdShowing, &AdController::VideoAdShowingFailed, &AdController::VideoAdClosed,
    &AdFullScreen::interstitialAd, "INTERSTITIAL",
    "(------ INTERSTITIAL AD LOADED ------", "(------ LOAD FAILED INTERSTITIAL AD ------",
    "(------ SHOWING INTERSTITIAL AD ------", "(------ SHOWING FAILED INTERSTITIAL AD ------",
    "(------ CLOSED INTERSTITIAL AD ------", "(------ PAID EVENT INTERSTITIAL AD ------"};

// Attaches the callbacks shared by both interstitial-format units. Call it after the new ad is
// stored in the field u.ad names and before LoadAd, so that no load result can arrive without a
// handler. The lambdas keep u by reference and run long after this function returns, so u must
// have static storage, as kStatic and kInterstitial do.
void wireInterstitial(AdController& controller, sdk::ads::FullScreenAd& ad, const InterstitialUnit& u) {
    ad.OnAdLoaded = controller.onMainOnce<>([&u](AdController& c) {
        engine::log::info(u.logLoaded);
        // The handlers reach the state through the controller passed to them and capture neither
        // an AdFullScreen nor the ad. The flag is cleared before the notification, so a listener
        // that requests again is not turned away by it.
        c.formats().*u.inFlight = false;
        (c.*u.loaded)();
    });
    ad.OnAdFailedToLoad = controller.onMainOnce<const AdError&>([&u](AdController& c, const AdError&) {
        engine::log::info(u.logLoadFailed);
        // A failed load must clear the flag too, otherwise the guard in
        // RequestAndLoadInterstitialAd would refuse every later request. No retry starts here; the
        // failure is only passed on.
        c.formats().*u.inFlight = false;
        (c.*u.loadFailed)();
    });
    ad.OnAdOpening = controller.onMainOnce<>([&u](AdController& c) {
        c.ReportAd(u.paidName);
        engine::log::info(u.logShowing);
        c.formats().*u.inFlight = false;
        (c.*u.showing)();
    });
    ad.OnAdFailedToShow = controller.onMainOnce<const AdError&>([&u](AdController& c, const AdError&) {
        engine::log::info(u.logShowFailed);
        c.formats().*u.inFlight = false;
        (c.*u.showFailed)();
    });
    ad.OnAdClosed = controller.onMainOnce<>([&u](AdController& c) {
        engine::log::info(u.logClosed);
        // Clearing the flag has to come before the request, which returns at once for the
        // interstitial while it is set. The next ad therefore starts loading as soon as this one
        // closes, and the closed notification goes out after that request was made or refused.
        c.formats().*u.inFlight = false;
        (c.*u.resetTime)();
        (c.*u.request)();
        (c.*u.closed)();
    });
    // Read while the ad is being wired, so a later change of the switch takes effect with the next
    // requested ad.
    if (controller.sendAdPaidEvents) {
        // Held weakly because the ad stores this callback: a shared pointer in the capture would
        // make the ad own itself and never be freed.
        std::weak_ptr<sdk::ads::InterstitialAd> paid = controller.formats().*u.ad;
        ad.OnPaidEvent = controller.onMainOnce<const AdValue&>([&u, paid](AdController& c, const AdValue& value) {
            c.PaidEvent(u.paidName, u.logPaid, AdController::InfoOf(paid), value);
        });
    }
}

}  // namespace

void AdFullScreen::RequestAndLoadStaticlAd() {
    // No in-flight guard: a request while one loads replaces it.
    if (ads_.ANDROID_Static.empty() || !AdConstants::GetInternetStatus() || !AdConstants::showStaticAd.load()) return;
    engine::log::info("------ REQUESTING STATIC AD -------");
    // The old ad is destroyed explicitly before its pointer is overwritten, whether or not it was
    // ever shown.
    if (staticAd) staticAd->Destroy();
    staticAd = std::make_shared<sdk::ads::InterstitialAd>(ads_.network(), ads_.ANDROID_Static);
    wireInterstitial(ads_, *staticAd, kStatic);
    isStaticAdBeingRequested = true;
    staticAd->LoadAd({});
}

// Returns silently when the unit id is empty, there is no internet, a load is already running or
// the format is switched off. In those cases no flag changes and no load-failed notification is
// sent, so a caller can't count on an answer to each request.
void AdFullScreen::RequestAndLoadInterstitialAd() {
    if (ads_.ANDROID_Interstitial.empty() || !AdConstants::GetInternetStatus() || isInterstitialAdBeingRequested ||
        !AdConstants::showInterstitialAd.load())
        return;
    engine::log::info("------ REQUESTING INTERSITIAL AD -------");
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = std::make_shared<sdk::ads::InterstitialAd>(ads_.network(), ads_.ANDROID_Interstitial);
    wireInterstitial(ads_, *interstitialAd, kInterstitial);
    // Raised before LoadAd, so the write that clears it in the loaded or failed handler comes
    // after this one.
    isInterstitialAdBeingRequested = true;
    interstitialAd->LoadAd({});
}

// Does nothing until a first request has made an ad. The pointer and the in-flight flag keep their
// values.
void AdFullScreen::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

// Follows the same guards as the interstitial request but wires its own handlers, since a rewarded
// ad also reports an earned reward and has to identify itself when its show ends.
void AdFullScreen::RequestAndLoadRewardedAd() {
    if (ads_.ANDROID_Rewarded.empty() || !AdConstants::GetInternetStatus() || isRewardedAdBeingRequested ||
        !AdConstants::showRewardedAd.load())
        return;
    engine::log::info("------ REQUESTING REWARDED AD -------");
    rewardedAd = std::make_shared<sdk::ads::RewardedAd>(ads_.network(), ads_.ANDROID_Rewarded);
    // Handlers capture the id by value, because rewardedAd may already point to the next ad when
    // they report. AdRewardFlow compares such ids with the ad on screen and ignores any that
    // differ.
    std::uint64_t id = rewardedAd->id();
    rewardedAd->OnAdLoaded = ads_.onMainOnce<>([](AdController& c) {
        engine::log::info("(------ REWARDED AD LOADED ------");
        c.formats().isRewardedAdBeingRequested = false;
        c.RewardedAdLoaded();
    });
    rewardedAd->OnAdFailedToLoad = ads_.onMainOnce<const AdError&>([](AdController& c, const AdError&) {
        engine::log::info("(------ LOAD FAILED REWARDED AD ------");
        c.formats().isRewardedAdBeingRequested = false;
        c.RewardedAdLoadFailed();
    });
    rewardedAd->OnAdOpening = ads_.onMainOnce<>([](AdController& c) {
        c.ReportAd("REWARDED");
        engine::log::info("(------ SHOWING REWARDED AD ------");
        c.formats().isRewardedAdBeingRequested = false;
        c.RewardedAdShowing();
    });
    // The flow that waits for the reward needs an outcome even if nothing was displayed, so the
    // failure is reported twice: once as a plain notification and once with the id. No new ad is
    // requested here.
    rewardedAd->OnAdFailedToShow = ads_.onMainOnce<const AdError&>([id](AdController& c, const AdError&) {
        engine::log::info("(------ SHOWING FAILED REWARDED AD ------");
        c.formats().isRewardedAdBeingRequested = false;
        c.RewardedAdShowingFailed();
        c.RewardedShowFailed(id);
    });
    rewardedAd->OnAdClosed = ads_.onMainOnce<>([id](AdController& c) {
        engine::log::info("(------ CLOSED REWARDED AD ------");
        c.formats().isRewardedAdBeingRequested = false;
        // Usually replaces rewardedAd with a fresh object, which is why the last call below passes
        // the captured id instead of reading it from the field.
        c.RequestAndLoadRewardedAd();
        c.ResetRewardedTime();
        c.RewardedClosed(id);
    });
    // Only passes on that the reward was earned; the amount in the Reward argument is not used.
    rewardedAd->OnUserEarnedReward = ads_.onMainOnce<const sdk::ads::Reward&>([id](AdController& c, const sdk::ads::Reward&) {
        engine::log::info("------ WATCHED REWARDED AD ------");
        c.RewardedEarned(id);
    });
    if (ads_.sendAdPaidEvents) {
        std::weak_ptr<sdk::ads::RewardedAd> paid = rewardedAd;
        rewardedAd->OnPaidEvent = ads_.onMainOnce<const AdValue&>([paid](AdController& c, const AdValue& value) {
            c.PaidEvent("REWARDED", "(------ PAID EVENT REWARDED AD ------", AdController::InfoOf(paid), value);
        });
    }
    isRewardedAdBeingRequested = true;
    rewardedAd->LoadAd({});
}

// Unlike the other formats, there is no ad object to wire before loading: the static LoadAd
// delivers one on completion, and its show handlers are attached then.
void AdFullScreen::RequestAndLoadRewardedInterstitialAd() {
    if (ads_.ANDROID_Rewarded_Interstitial.empty() || !AdConstants::GetInternetStatus() ||
        isRewardedInterstitialAdBeingRequested || !AdConstants::showRewardedInterstitialAd.load())
        return;
    engine::log::info("------ REQUESTING REWARDED INTERSTITIAL AD -------");
    // Raised before the load starts and cleared by both outcomes of the completion, so a failure
    // leaves the format free to be requested again.
    isRewardedInterstitialAdBeingRequested = true;
    using Ad = sdk::ads::RewardedInterstitialAd;
    // The completion arrives on the worker; the ad is handed to the main thread with it.
    auto done = ads_.onMainOnce<std::shared_ptr<Ad>, std::optional<AdError>>(
        [](AdController& c, std::shared_ptr<Ad> ad, std::optional<AdError> error) {
            // A missing ad counts as a failure even without an error. An ad stored by an earlier
            // load stays in place.
            if (error || !ad) {
                engine::log::info("(------ LOAD FAILED REWARDED INTERSTITIAL AD ------");
                c.formats().isRewardedInterstitialAdBeingRequested = false;
                c.RewardedInterstitialAdLoadFailed();
                return;
            }
            // Storing the pointer keeps the ad alive once the completion ends, and drops any ad
            // held before.
            c.formats().rewardedInterstitialAd = ad;
            engine::log::info("(------ REWARDED INTERSTITIAL AD LOADED ------");
            c.formats().isRewardedInterstitialAdBeingRequested = false;
            c.RewardedInterstitialAdLoaded();
            std::uint64_t id = ad->id();
            ad->OnAdOpening = c.onMainOnce<>([](AdController& c2) {
                c2.ReportAd("REWARDED_INTERSTITIAL");
                engine::log::info("(------ SHOWING REWARDED INTERSTITIAL AD ------");
                c2.formats().isRewardedInterstitialAdBeingRequested = false;
                c2.RewardedInterstitialAdShowing();
            });
            ad->OnAdFailedToShow = c.onMainOnce<const AdError&>([id](AdController& c2, const AdError&) {
                engine::log::info("(------ SHOWING FAILED REWARDED INTERSTITIAL AD ------");
                c2.formats().isRewardedInterstitialAdBeingRequested = false;
                c2.RewardedInterstitialAdShowingFailed();
                // Released only if the field still holds the ad that failed. If ad 7 fails after
                // ad 8 was stored, the ids differ and 8 stays available.
                if (c2.formats().rewardedInterstitialAd && c2.formats().rewardedInterstitialAd->id() == id) c2.formats().rewardedInterstitialAd.reset();
                c2.RewardedShowFailed(id);
            });
            ad->OnAdClosed = c.onMainOnce<>([id](AdController& c2) {
                engine::log::info("(------ CLOSED REWARDED INTERSTITIAL AD ------");
                c2.RewardedClosed(id);
                c2.ResetRewardedInterstitialTime();
                c2.RequestAndLoadRewardedInterstitialAd();
                // The id check matters because a new request has just been made: should its ad
                // already be in the field, it must survive the release of the closed one.
                if (c2.formats().rewardedInterstitialAd && c2.formats().rewardedInterstitialAd->id() == id) c2.formats().rewardedInterstitialAd.reset();
            });
            if (c.sendAdPaidEvents) {
                std::weak_ptr<Ad> paid = ad;
                ad->OnPaidEvent = c.onMainOnce<const AdValue&>([paid](AdController& c2, const AdValue& value) {
                    c2.PaidEvent("REWARDED_INTERSTITIAL", "(------ PAID EVENT REWARDED INTERSTITIAL AD ------",
                                 AdController::InfoOf(paid), value);
                });
            }
        });
    // The SDK passes the error by reference, while done is declared with value types, so the main
    // thread works on its own copy and not on data of the worker's call.
    Ad::LoadAd(ads_.network(), ads_.ANDROID_Rewarded_Interstitial, {},
               [done](std::shared_ptr<Ad> ad, const std::optional<AdError>& error) { done(std::move(ad), error); });
}

// The pointer test must come first, as there is no ad before the first successful request. A
// loaded ad can still be unavailable while its time gate is closed.
bool AdFullScreen::IsStaticAdAvailable() const {
    return staticAd && staticAd->IsLoaded() && AdConstants::showStaticAd.load() && ads_.Due(currentTime_Static);
}

bool AdFullScreen::IsInterstitialAdAvailable() const {
    return interstitialAd && interstitialAd->IsLoaded() && AdConstants::showInterstitialAd.load() &&
           ads_.Due(currentTime_Interstitial);
}

// Covers the rewarded format alone; RewardedInterstitialPart answers for the other one, with a
// separate switch and a separate time gate.
bool AdFullScreen::RewardedPart() const {
    return rewardedAd && rewardedAd->IsLoaded() && AdConstants::showRewardedAd.load() && ads_.Due(currentTime_Rewarded);
}

bool AdFullScreen::RewardedInterstitialPart() const {
    // Held while loaded and unshown; a shown one stays alive only to deliver its close.
    return rewardedInterstitialAd && rewardedInterstitialAd->IsLoaded() && AdConstants::showRewardedInterstitialAd.load() &&
           ads_.Due(currentTime_RewardedInterstitial);
}
