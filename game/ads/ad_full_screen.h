#pragma once
// The full-screen part of the ad controller: the static, interstitial, rewarded and rewarded
// interstitial ad objects, their requests, the handlers of their callbacks and the time gate
// of each (a format shows again only `showAdDelay` seconds after its last close).
#include <memory>

#include "game/ads/ad_controller.h"
#include "sdk/ads/mobile_ads.h"

class AdFullScreen {
public:
    explicit AdFullScreen(AdController& ads) : ads_(ads) {}
    AdFullScreen(const AdFullScreen&) = delete;
    AdFullScreen& operator=(const AdFullScreen&) = delete;

    void RequestAndLoadStaticlAd();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void DestroyInterstitialAd();

    // Loaded, switched on and past its gate.
    bool IsStaticAdAvailable() const;
    bool IsInterstitialAdAvailable() const;
    bool RewardedPart() const;
    bool RewardedInterstitialPart() const;

    std::shared_ptr<sdk::ads::InterstitialAd> interstitialAd, staticAd;
    std::shared_ptr<sdk::ads::RewardedAd> rewardedAd;
    std::shared_ptr<sdk::ads::RewardedInterstitialAd> rewardedInterstitialAd;
    bool isStaticAdBeingRequested = false;
    bool isInterstitialAdBeingRequested = false;
    bool isRewardedAdBeingRequested = false;
    bool isRewardedInterstitialAdBeingRequested = false;
    double currentTime_Static = AdController::kNever;  // s of the clock the gates read
    double currentTime_Interstitial = AdController::kNever;
    double currentTime_Rewarded = AdController::kNever;
    double currentTime_RewardedInterstitial = AdController::kNever;

private:
    AdController& ads_;
};
