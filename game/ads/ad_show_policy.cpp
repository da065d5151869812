// When a full-screen ad may show, what stands in when it may not, and the reward contract:
// every rewarded request ends in exactly one of reward, cancel or no ad.
#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ad_callbacks.h"
#include "game/ads/ad_controller.h"
#include "game/services/cross_promotion.h"

bool AdController::IsStaticAdAvailable() const {
    return staticAd && staticAd->IsLoaded() && AdConstants::showStaticAd.load() && Due(currentTime_Static);
}

bool AdController::IsInterstitialAdAvailable() const {
    return interstitialAd && interstitialAd->IsLoaded() && AdConstants::showInterstitialAd.load() &&
           Due(currentTime_Interstitial);
}

bool AdController::RewardedPart() const {
    return rewardedAd && rewardedAd->IsLoaded() && AdConstants::showRewardedAd.load() && Due(currentTime_Rewarded);
}

bool AdController::RewardedInterstitialPart() const {
    // Held while loaded and unshown; a shown one stays alive only to deliver its close.
    return rewardedInterstitialAd && rewardedInterstitialAd->IsLoaded() && AdConstants::showRewardedInterstitialAd.load() &&
           Due(currentTime_RewardedInterstitial);
}

bool AdController::IsRewardedAdAvailable() const { return RewardedPart() || RewardedInterstitialPart(); }

bool AdController::IsRewardedInterstitialAdAvailable() const { return RewardedInterstitialPart() || RewardedPart(); }

void AdController::ShowAd(AdType type) {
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
    HoldTheGame();
}

void AdController::ShowStaticAd(bool) {
    cur_AdType = AdType::STATIC;
    if (IsStaticAdAvailable()) {
        isStaticAdBeingRequested = false;
        staticAd->Show();
        return;
    }
    engine::log::info("------ STATIC AD IS NOT READY YET -------");
    ShowCrossPromo(false);
    if (!staticAd || !staticAd->IsLoaded()) RequestAndLoadStaticlAd();
}

void AdController::ShowInterstitialAd(bool) {
    cur_AdType = AdType::INTERSTITIAL;
    if (IsInterstitialAdAvailable()) {
        isInterstitialAdBeingRequested = false;
        interstitialAd->Show();
        return;
    }
    ShowStaticAd(false);
    if (!interstitialAd || !interstitialAd->IsLoaded()) RequestAndLoadInterstitialAd();
    engine::log::info("------ INTERSTITIAL AD IS NOT READY YET -------");
}

void AdController::StartRewardedShow(std::uint64_t ad) {
    // A reward earned by an earlier ad must not pay for this one.
    AdConstants::sawRewarded.store(false);
    rewardFlow_ = RewardFlow::Showing;
    showingRewarded_ = ad;
    waitersNoted_ = false;  // noted at the end of this frame, once the caller has subscribed
    // The show answers the requests that were waiting for a no-ad outcome too.
    if (noRewardPending_) StopCoroutine(noRewardRoutine_);
    noRewardPending_ = false;
}

void AdController::NoteWhoWaits() {
    rewardees_ = gaveRewardMethod.keys();
    cancellees_ = cancelRewardedAdMethod.keys();
    waitersNoted_ = true;
}

bool AdController::QueueBehindDecision(AdType type) {
    if (rewardFlow_ == RewardFlow::Idle || !waitersNoted_) return false;
    engine::log::info("------ A REWARDED AD IS ON SCREEN: ITS OUTCOME COMES FIRST -------");
    queuedRequest_ = type;
    return true;
}

void AdController::ShowRewardedAd() {
    if (QueueBehindDecision(AdType::REWARDED)) return;
    if (rewardFlow_ != RewardFlow::Idle) {
        engine::log::info("------ A REWARDED AD IS ALREADY ON SCREEN -------");
        return;  // its outcome answers this request too
    }
    if (RewardedPart()) {
        isRewardedAdBeingRequested = false;
        StartRewardedShow(rewardedAd->id());
        rewardedAd->Show();
        return;
    }
    if (RewardedInterstitialPart()) {
        isRewardedInterstitialAdBeingRequested = false;
        ShowRewardedInterstitialAd();
        return;
    }
    showNoRewardedAdDialog();
    if (!IsRewardedAdAvailable()) RequestAndLoadRewardedAd();
}

