// Banner requests and the show, hide and destroy operations screens call.
#include "game/ads/ad_banners.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/ad_callbacks.h"
#include "game/ads/ad_constants.h"
#include "game/ads/ad_controller.h"

namespace {

using sdk::ads::AdError;
using sdk::ads::AdValue;

// Describes one kind of banner, so that wiring, hiding and destroying can share code. The pointers
// to members are resolved against an AdBanners or AdController object at the time of use. For
// Kind::ADAPTIVE, unitOf gives kAdaptive, and this->*u.view is then adaptiveBannerView.
struct BannerUnit {
    std::shared_ptr<sdk::ads::BannerView> AdBanners::*view;
    bool AdBanners::*inFlight;
    void (AdController::*loaded)();
    void (AdController::*loadFailed)();
    // paidName goes to PaidEvent and analyticsName to ReportAd. They are separate because they can
    // differ: the adaptive banner is "ADAPTIVE" in one and "ADAPTIVE_BANNER" in the other.
    const char* paidName;
    const char* analyticsName;
    const char* logLoaded;
    const char* logLoadFailed;
    const char* logShowing;
    const char* logPaid;
};

// The callbacks keep references to these units, which works because they have static storage and
// outlive every view.
const BannerUnit kStandard{&AdBanners::bannerView, &AdBanners::isBannerAdBeingRequested,
                           &AdController::BannerAdLoadingSuccessful, &AdController::BannerLoadingFailed, "BANNER", "BANNER",
                           "------ BANNER AD LOADED -------", "------ LOAD FAILED BANNER AD -------",
                           "------ SHOWING BANNER AD -------", "------ PAID EVENT BannerAd -------"};
const BannerUnit kAdaptive{&AdBanners::adaptiveBannerView, &AdBanners::isAdaptiveBannerBeingRequested,
                           &AdController::AdaptiveBannerAdLoadingSuccessful, &AdController::AdaptiveBannerLoadingFailed,
                           "ADAPTIVE", "ADAPTIVE_BANNER", "------ ADAPTIVE BANNER AD LOADED -------",
                           "------ LOAD FAILED ADAPTIVE BANNER AD -------", "------ SHOWING ADAPTIVE BANNER AD -------",
                           "------ PAID EVENT Adaptive BannerAd -------"};
const BannerUnit kNative{&AdBanners::nativeBannerView, &AdBanners::isNativeBannerAdBeingRequested,
                         &AdController::NativeBannerShow, &AdController::NativeBannerLoadingFailed, "NATIVE", "NATIVE_BANNER",
                         "------ NATIVE BANNER AD LOADED -------", "------ LOAD FAILED NATIVE BANNER AD -------",
                         "------ SHOWING NATIVE BANNER AD -------", "------ PAID EVENT NATIVE BANNER -------"};

const BannerUnit& unitOf(AdBanners::Kind type) {
    switch (type) {
        case AdBanners::Kind::BANNER: return kStandard;
        case AdBanners::Kind::ADAPTIVE: return kAdaptive;
        case AdBanners::Kind::NATIVE: return kNative;
    }
    // Reached only by a value outside the three enumerators, which then counts as the standard
    // banner.
    return kStandard;
}

// The view is checked against the slot so a late callback of a replaced view changes nothing.
void wireBanner(AdController& controller, const std::shared_ptr<sdk::ads::BannerView>& view, const BannerUnit& u) {
    // Used only for comparing addresses, never dereferenced. Capturing the shared pointer instead
    // would make the view own itself through its own callback.
    const sdk::ads::BannerView* raw = view.get();
    auto current = [&u, raw](AdController& c) { return (c.banners().*u.view).get() == raw; };
    view->OnBannerAdLoaded = controller.onMain<>([&u, current](AdController& c) {
        if (!current(c)) return;
        c.ReportAd(u.analyticsName);
        engine::log::info(u.logLoaded);
        // Cleared before the controller's hook runs, so a request made from inside the hook is not
        // turned away as still in flight.
        c.banners().*u.inFlight = false;
        (c.*u.loaded)();
    });
    view->OnBannerAdLoadFailed = controller.onMain<const AdError&>([&u, current](AdController& c, const AdError&) {
        if (!current(c)) return;
        engine::log::info(u.logLoadFailed);
        c.banners().*u.inFlight = false;
        (c.*u.loadFailed)();
    });
    view->OnAdOpening = controller.onMain<>([&u](AdController& c) {
        c.ReportAd(u.analyticsName);
        engine::log::info(u.logShowing);
        c.banners().*u.inFlight = false;
    });
    if (controller.sendAdPaidEvents) {
        // Weak, so the callback stored in the view does not keep that view alive. There is no slot
        // check here: a payment for a view that has since been replaced is still reported.
        std::weak_ptr<sdk::ads::BannerView> paid = view;
        view->OnPaidEvent = controller.onMain<const AdValue&>([&u, paid](AdController& c, const AdValue& value) {
            c.PaidEvent(u.paidName, u.logPaid, AdController::InfoOf(paid), value);
        });
    }
}

}  // namespace

