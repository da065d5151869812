#pragma once
// The mobile-ads interface the game programs against: initialization with adapter statuses,
// the request configuration, banner views and the three full-screen kinds, with the SDK's
// callbacks. Every callback runs on the network's worker thread; the game hands it to the main
// thread itself (`MobileAds::ExecuteInUpdate` or the world's dispatcher). Handlers are set
// before the load starts and not changed while it runs.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/ad_network.h"

namespace sdk::ads {

struct AdError {
    int code = 0;
    std::string message;
};

struct ResponseInfo {
    std::string responseId;
    std::string mediationAdapterClassName;
};

enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

// A paid impression: the value in millionths of the currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    PrecisionType precision = PrecisionType::Unknown;
};

struct Reward {
    std::string type = "reward";
    double amount = 1.0;
};

enum class AdapterState { NotReady = 0, Ready = 1 };
struct AdapterStatus {
    AdapterState initializationState = AdapterState::NotReady;
    std::string description;
};
using InitializationStatus = std::map<std::string, AdapterStatus>;

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
    std::optional<bool> tagForChildDirectedTreatment;  // unset: unspecified
};

struct AdRequest {
    std::vector<std::string> keywords;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* positionName(AdPosition position);

struct AdSize {
    int width = 320;   // logical px; 0 with fullWidth
    int height = 50;
    bool fullWidth = false;
    static AdSize Banner() { return {320, 50, false}; }
    static AdSize SmartBanner() { return {0, 50, true}; }
    static AdSize MediumRectangle() { return {300, 250, false}; }
    // The anchored adaptive size for a screen width: full width, height from the width.
    static AdSize AdaptiveBanner(int screenWidth) { return {screenWidth, std::max(50, screenWidth * 50 / 320 / 3), false}; }
};

class MobileAds {
public:
    static void Initialize(AdNetwork& network, std::function<void(const InitializationStatus&)> onComplete);
    static void SetRequestConfiguration(AdNetwork& network, const RequestConfiguration& configuration);
    static std::vector<std::string> GetTestDeviceIds(const AdNetwork& network) { return network.testDeviceIds; }
    // The main-thread executor.
    static void ExecuteInUpdate(AdNetwork& network, std::function<void()> work) { network.executeInUpdate(std::move(work)); }
};

// Shared by the full-screen kinds: one load, one show.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(AdNetwork& network, std::string unitId, AdFormat format);
    virtual ~FullScreenAd() = default;

    std::function<void()> OnAdLoaded;
    std::function<void(const AdError&)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void(const AdError&)> OnAdFailedToShow;
    std::function<void()> OnAdClosed;
    std::function<void(const AdValue&)> OnPaidEvent;
    std::function<void(const Reward&)> OnUserEarnedReward;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_.load(); }
    void Show();
    void Destroy() { destroyed_.store(true); }
    bool IsDestroyed() const { return destroyed_.load(); }
    ResponseInfo GetResponseInfo() const;
    const std::string& unitId() const { return unitId_; }
    AdFormat format() const { return format_; }
    // Unique for the run: tells a late callback of an old ad from one of its successor.
    std::uint64_t id() const { return id_; }

protected:
    bool rewarded() const { return format_ == AdFormat::Rewarded || format_ == AdFormat::RewardedInterstitial; }
    struct LoadOutcome {
        bool filled = false;
        bool offline = false;
        double wait = 0.0;  // s of game-clock time
        AdError error() const;
    };
    LoadOutcome rollLoad();
    // A callback of this ad, delivered on the worker unless the ad is gone by then.
    void deliver(double delay, std::function<void(FullScreenAd&)> callback);

    AdNetwork& network_;
    std::string unitId_;
    AdFormat format_;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> destroyed_{false};
    bool loadStarted_ = false;
    bool shown_ = false;
    std::string responseId_;
    std::uint64_t id_ = 0;
};

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd(AdNetwork& network, std::string unitId) : FullScreenAd(network, std::move(unitId), AdFormat::Interstitial) {}
};

class RewardedAd : public FullScreenAd {
public:
    RewardedAd(AdNetwork& network, std::string unitId) : FullScreenAd(network, std::move(unitId), AdFormat::Rewarded) {}
};

// Loaded through one call whose completion hands over the ad (or an error).
class RewardedInterstitialAd : public FullScreenAd {
public:
    using LoadCompletion = std::function<void(std::shared_ptr<RewardedInterstitialAd>, const std::optional<AdError>&)>;
    RewardedInterstitialAd(AdNetwork& network, std::string unitId)
        : FullScreenAd(network, std::move(unitId), AdFormat::RewardedInterstitial) {}
    static void LoadAd(AdNetwork& network, const std::string& unitId, const AdRequest& request, LoadCompletion done);
    void Show(std::function<void(const Reward&)> onEarned);
};

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(AdNetwork& network, std::string unitId, AdSize size, AdPosition position);
    BannerView(AdNetwork& network, std::string unitId, AdSize size, AdPosition position);

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdOpening;  // the user opened the banner's landing page
    std::function<void(const AdValue&)> OnPaidEvent;

    void LoadAd(const AdRequest& request);
    void Show() { hidden_.store(false); }
    void Hide() { hidden_.store(true); }
    void Destroy() { destroyed_.store(true); }
    bool IsLoaded() const { return loaded_.load(); }
    bool IsDestroyed() const { return destroyed_.load(); }
    // On screen: loaded, not hidden, not destroyed.
    bool IsVisible() const { return loaded_.load() && !hidden_.load() && !destroyed_.load(); }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    const std::string& unitId() const { return unitId_; }
    ResponseInfo GetResponseInfo() const;

private:
    AdNetwork& network_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> hidden_{false};
    std::atomic<bool> destroyed_{false};
    std::string responseId_;
};

}  // namespace sdk::ads
