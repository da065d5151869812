/*
 * Loads and shows simulated ads: each call rolls its outcome from the network's settings at once,
 * then hands the callbacks to the network to run after a delay. A full-screen ad goes from load to
 * show, and then to the close action that the network calls with whether a reward was earned.
 * Pending callbacks hold an ad or banner weakly, except a rewarded interstitial's load, so one
 * that is released or destroyed meanwhile hears nothing more. Ads and banners must be owned by a
 * shared_ptr, because loading and showing take a weak pointer from shared_from_this().
 */
#include "sdk/ads/mobile_ads.h"

#include <algorithm>

namespace sdk::ads {

namespace {

constexpr int kNoFill = 3;        // the SDK's "no fill" error code
constexpr int kNotReady = 4;
constexpr int kShowFailed = 5;
constexpr int kNoNetwork = 2;

// Takes one more roll from the network and drops the fraction: a roll of 0.25 gives
// "sim-250000000000".
std::string newResponseId(AdNetwork& network) {
    return "sim-" + std::to_string(static_cast<long long>(network.roll() * 1e12));
}

// The pointer belongs to the settings' own string, so it holds only while the adapter list is
// unchanged; both callers copy it into a ResponseInfo at once.
const char* adapterFor(const AdNetwork& network) {
    return network.settings().adapters.empty() ? "" : network.settings().adapters.front().name.c_str();
}

}  // namespace

const char* positionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return "Top";
        case AdPosition::Bottom: return "Bottom";
        case AdPosition::TopLeft: return "TopLeft";
        case AdPosition::TopRight: return "TopRight";
        case AdPosition::BottomLeft: return "BottomLeft";
        case AdPosition::BottomRight: return "BottomRight";
        case AdPosition::Center: return "Center";
    }
    // Reached only by a value outside the enum, for which the switch has no case.
    return "Top";
}

void MobileAds::Initialize(AdNetwork& network, std::function<void(const InitializationStatus&)> onComplete) {
    network.initializeCalled = true;
    InitializationStatus status;
    // The statuses are fixed here, not when the delay ends. Of two adapters with the same name the
    // later one wins.
    for (const auto& a : network.settings().adapters)
        status[a.name] = {a.ready ? AdapterState::Ready : AdapterState::NotReady, a.ready ? "Ready" : "Timeout"};
    network.schedule(network.settings().initializationDelay, [status, done = std::move(onComplete)] {
        if (done) done(status);
    });
}

void MobileAds::SetRequestConfiguration(AdNetwork& network, const RequestConfiguration& configuration) {
    network.testDeviceIds = configuration.testDeviceIds;
}

// ---- full-screen ads ----

FullScreenAd::FullScreenAd(AdNetwork& network, std::string unitId, AdFormat format)
    : network_(network), unitId_(std::move(unitId)), format_(format) {
    id_ = network.nextAdId();
}

void FullScreenAd::deliver(double delay, std::function<void(FullScreenAd&)> callback) {
    std::weak_ptr<FullScreenAd> weak = shared_from_this();
    network_.deliver(delay, [weak, callback] {
        // Checked when the callback is due, not when it is queued. The locked pointer also keeps
        // the ad alive until the callback returns.
        if (auto ad = weak.lock(); ad && !ad->IsDestroyed()) callback(*ad);
    });
}

FullScreenAd::LoadOutcome FullScreenAd::rollLoad() {
    LoadOutcome out;
    out.wait = network_.latency(format_);
    out.offline = !network_.online();
    // Offline takes no fill roll, and only a filled load rolls an id, so the order of these calls
    // decides which roll serves which purpose. With a fillRate of 0.3 a roll of 0.29 fills and
    // 0.30 does not.
    out.filled = !out.offline && network_.roll() < network_.settings().format(format_).fillRate;
    if (out.filled) responseId_ = newResponseId(network_);
    return out;
}

// Has meaning only when `filled` is false.
AdError FullScreenAd::LoadOutcome::error() const {
    return offline ? AdError{kNoNetwork, "Network error"} : AdError{kNoFill, "No fill"};
}

void FullScreenAd::LoadAd(const AdRequest&) {
    if (loadStarted_) return;  // one load per object
    loadStarted_ = true;
    LoadOutcome outcome = rollLoad();
    deliver(outcome.wait, [outcome](FullScreenAd& ad) {
        if (outcome.filled) {
            // Set before the handler runs, so OnAdLoaded may call Show() directly.
            ad.loaded_.store(true);
            if (ad.OnAdLoaded) ad.OnAdLoaded();
        } else if (ad.OnAdFailedToLoad) {
            ad.OnAdFailedToLoad(outcome.error());
        }
    });
}

