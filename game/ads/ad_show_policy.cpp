// When a full-screen ad may show and what stands in when it may not: the controller's show
// policy over its full-screen and reward-flow parts.
#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ad_callbacks.h"
#include "game/ads/ad_controller.h"
#include "game/ads/ad_full_screen.h"
#include "game/ads/ad_banners.h"
#include "game/ads/ad_reward_flow.h"
#include "game/services/cross_promotion.h"

// Both this and the interstitial query ask the full-screen part each time; nothing is cached here.
bool AdController::IsStaticAdAvailable() const { return formats().IsStaticAdAvailable(); }

bool AdController::IsInterstitialAdAvailable() const { return formats().IsInterstitialAdAvailable(); }

// Either rewarded format can answer either rewarded request, so this and the rewarded interstitial
// query accept the same two parts and differ only in which they try first. The show methods below
// fall back in the same way.
bool AdController::IsRewardedAdAvailable() const { return formats().RewardedPart() || formats().RewardedInterstitialPart(); }

bool AdController::IsRewardedInterstitialAdAvailable() const {
    return formats().RewardedInterstitialPart() || formats().RewardedPart();
}

void AdController::ShowAd(AdType type) {
    // The connection is only asked for when ads are allowed at all.
    bool ready = canShowAds && AdConstants::GetInternetStatus();
    switch (type) {
        case AdType::STATIC:
            if (ready && AdConstants::showStaticAd.load()) ShowStaticAd(false);
            else ShowCrossPromo(false);
            break;
        case AdType::INTERSTITIAL:
            if (ready) ShowInterstitialAd(false);
            else ShowCrossPromo(false);
            break;
        case AdType::REWARDED:
            if (ready) ShowRewardedAd();
            else showNoRewardedAdDialog();
            break;
        case AdType::REWARDED_INTERSTITIAL:
            if (ready && AdConstants::showRewardedInterstitialAd.load()) ShowRewardedInterstitialAd();
            else showNoRewardedAdDialog();
            break;
        case AdType::OPEN_AD: break;
    }
    // Reached for every type, OPEN_AD included, and also when no ad opened.
    HoldTheGame();
}

// Shows a loaded static ad, or a cross promotion in its place. cur_AdType is set before either
// opens because PromotionClosed reads it to choose which close to report. When ShowInterstitialAd
// falls back to here the type becomes STATIC, so a promotion opened that way ends in
// StaticAdClosed, not VideoAdClosed.
void AdController::ShowStaticAd(bool) {
    cur_AdType = AdType::STATIC;
    AdFullScreen& f = formats();
    if (f.IsStaticAdAvailable()) {
        f.isStaticAdBeingRequested = false;
        f.staticAd->Show();
        return;
    }
    engine::log::info("------ STATIC AD IS NOT READY YET -------");
    ShowCrossPromo(false);
    // The promotion answers this request; the load is for a later one. An ad that is loaded but
    // was refused for another reason is not requested again.
    if (!f.staticAd || !f.staticAd->IsLoaded()) f.RequestAndLoadStaticlAd();
}

void AdController::ShowInterstitialAd(bool) {
    cur_AdType = AdType::INTERSTITIAL;
    AdFullScreen& f = formats();
    if (f.IsInterstitialAdAvailable()) {
        f.isInterstitialAdBeingRequested = false;
        f.interstitialAd->Show();
        return;
    }
    // The chain is interstitial, then static, then cross promotion, each tried only when the one
    // before is not available.
    ShowStaticAd(false);
    if (!f.interstitialAd || !f.interstitialAd->IsLoaded()) f.RequestAndLoadInterstitialAd();
    engine::log::info("------ INTERSTITIAL AD IS NOT READY YET -------");
}

// The checks run in a fixed order: a request made while an outcome is being decided is queued, one
// made while an ad is on screen shares that ad's outcome, and only then may a new ad start.
// Starting one earlier would replace the ad the flow is tracking.
void AdController::ShowRewardedAd() {
    AdRewardFlow& flow = rewardFlow();
    AdFullScreen& f = formats();
    if (flow.QueueBehindDecision(AdType::REWARDED)) return;
    if (flow.Busy()) {
        engine::log::info("------ A REWARDED AD IS ALREADY ON SCREEN -------");
        return;  // its outcome answers this request too
    }
    if (f.RewardedPart()) {
        f.isRewardedAdBeingRequested = false;
        // The flow learns the id before Show, so a callback raised during Show already finds its
        // ad on record.
        flow.StartShow(f.rewardedAd->id());
        f.rewardedAd->Show();
        return;
    }
    if (f.RewardedInterstitialPart()) {
        f.isRewardedInterstitialAdBeingRequested = false;
        ShowRewardedInterstitialAd();
        return;
    }
    showNoRewardedAdDialog();
    if (!IsRewardedAdAvailable()) f.RequestAndLoadRewardedAd();
}

