// Banner requests and the show, hide and destroy operations screens call.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_callbacks.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ad_controller.h"

namespace {

using sdk::ads::AdError;
using sdk::ads::AdValue;

struct BannerUnit {
    std::shared_ptr<sdk::ads::BannerView> AdController::*view;
    bool AdController::*inFlight;
    void (AdController::*loaded)();
    void (AdController::*loadFailed)();
    const char* paidName;
    const char* analyticsName;
    const char* logLoaded;
    const char* logLoadFailed;
    const char* logShowing;
    const char* logPaid;
};

const BannerUnit kStandard{&AdController::bannerView, &AdController::isBannerAdBeingRequested,
                           &AdController::BannerAdLoadingSuccessful, &AdController::BannerLoadingFailed, "BANNER", "BANNER",
                           "------ BANNER AD LOADED -------", "------ LOAD FAILED BANNER AD -------",
                           "------ SHOWING BANNER AD -------", "------ PAID EVENT BannerAd -------"};
const BannerUnit kAdaptive{&AdController::adaptiveBannerView, &AdController::isAdaptiveBannerBeingRequested,
                           &AdController::AdaptiveBannerAdLoadingSuccessful, &AdController::AdaptiveBannerLoadingFailed,
                           "ADAPTIVE", "ADAPTIVE_BANNER", "------ ADAPTIVE BANNER AD LOADED -------",
                           "------ LOAD FAILED ADAPTIVE BANNER AD -------", "------ SHOWING ADAPTIVE BANNER AD -------",
                           "------ PAID EVENT Adaptive BannerAd -------"};
const BannerUnit kNative{&AdController::nativeBannerView, &AdController::isNativeBannerAdBeingRequested,
                         &AdController::NativeBannerShow, &AdController::NativeBannerLoadingFailed, "NATIVE", "NATIVE_BANNER",
                         "------ NATIVE BANNER AD LOADED -------", "------ LOAD FAILED NATIVE BANNER AD -------",
                         "------ SHOWING NATIVE BANNER AD -------", "------ PAID EVENT NATIVE BANNER -------"};

const BannerUnit& unitOf(AdController::BannerAdTypes type) {
    switch (type) {
        case AdController::BannerAdTypes::BANNER: return kStandard;
        case AdController::BannerAdTypes::ADAPTIVE: return kAdaptive;
        case AdController::BannerAdTypes::NATIVE: return kNative;
    }
    return kStandard;
}

// The view is checked against the slot so a late callback of a replaced view changes nothing.
void wireBanner(AdController& controller, const std::shared_ptr<sdk::ads::BannerView>& view, const BannerUnit& u) {
    const sdk::ads::BannerView* raw = view.get();
    auto current = [&u, raw](AdController& c) { return (c.*u.view).get() == raw; };
    view->OnBannerAdLoaded = controller.onMain<>([&u, current](AdController& c) {
        if (!current(c)) return;
        c.ReportAd(u.analyticsName);
        engine::log::info(u.logLoaded);
        c.*u.inFlight = false;
        (c.*u.loaded)();
    });
    view->OnBannerAdLoadFailed = controller.onMain<const AdError&>([&u, current](AdController& c, const AdError&) {
        if (!current(c)) return;
        engine::log::info(u.logLoadFailed);
        c.*u.inFlight = false;
        (c.*u.loadFailed)();
    });
    view->OnAdOpening = controller.onMain<>([&u](AdController& c) {
        c.ReportAd(u.analyticsName);
        engine::log::info(u.logShowing);
        c.*u.inFlight = false;
    });
    if (controller.sendAdPaidEvents) {
        std::weak_ptr<sdk::ads::BannerView> paid = view;
        view->OnPaidEvent = controller.onMain<const AdValue&>([&u, paid](AdController& c, const AdValue& value) {
            c.PaidEvent(u.paidName, u.logPaid, AdController::InfoOf(paid), value);
        });
    }
}

}  // namespace

void AdController::RequestBannerAd() {
    if (ANDROID_Banner.empty() || isBannerAdBeingRequested || !AdConstants::showBannerAd.load() || !canShowBanner) return;
    if (bannerView) {
        engine::log::info("------ BANNER AD LOADED -------");
        bannerView->Show();
        BannerAdLoadingSuccessful();
        return;
    }
    engine::log::info("------ REQUESTING BANNER AD -------");
    auto size = HasSmartbanner ? sdk::ads::AdSize::SmartBanner() : sdk::ads::AdSize::Banner();
    bannerView = sdk::ads::BannerView::Create(network(), ANDROID_Banner, size, banner_Position);
    wireBanner(*this, bannerView, kStandard);
    isBannerAdBeingRequested = true;
    bannerView->LoadAd({});
}

void AdController::RequestAdaptiveBannerAd() {
    if (ANDROID_NativeBanner.empty() || isAdaptiveBannerBeingRequested || !AdConstants::showAdaptiveBannerAd.load() ||
        !canShowBanner)
        return;
    if (adaptiveBannerView) {
        engine::log::info("------ ADAPTIVE BANNER AD LOADED -------");
        adaptiveBannerView->Show();
        AdaptiveBannerAdLoadingSuccessful();
        return;
    }
    engine::log::info("------ REQUESTING ADAPTIVE BANNER AD -------");
    adaptiveBannerView = sdk::ads::BannerView::Create(network(), ANDROID_NativeBanner, sdk::ads::AdSize::SmartBanner(),
                                                      adaptiveBannerPosition);
    wireBanner(*this, adaptiveBannerView, kAdaptive);
    isAdaptiveBannerBeingRequested = true;
    adaptiveBannerView->LoadAd({});
}

void AdController::RequestNativeBannerAd(int) {
    if (ANDROID_NativeBanner.empty() || isNativeBannerAdBeingRequested || !AdConstants::showNativeBannerAd.load() ||
        !canShowBanner)
        return;
    if (nativeBannerView) nativeBannerView->Destroy();
    engine::log::info("------ REQUESTING NATIVE BANNER AD -------");
    nativeBannerView = sdk::ads::BannerView::Create(network(), ANDROID_NativeBanner, sdk::ads::AdSize::MediumRectangle(),
                                                    nativebannerPosition);
    wireBanner(*this, nativeBannerView, kNative);
    isNativeBannerAdBeingRequested = true;
    nativeBannerView->LoadAd({});
}

void AdController::ShowBannerAd(BannerAdTypes type) {
    if (!AdConstants::GetInternetStatus()) return;
    switch (type) {
        case BannerAdTypes::BANNER: RequestBannerAd(); break;
        case BannerAdTypes::ADAPTIVE: RequestAdaptiveBannerAd(); break;
        case BannerAdTypes::NATIVE: RequestNativeBannerAd(0); break;
    }
}

void AdController::HideBannerAd(BannerAdTypes type) {
    if (auto& view = this->*unitOf(type).view) view->Hide();
}

void AdController::DestroyBannerAd(BannerAdTypes type) {
    const BannerUnit& u = unitOf(type);
    // A destroyed view is forgotten, so the next show request loads a fresh banner instead of
    // "showing" a view that no longer exists.
    if (auto& view = this->*u.view) {
        view->Destroy();
        view.reset();
        this->*u.inFlight = false;
    }
}
