#pragma once
// The game's ad framework: owns every ad object of the mobile-ads SDK, decides when an ad may
// be requested and shown, and announces every step through static events (per world). Every
// SDK callback is handed to the main thread before it touches this state.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/content_event.h"
#include "engine/core/component.h"
#include "engine/core/concurrent_event.h"
#include "engine/core/game_object.h"
#include "game/ads/ad_constants.h"
#include "game/ads/internet_availability.h"
#include "sdk/ads/mobile_ads.h"

class AdBanners;
class AdFullScreen;
class AdRewardFlow;
class CrossPromoManager;
class DeviceSettingsManager;
class InappReviewManager;

// The component the content binds: its settings, the lifecycle and start-up, the show policy
// and the operations screens call, over three parts with their own state: the banners
// (game/ads/ad_banners.h), the full-screen formats (ad_full_screen.h) and the reward
// contract (ad_reward_flow.h).
class AdController : public engine::Component {
    MINIGOLF_COMPONENT(AdController)
public:
    enum class AdType : std::int32_t { STATIC = 0, INTERSTITIAL = 1, REWARDED = 2, REWARDED_INTERSTITIAL = 3, OPEN_AD = 4 };
    enum class BannerAdTypes : std::int32_t { BANNER = 0, ADAPTIVE = 1, NATIVE = 2 };
    enum class InternetType : std::int32_t { WebRequest = 0, EngineReachability = 1, Ping = 2 };
    using AdPosition = sdk::ads::AdPosition;
    // "The minimum date-time": a format never shown is due at once.
    static constexpr double kNever = std::numeric_limits<double>::lowest();

    static inline engine::PerWorld<AdController*> instance{nullptr};
    static inline engine::PerWorld<std::string> androidID{""};
    static inline engine::PerWorld<std::string> iosId{""};

    // ---- the events, one list per world; raised on the main thread ----
    static inline engine::PerWorldConcurrentEvent<> bannerLoadingFailedMethod;
    static inline engine::PerWorldConcurrentEvent<> bannerLoadingSuccessfulMethod;
    static inline engine::PerWorldConcurrentEvent<> adaptiveBannerLoadingFailedMethod;
    static inline engine::PerWorldConcurrentEvent<> adaptiveBannerLoadingSuccessfulMethod;
    static inline engine::PerWorldConcurrentEvent<> nativeBannerLoadingFailedMethod;
    static inline engine::PerWorldConcurrentEvent<> nativeBannerShowMethod;
    static inline engine::PerWorldConcurrentEvent<> staticAdLoadMethod;
    static inline engine::PerWorldConcurrentEvent<> staticAdLoadFailedMethod;
    static inline engine::PerWorldConcurrentEvent<> staticAdShowingMethod;
    static inline engine::PerWorldConcurrentEvent<> staticAdShowingFailedMethod;
    static inline engine::PerWorldConcurrentEvent<> staticAdClosedMethod;
    static inline engine::PerWorldConcurrentEvent<> videoAdLoadMethod;
    static inline engine::PerWorldConcurrentEvent<> videoAdLoadFailedMethod;
    static inline engine::PerWorldConcurrentEvent<> videoAdShowingMethod;
    static inline engine::PerWorldConcurrentEvent<> videoAdShowingFailedMethod;
    static inline engine::PerWorldConcurrentEvent<> videoAdClosedMethod;
    static inline engine::PerWorldConcurrentEvent<> gaveRewardMethod;
    static inline engine::PerWorldConcurrentEvent<> rewardedAdLoadMethod;
    static inline engine::PerWorldConcurrentEvent<> rewardedAdLoadFailedMethod;
    static inline engine::PerWorldConcurrentEvent<> rewardedAdShowingMethod;
    static inline engine::PerWorldConcurrentEvent<> rewardedAdShowingFailedMethod;
    static inline engine::PerWorldConcurrentEvent<> noRewardedVideoMethod;
    static inline engine::PerWorldConcurrentEvent<> cancelRewardedAdMethod;
    static inline engine::PerWorldConcurrentEvent<> rewardedInterstitialAdLoadMethod;
    static inline engine::PerWorldConcurrentEvent<> rewardedInterstitialAdLoadFailedMethod;
    static inline engine::PerWorldConcurrentEvent<> rewardedInterstitialAdShowingMethod;
    static inline engine::PerWorldConcurrentEvent<> rewardedInterstitialAdShowingFailedMethod;
    static inline engine::PerWorldConcurrentEvent<> reviewDialogMethod;