void AdController::ShowRewardedInterstitialAd() {
    AdRewardFlow& flow = rewardFlow();
    AdFullScreen& f = formats();
    if (flow.QueueBehindDecision(AdType::REWARDED_INTERSTITIAL)) return;
    if (flow.Busy()) {
        engine::log::info("------ A REWARDED AD IS ALREADY ON SCREEN -------");
        return;
    }
    // The mirror image of ShowRewardedAd: the rewarded interstitial is tried first, then the plain
    // rewarded ad.
    if (f.RewardedInterstitialPart()) {
        f.isRewardedInterstitialAdBeingRequested = false;
        auto ad = f.rewardedInterstitialAd;
        flow.StartShow(ad->id());
        // The callback carries the ad's id, not the ad, so the flow can tell a late reward of an
        // earlier ad from one for the ad now showing.
        ad->Show(onMain<const sdk::ads::Reward&>([ptr = ad->id()](AdController& c, const sdk::ads::Reward&) {
            engine::log::info("------ WATCHED REWARDED INTERSTITIAL AD ------");
            c.RewardedEarned(ptr);
        }));
        return;
    }
    if (f.RewardedPart()) {
        f.isRewardedAdBeingRequested = false;
        flow.StartShow(f.rewardedAd->id());
        f.rewardedAd->Show();
        return;
    }
    showNoRewardedAdDialog();
    if (!f.rewardedInterstitialAd) f.RequestAndLoadRewardedInterstitialAd();
}

// Opens no dialog itself; it hands the request to the flow, which announces the no-ad outcome
// after the delay.
void AdController::showNoRewardedAdDialog() { rewardFlow().NoAdAfterDelay(); }

// When a rewarded promotion opens, the outcome is left to its close, where PromotionClosed(true)
// gives the reward. Otherwise the request ends here with NoReward.
void AdController::NoRewardedAdAvailable() {
    // A promotion that cannot open must not swallow the outcome.
    if (CanShowCrossPromotions() && ShowCrossPromo(true)) return;
    ReportAd("NO_REWARD");
    engine::log::info("------ NO REWARDED AD AVAILABLE -------");
    NoReward();
}

// The manager is part of the test, so ShowCrossPromo can dereference it once this has passed.
bool AdController::CanShowCrossPromotions() const {
    return showCrossPromotions && crossPromoManager && AdConstants::GetInternetStatus();
}

// Returns true only when this call opened a dialog. CPObbject is looked at before and after the
// manager's call, so a dialog that was already open does not count as this request's.
bool AdController::ShowCrossPromo(bool isRewarded) {
    if (!CanShowCrossPromotions()) return false;
    CrossPromoManager& manager = *crossPromoManager;
    // With no cards, or a dialog already open, the manager opens nothing.
    if (manager.CPObbject) return false;
    manager.ShowCrossPromo(isRewarded);
    return static_cast<bool>(manager.CPObbject);
}

// The house ad's close stands for the close of the ad it replaced.
void AdController::PromotionClosed(bool rewarded) {
    // A rewarded promotion pays out whatever cur_AdType holds; for the others, types besides
    // STATIC and INTERSTITIAL report no close.
    if (rewarded) GaveReward();
    else if (cur_AdType == AdType::STATIC) StaticAdClosed();
    else if (cur_AdType == AdType::INTERSTITIAL) VideoAdClosed();
}

// Turns the game state now set in AdConstants into an ad request. Set the state first, then call
// this.
void AdController::ChangeState() {
    using S = AdConstants::States;
    switch (AdConstants::currentState.load()) {
        case S::OnGameOver: ShowAd(AdType::INTERSTITIAL); break;
        case S::OnBecomeActive:
            if (showAdsOnBecomeActive) ShowAd(AdType::STATIC);
            break;
        case S::OnPlaying:
        case S::OnMainMenu:
        case S::OnHalfSummaryMenu: ShowAd(AdType::STATIC); break;
        case S::OnPause:
            // Pauses alternate by the count's parity: a count of 4 asks for an interstitial, the
            // next pause at 5 for a static ad. The count rises whether or not an ad opened.
            ShowAd(staticAdCount % 2 == 1 ? AdType::STATIC : AdType::INTERSTITIAL);
            ++staticAdCount;
            break;
        case S::OnRewarded: ShowAd(AdType::REWARDED); break;
        case S::OnRewardedInterstitial: ShowAd(AdType::REWARDED_INTERSTITIAL); break;
        case S::OnMoreGames:
        case S::Default: break;
    }
}

// The native banner goes first, whichever prompt follows. Listeners of reviewDialogMethod take
// over the prompt entirely; only without them does ratePopUp freeze game time, and this method
// does not start it again.
void AdController::PromptRateMenu(bool ratePopUp) {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    if (banners().nativeBannerView) DestroyBannerAd(BannerAdTypes::NATIVE);
    if (reviewDialogMethod.hasListeners()) reviewDialogMethod.raise();
    else if (ratePopUp) world().time().setTimeScale(0.0f);
}