void AdBanners::RequestBannerAd() {
    if (ads_.ANDROID_Banner.empty() || isBannerAdBeingRequested || !AdConstants::showBannerAd.load() || !ads_.canShowBanner) return;
    // A view already in the slot is shown again and reported as loaded at once, without a new
    // request. Its size and position stay those it was created with.
    if (bannerView) {
        engine::log::info("------ BANNER AD LOADED -------");
        bannerView->Show();
        ads_.BannerAdLoadingSuccessful();
        return;
    }
    engine::log::info("------ REQUESTING BANNER AD -------");
    auto size = ads_.HasSmartbanner ? sdk::ads::AdSize::SmartBanner() : sdk::ads::AdSize::Banner();
    bannerView = sdk::ads::BannerView::Create(ads_.network(), ads_.ANDROID_Banner, size, ads_.banner_Position);
    // The slot must already hold the view and the callbacks must be set before LoadAd, otherwise
    // the slot check would reject the answer or nobody would hear it.
    wireBanner(ads_, bannerView, kStandard);
    // Set before LoadAd, so an answer that arrives during the call clears the flag and is not
    // overwritten afterwards.
    isBannerAdBeingRequested = true;
    bannerView->LoadAd({});
}

void AdBanners::RequestAdaptiveBannerAd() {
    if (ads_.ANDROID_NativeBanner.empty() || isAdaptiveBannerBeingRequested || !AdConstants::showAdaptiveBannerAd.load() ||
        !ads_.canShowBanner)
        return;
    if (adaptiveBannerView) {
        engine::log::info("------ ADAPTIVE BANNER AD LOADED -------");
        adaptiveBannerView->Show();
        ads_.AdaptiveBannerAdLoadingSuccessful();
        return;
    }
    engine::log::info("------ REQUESTING ADAPTIVE BANNER AD -------");
    adaptiveBannerView = sdk::ads::BannerView::Create(ads_.network(), ads_.ANDROID_NativeBanner, sdk::ads::AdSize::SmartBanner(),
                                                      ads_.adaptiveBannerPosition);
    wireBanner(ads_, adaptiveBannerView, kAdaptive);
    isAdaptiveBannerBeingRequested = true;
    adaptiveBannerView->LoadAd({});
}

void AdBanners::RequestNativeBannerAd() {
    if (ads_.ANDROID_NativeBanner.empty() || isNativeBannerAdBeingRequested || !AdConstants::showNativeBannerAd.load() ||
        !ads_.canShowBanner)
        return;
    // Unlike the other two kinds, a held native banner is not shown again: each accepted request
    // destroys it and loads a new one.
    if (nativeBannerView) nativeBannerView->Destroy();
    engine::log::info("------ REQUESTING NATIVE BANNER AD -------");
    nativeBannerView = sdk::ads::BannerView::Create(ads_.network(), ads_.ANDROID_NativeBanner, sdk::ads::AdSize::MediumRectangle(),
                                                    ads_.nativebannerPosition);
    wireBanner(ads_, nativeBannerView, kNative);
    isNativeBannerAdBeingRequested = true;
    nativeBannerView->LoadAd({});
}

void AdBanners::Show(Kind type) {
    if (!AdConstants::GetInternetStatus()) return;
    switch (type) {
        case Kind::BANNER: RequestBannerAd(); break;
        case Kind::ADAPTIVE: RequestAdaptiveBannerAd(); break;
        case Kind::NATIVE: RequestNativeBannerAd(); break;
    }
}

void AdBanners::Hide(Kind type) {
    // The view stays in its slot, so a later Show of a standard or adaptive banner can bring it
    // back without loading. An empty slot is left alone.
    if (auto& view = this->*unitOf(type).view) view->Hide();
}

void AdBanners::Destroy(Kind type) {
    const BannerUnit& u = unitOf(type);
    // A destroyed view is forgotten, so the next show request loads a fresh banner instead of
    // "showing" a view that no longer exists.
    if (auto& view = this->*u.view) {
        view->Destroy();
        view.reset();
        // Needed when a load is still pending: with the slot empty, its late answer fails the
        // check in wireBanner and would never clear the flag, which would block every later
        // request of this kind.
        this->*u.inFlight = false;
    }
}