    // ---- settings (content) ----
    bool sendAdPaidEvents = false;
    bool showAdsOnBecomeActive = true;
    bool Active_DontdestroyOnLoad = true;
    float delayForGaveReward = 0.25f;  // s of real time from the close to the reward decision
    float delayForNoReward = 0.25f;    // s of real time before the no-ad outcome
    int showAdDelay = 30;              // s between two shows of one full-screen format
    bool enableAdsAnalysis = true;
    InternetType selectedInternetMethod = InternetType::WebRequest;
    std::string ANDROID_AppID, ANDROID_Banner, ANDROID_NativeBanner, ANDROID_Static, ANDROID_Interstitial,
        ANDROID_Rewarded, ANDROID_Rewarded_Interstitial;
    std::string IOS_AppID, IOS_Banner, IOS_NativeBanner, IOS_Static, IOS_Interstitial, IOS_Rewarded,
        IOS_Rewarded_Interstitial;
    std::string android_TestingDeviceId, ios_TestingDeviceId;
    bool showBannerAdOnInitialization = false;
    BannerAdTypes bannerToShowOnInit = BannerAdTypes::BANNER;
    AdPosition banner_Position = AdPosition::Top;
    AdPosition adaptiveBannerPosition = AdPosition::Top;
    AdPosition nativebannerPosition = AdPosition::Top;
    bool HasSmartbanner = false;
    bool showBannerBackground = false;
    bool showCrossPromotions = false;
    std::string jsonDefaultValue;
    std::string lowEndDevicesDefaultJson;
    engine::content::ContentEvent OnAdsInitialize;
    engine::content::ContentEvent OnRemoteConfigInitialize;
    // s of game time after the first frame at which the content starts the SDK; below 0 never.
    float initializeSdkAfter = -1.0f;

    // ---- run-time state (the parts hold the rest) ----
    bool canShowAds = false;
    bool canShowBanner = false;
    bool isOpenAdBeingRequested = false;
    int staticAdCount = 1;
    AdType cur_AdType = AdType::STATIC;
    static constexpr double APPOPEN_TIMEOUT = 4 * 3600.0;  // s
    double appOpenExpireTime = kNever;
    engine::Ref<DeviceSettingsManager> remoteDeviceSettings;
    // Companions: the house ads that stand in for a missing ad, and the store review.
    engine::Ref<CrossPromoManager> crossPromoManager;
    engine::Ref<InappReviewManager> iapInstance;

    AdController();
    ~AdController() override;
    AdBanners& banners() const { return *banners_; }
    AdFullScreen& formats() const { return *formats_; }
    AdRewardFlow& rewardFlow() const { return *rewardFlow_; }

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // ---- set-up and connectivity ----
    void CheckInternetWithSelectedMethod();  // starts the check on the network's worker
    void CheckPing();
    // The current world's check ended (main thread).
    static void OnInternetProcessComplete(OrvuInternetAvailability::ConnectionResult connectionResult);
    void InitializeAdsSdk();
    void HandleInitCompleteAction(const sdk::ads::InitializationStatus& status);
    void OnInitializeAds();
    void LoadAds();
    void OnLowMemory();
    void FetchRemoteConfig();
    static std::string GetAndroidAppId() { return androidID; }
    static std::string GetIOSAppId() { return iosId; }

    // ---- what the screens call ----
    // A rewarded ad (of either format) could be shown now; no controller means none.
    static bool RewardedAdReady() {
        return instance && (instance->IsRewardedInterstitialAdAvailable() || instance->IsRewardedAdAvailable());
    }
    static void Show(AdType type) {
        if (instance) instance->ShowAd(type);
    }