void FullScreenAd::Show() {
    // Covers a show before the load has answered, a second show and a destroyed ad; for the last,
    // deliver() drops the error, so nothing is reported.
    if (shown_ || !loaded_.load() || destroyed_.load()) {
        deliver(0.0, [](FullScreenAd& ad) {
            if (ad.OnAdFailedToShow) ad.OnAdFailedToShow({kNotReady, "The ad is not ready"});
        });
        return;
    }
    // Spent even if the show fails below: with loadStarted_ set as well, another try needs a new
    // ad object.
    shown_ = true;
    loaded_.store(false);  // an ad shows once
    const NetworkSettings& s = network_.settings();
    bool fails = s.user == UserChoice::Fail || network_.roll() < s.format(format_).showFailureRate;
    if (fails) {
        deliver(0.0, [](FullScreenAd& ad) {
            if (ad.OnAdFailedToShow) ad.OnAdFailedToShow({kShowFailed, "The ad failed to show"});
        });
        return;
    }
    network_.beginShow(format_, rewarded());
    // The value is copied now, so the callback does not depend on later settings. A revenueMicros
    // of 2500 is 0.0025 of the currency; zero sends no paid event.
    AdValue paid{s.format(format_).revenueMicros, s.currency, static_cast<PrecisionType>(s.precision)};
    deliver(0.0, [paid](FullScreenAd& ad) {
        if (ad.OnAdOpening) ad.OnAdOpening();
        if (paid.valueMicros > 0 && ad.OnPaidEvent) ad.OnPaidEvent(paid);
    });
    std::weak_ptr<FullScreenAd> weak = shared_from_this();
    // The network keeps this action, so it holds the ad weakly. The reward is queued ahead of the
    // close.
    network_.setCloseAction([weak](bool earned) {
        auto ad = weak.lock();
        if (!ad) return;
        if (earned)
            ad->deliver(0.0, [](FullScreenAd& a) {
                if (a.OnUserEarnedReward) a.OnUserEarnedReward(Reward{});
            });
        ad->deliver(0.0, [](FullScreenAd& a) {
            if (a.OnAdClosed) a.OnAdClosed();
        });
    });
}

ResponseInfo FullScreenAd::GetResponseInfo() const { return {responseId_, adapterFor(network_)}; }

void RewardedInterstitialAd::LoadAd(AdNetwork& network, const std::string& unitId, const AdRequest&,
                                    LoadCompletion done) {
    // The pending load holds the ad until it answers; then the completion's receiver does.
    auto ad = std::make_shared<RewardedInterstitialAd>(network, unitId);
    // Uses up the ad's single load, so a LoadAd through the base class does nothing.
    ad->loadStarted_ = true;
    LoadOutcome outcome = ad->rollLoad();
    // Goes to the network directly because FullScreenAd::deliver holds the ad weakly, and nobody
    // else owns it yet: it would be gone when this function returns.
    network.deliver(outcome.wait, [ad, outcome, done] {
        if (!done) return;
        if (outcome.filled) {
            ad->loaded_.store(true);
            done(ad, std::nullopt);
        } else {
            done(nullptr, outcome.error());
        }
    });
}

void RewardedInterstitialAd::Show(std::function<void(const Reward&)> onEarned) {
    // Must be in place before the show, whose close action reads it. It replaces an earlier
    // handler even if the show is then refused.
    OnUserEarnedReward = std::move(onEarned);
    FullScreenAd::Show();
}

// ---- banners ----

std::shared_ptr<BannerView> BannerView::Create(AdNetwork& network, std::string unitId, AdSize size, AdPosition position) {
    auto view = std::make_shared<BannerView>(network, std::move(unitId), size, position);
    // The constructor does not register the view with the network; only this path does.
    network.addBanner(view);
    return view;
}

BannerView::BannerView(AdNetwork& network, std::string unitId, AdSize size, AdPosition position)
    : network_(network), unitId_(std::move(unitId)), size_(size), position_(position) {}

// Unlike a full-screen ad, a banner may load again and again, each time with a new roll and a new
// paid event. A failed reload leaves loaded_ as it was, so a banner already on screen stays.
void BannerView::LoadAd(const AdRequest&) {
    double wait = network_.latency(AdFormat::Banner);
    bool filled = network_.online() && network_.roll() < network_.settings().format(AdFormat::Banner).fillRate;
    if (filled) responseId_ = newResponseId(network_);
    const NetworkSettings& s = network_.settings();
    AdValue paid{s.format(AdFormat::Banner).revenueMicros, s.currency, static_cast<PrecisionType>(s.precision)};
    std::weak_ptr<BannerView> weak = shared_from_this();
    network_.deliver(wait, [weak, filled, paid] {
        auto view = weak.lock();
        if (!view || view->IsDestroyed()) return;
        if (!filled) {
            if (view->OnBannerAdLoadFailed) view->OnBannerAdLoadFailed({kNoFill, "No fill"});
            return;
        }
        view->loaded_.store(true);
        if (view->OnBannerAdLoaded) view->OnBannerAdLoaded();
        if (paid.valueMicros > 0 && view->OnPaidEvent) view->OnPaidEvent(paid);
    });
}

ResponseInfo BannerView::GetResponseInfo() const { return {responseId_, adapterFor(network_)}; }

}  // namespace sdk::ads
