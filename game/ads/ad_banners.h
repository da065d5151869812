#pragma once
// The banner part of the ad controller: the three banner views (standard, adaptive, native),
// their requests and the show, hide and destroy operations. The controller's content settings
// (unit ids, positions) say what is asked for.
#include <memory>

#include "game/ads/ad_controller.h"
#include "sdk/ads/mobile_ads.h"

class AdBanners {
public:
    using Kind = AdController::BannerAdTypes;

    explicit AdBanners(AdController& ads) : ads_(ads) {}
    AdBanners(const AdBanners&) = delete;
    AdBanners& operator=(const AdBanners&) = delete;

    void RequestBannerAd();
    void RequestAdaptiveBannerAd();
    void RequestNativeBannerAd();
    // Requests (or shows again) the banner while the network is believed reachable.
    void Show(Kind kind);
    void Hide(Kind kind);
    // A destroyed view is forgotten: the next show loads a fresh banner.
    void Destroy(Kind kind);

    std::shared_ptr<sdk::ads::BannerView> bannerView, adaptiveBannerView, nativeBannerView;
    bool isBannerAdBeingRequested = false;
    bool isAdaptiveBannerBeingRequested = false;
    bool isNativeBannerAdBeingRequested = false;

private:
    AdController& ads_;
};