    // ---- show policy and reward flow ----
    // Virtual so a test can stand in for the ad network behind the screens.
    virtual void ShowAd(AdType type);
    void ShowStaticAd(bool isShowLoading = false);
    void ShowInterstitialAd(bool isShowLoading = false);
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd();
    bool IsStaticAdAvailable() const;
    bool IsInterstitialAdAvailable() const;
    virtual bool IsRewardedAdAvailable() const;
    virtual bool IsRewardedInterstitialAdAvailable() const;
    bool isSdkRWAdAvailable() const;
    bool isSdkRWInterstitialAdAvailable() const;
    void ResetStaticTime();
    void ResetInterstitialTime();
    void ResetRewardedTime();
    void ResetRewardedInterstitialTime();
    bool CanShowCrossPromotions() const;
    // True when a promotion dialog opened.
    bool ShowCrossPromo(bool isRewarded);
    void showNoRewardedAdDialog();
    void NoRewardedAdAvailable();
    void ChangeState();
    virtual void PromptRateMenu(bool ratePopUp);
    // A rewarded request is being served: shown, closing, or waiting for its no-ad outcome.
    bool RewardedRequestPending() const;
    // A full-screen ad covers the game, or a rewarded one has closed and its outcome is not
    // announced yet. The game under it is held (as a phone pauses the app for the ad's
    // screen) and the back key is the ad's.
    bool CoversTheGame() const;
    // Holds the game's time while the ad covers it, and releases it after.
    void HoldTheGame();

    // ---- requests and banners ----
    void RequestBannerAd();
    void RequestAdaptiveBannerAd();
    void RequestNativeBannerAd(int width = 0);  // the width is the SDK's own: unused
    void RequestAndLoadStaticlAd();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void LoadAd(AdType type);
    void ShowBannerAd(BannerAdTypes type);
    void ShowBannerAd() { ShowBannerAd(BannerAdTypes::BANNER); }
    void ShowAdaptiveBannerAd() { ShowBannerAd(BannerAdTypes::ADAPTIVE); }
    void showNativeBannerAd() { ShowBannerAd(BannerAdTypes::NATIVE); }
    void HideBannerAd(BannerAdTypes type);
    void HideBannerAd() { HideBannerAd(BannerAdTypes::BANNER); }
    void HideAdaptiveBannerAd() { HideBannerAd(BannerAdTypes::ADAPTIVE); }
    void hideNativeBannerAd() { HideBannerAd(BannerAdTypes::NATIVE); }
    void HideSdkBannerAd() { HideBannerAd(BannerAdTypes::BANNER); }
    void HideSdkAdaptiveBannerAd() { HideBannerAd(BannerAdTypes::ADAPTIVE); }
    void HideSdkNativeAd() { HideBannerAd(BannerAdTypes::NATIVE); }
    void DestroyBannerAd(BannerAdTypes type);
    void DestroySdkBannerAd() { DestroyBannerAd(BannerAdTypes::BANNER); }
    void DestroySdkAdaptiveAd() { DestroyBannerAd(BannerAdTypes::ADAPTIVE); }
    void DestroySdkNativeAd() { DestroyBannerAd(BannerAdTypes::NATIVE); }
    bool IsBannerAdAvailable() const;
    bool IsAdaptiveBannerAdAvailable() const;
    bool IsNativeBannerAdAvailable() const;
    bool IsSdkBannerAvailable() const { return IsBannerAdAvailable(); }
    bool IsSdkAdaptiveBannerAvailable() const { return IsAdaptiveBannerAdAvailable(); }
    bool IsSdkNativeBannerAvailable() const { return IsNativeBannerAdAvailable(); }
    void DestroyInterstitialAd();