void AdController::ShowRewardedInterstitialAd() {
    if (QueueBehindDecision(AdType::REWARDED_INTERSTITIAL)) return;
    if (rewardFlow_ != RewardFlow::Idle) {
        engine::log::info("------ A REWARDED AD IS ALREADY ON SCREEN -------");
        return;
    }
    if (RewardedInterstitialPart()) {
        isRewardedInterstitialAdBeingRequested = false;
        auto ad = rewardedInterstitialAd;
        StartRewardedShow(ad->id());
        ad->Show(onMain<const sdk::ads::Reward&>([ptr = ad->id()](AdController& c, const sdk::ads::Reward&) {
            engine::log::info("------ WATCHED REWARDED INTERSTITIAL AD ------");
            c.RewardedEarned(ptr);
        }));
        return;
    }
    if (RewardedPart()) {
        isRewardedAdBeingRequested = false;
        StartRewardedShow(rewardedAd->id());
        rewardedAd->Show();
        return;
    }
    showNoRewardedAdDialog();
    if (!rewardedInterstitialAd) RequestAndLoadRewardedInterstitialAd();
}

// Duplicate or late callbacks of an ad that is not the one on screen change nothing.
void AdController::RewardedEarned(std::uint64_t ad) {
    if (rewardFlow_ != RewardFlow::Idle && ad == showingRewarded_) AdConstants::sawRewarded.store(true);
}

void AdController::RewardedClosed(std::uint64_t ad) {
    if (rewardFlow_ != RewardFlow::Showing || ad != showingRewarded_) return;
    rewardFlow_ = RewardFlow::Deciding;
    if (!waitersNoted_) NoteWhoWaits();
    StartCoroutine(RewardDecision());
}

void AdController::RewardedShowFailed(std::uint64_t ad) {
    if (rewardFlow_ != RewardFlow::Showing || ad != showingRewarded_) return;
    // The caller still waits for an outcome: the ad that could not show is a missing ad.
    rewardFlow_ = RewardFlow::Idle;
    showingRewarded_ = 0;
    queuedRequest_.reset();  // the no-ad outcome answers every request
    HoldTheGame();
    showNoRewardedAdDialog();
}

engine::Routine AdController::RewardDecision() {
    co_await engine::WaitForSecondsRealtime(delayForGaveReward);
    bool earned = AdConstants::sawRewarded.exchange(false);
    rewardFlow_ = RewardFlow::Idle;
    showingRewarded_ = 0;
    HoldTheGame();  // released first: a handler may set the game's time going again
    auto rewardees = std::exchange(rewardees_, {});
    auto cancellees = std::exchange(cancellees_, {});
    // A request made meanwhile by whoever already waits on this ad joins it; one from a
    // screen that subscribed since (a gift claimed in the last quarter second) is its own.
    auto queued = std::exchange(queuedRequest_, std::nullopt);
    bool newcomer = false;
    for (const auto& key : gaveRewardMethod.keys())
        newcomer = newcomer || std::find(rewardees.begin(), rewardees.end(), key) == rewardees.end();
    if (earned) gaveRewardMethod.raiseFor(rewardees);
    else cancelRewardedAdMethod.raiseFor(cancellees);
    if (queued && newcomer) ShowAd(*queued);
}

void AdController::showNoRewardedAdDialog() {
    if (noRewardPending_) StopCoroutine(noRewardRoutine_);
    noRewardPending_ = true;
    noRewardRoutine_ = StartCoroutine(NoRewardAfterDelay());
}

engine::Routine AdController::NoRewardAfterDelay() {
    co_await engine::WaitForSecondsRealtime(delayForNoReward);
    noRewardPending_ = false;
    NoRewardedAdAvailable();
}

void AdController::NoRewardedAdAvailable() {
    // A promotion that cannot open must not swallow the outcome.
    if (CanShowCrossPromotions() && ShowCrossPromo(true)) return;
    ReportAd("NO_REWARD");
    engine::log::info("------ NO REWARDED AD AVAILABLE -------");
    NoReward();
}

bool AdController::CanShowCrossPromotions() const {
    return showCrossPromotions && crossPromoManager && AdConstants::GetInternetStatus();
}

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
    if (rewarded) GaveReward();
    else if (cur_AdType == AdType::STATIC) StaticAdClosed();
    else if (cur_AdType == AdType::INTERSTITIAL) VideoAdClosed();
}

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
            ShowAd(staticAdCount % 2 == 1 ? AdType::STATIC : AdType::INTERSTITIAL);
            ++staticAdCount;
            break;
        case S::OnRewarded: ShowAd(AdType::REWARDED); break;
        case S::OnRewardedInterstitial: ShowAd(AdType::REWARDED_INTERSTITIAL); break;
        case S::OnMoreGames:
        case S::Default: break;
    }
}

void AdController::PromptRateMenu(bool ratePopUp) {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    if (nativeBannerView) DestroyBannerAd(BannerAdTypes::NATIVE);
    if (reviewDialogMethod.hasListeners()) reviewDialogMethod.raise();
    else if (ratePopUp) world().time().setTimeScale(0.0f);
}