    // ---- raise operations ----
    void BannerAdLoadingSuccessful() { bannerLoadingSuccessfulMethod.raise(); }
    void BannerLoadingFailed() { bannerLoadingFailedMethod.raise(); }
    void AdaptiveBannerAdLoadingSuccessful() { adaptiveBannerLoadingSuccessfulMethod.raise(); }
    void AdaptiveBannerLoadingFailed() { adaptiveBannerLoadingFailedMethod.raise(); }
    void NativeBannerShow() { nativeBannerShowMethod.raise(); }
    void NativeBannerLoadingFailed() { nativeBannerLoadingFailedMethod.raise(); }
    void StaticAdLoaded() { staticAdLoadMethod.raise(); }
    void StaticAdLoadFailed() { staticAdLoadFailedMethod.raise(); }
    void StaticAdShowing() { staticAdShowingMethod.raise(); }
    void StaticAdShowingFailed() { staticAdShowingFailedMethod.raise(); }
    void StaticAdClosed() { staticAdClosedMethod.raise(); }
    void VideoAdLoaded() { videoAdLoadMethod.raise(); }
    void VideoAdLoadFailed() { videoAdLoadFailedMethod.raise(); }
    void VideoAdShowing() { videoAdShowingMethod.raise(); }
    void VideoAdShowingFailed() { videoAdShowingFailedMethod.raise(); }
    void VideoAdClosed() { videoAdClosedMethod.raise(); }
    void GaveReward() { gaveRewardMethod.raise(); }
    void NoReward() { noRewardedVideoMethod.raise(); }
    void CancelRewardedAd() { cancelRewardedAdMethod.raise(); }
    void RewardedAdLoaded() { rewardedAdLoadMethod.raise(); }
    void RewardedAdLoadFailed() { rewardedAdLoadFailedMethod.raise(); }
    void RewardedAdShowing() { rewardedAdShowingMethod.raise(); }
    void RewardedAdShowingFailed() { rewardedAdShowingFailedMethod.raise(); }
    void RewardedInterstitialAdLoaded() { rewardedInterstitialAdLoadMethod.raise(); }
    void RewardedInterstitialAdLoadFailed() { rewardedInterstitialAdLoadFailedMethod.raise(); }
    void RewardedInterstitialAdShowing() { rewardedInterstitialAdShowingMethod.raise(); }
    void RewardedInterstitialAdShowingFailed() { rewardedInterstitialAdShowingFailedMethod.raise(); }

    // Properties.
    bool EnableAdsAnalysis() const { return enableAdsAnalysis; }
    bool SendAdPaidEvents() const { return sendAdPaidEvents; }
    int ShowAdDelay() const { return showAdDelay; }
    bool CanShowAds() const { return canShowAds; }

    sdk::ads::AdNetwork& network() const;
    // The clock the time gates read, in seconds.
    double Now() const;
    bool Due(double stamp) const { return Now() > stamp + showAdDelay; }

    // Wraps an SDK callback: it runs later on the main thread, and only while this controller
    // lives (game/ads/ad_callbacks.h).
    template <class... A, class F>
    std::function<void(A...)> onMain(F handler);
    // The same for a callback one ad object reports once: a repeated delivery changes nothing
    // (one impression is one opening, one paid event, one close).
    template <class... A, class F>
    std::function<void(A...)> onMainOnce(F handler);
    // Rewarded callbacks by ad id; a duplicate or a late one of an old ad changes nothing.
    void RewardedClosed(std::uint64_t ad);
    void RewardedEarned(std::uint64_t ad);
    void RewardedShowFailed(std::uint64_t ad);
    // Analytics of the ad framework (game/ads/ad_analytics.cpp): an ad loaded or shown, and a
    // paid impression with the response info of the ad that paid (none once it is gone).
    void ReportAd(const char* adType) const;
    void PaidEvent(const char* adString, const char* logLine, const std::optional<sdk::ads::ResponseInfo>& info,
                   const sdk::ads::AdValue& value);
    // The response info of an ad object while it lives.
    template <class Ad>
    static std::optional<sdk::ads::ResponseInfo> InfoOf(const std::weak_ptr<Ad>& ad) {
        if (auto live = ad.lock()) return live->GetResponseInfo();
        return std::nullopt;
    }

private:
    // Any thread: it logs and writes the given world's atomics only.
    static void InternetChecked(OrvuInternetAvailability::ConnectionResult connectionResult,
                                const std::atomic<bool>& available, std::atomic<bool>& rateMenu);
    engine::Routine LoadingAds(bool withBanner);
    engine::Routine PingRoutine();
    void RaiseAdsInitialized();
    void AttachCompanions();
    void PromotionClosed(bool rewarded);

    sdk::ads::AdNetwork* network_ = nullptr;
    bool lowMemoryHooked_ = false;
    std::unique_ptr<AdBanners> banners_;
    std::unique_ptr<AdFullScreen> formats_;
    std::unique_ptr<AdRewardFlow> rewardFlow_;
};
