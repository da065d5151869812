/*
 * Turns banner requests from screens into shows and hides on the ad controller. A screen's marker
 * raises OnUpdateBannerBg when it starts and Disable raises OnDisableBanner; the backdrop handler
 * listens to both while enabled, switches off its placeholder objects and passes the matching type
 * on. Without a controller only the placeholders change. LoadAdsController brings the ad object
 * into the world in the first place.
 */
#include "game/ads/banner_handler.h"

#include "engine/core/world.h"
#include "game/ads/ad_controller.h"
#include "game/levels/switch_level.h"

namespace {

void switchOff(const engine::Ref<engine::GameObject>& object) {
    if (auto* o = object.get()) o->setActive(false);
}

}  // namespace

// With staticallyInstanced set, the first handler wins and a later one destroys its own object.
// Without it, no handler claims the instance.
void BannerBackgroundHandler::Awake() {
    if (!staticallyInstanced) return;
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
}

void BannerBackgroundHandler::Start() { world().keepAcrossScenes(gameObject()); }

void BannerBackgroundHandler::OnEnable() {
    BannerHandler::OnUpdateBannerBg.add(this, &BannerBackgroundHandler::UpdateBanner);
    BannerHandler::OnDisableBanner.add(this, &BannerBackgroundHandler::DisableBanner);
    SwitchLevel::onCoursePlaced.add(this, &BannerBackgroundHandler::LeaveMenuBanners);
}

// Mirrors OnEnable exactly; a subscription left behind would call into a disabled or destroyed
// handler.
void BannerBackgroundHandler::OnDisable() {
    BannerHandler::OnUpdateBannerBg.remove(this, &BannerBackgroundHandler::UpdateBanner);
    BannerHandler::OnDisableBanner.remove(this, &BannerBackgroundHandler::DisableBanner);
    SwitchLevel::onCoursePlaced.remove(this, &BannerBackgroundHandler::LeaveMenuBanners);
}

// Goes through the event, so other listeners hear it too. Adaptive banners are left alone.
void BannerBackgroundHandler::LeaveMenuBanners() {
    BannerHandler::Disable(BannerType::Standard);
    BannerHandler::Disable(BannerType::Native);
}

void BannerBackgroundHandler::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the handler that stays.
    if (instance == this) instance = nullptr;
}

void BannerBackgroundHandler::UpdateBanner(BannerType type) {
    using B = AdController::BannerAdTypes;
    AdController* ads = AdController::instance;
    switch (type) {
        case BannerType::Standard:
            switchOff(standardBannerUI);
            if (ads) ads->ShowBannerAd(B::BANNER);
            break;
        case BannerType::Native:
            // In the menu scene a native request does nothing: the placeholder stays as it is and
            // no ad is asked for.
            if (world().activeSceneName() == "MenuScene") return;
            switchOff(NativeBannerUI);
            if (ads) ads->ShowBannerAd(B::NATIVE);
            break;
        case BannerType::Adaptive:
            switchOff(standardBannerUI);
            switchOff(NativeBannerUI);
            if (ads) ads->ShowBannerAd(B::ADAPTIVE);
            break;
    }
}

void BannerBackgroundHandler::DisableBanner(BannerType type) {
    using B = AdController::BannerAdTypes;
    AdController* ads = AdController::instance;
    switch (type) {
        case BannerType::Standard:
            switchOff(standardBannerUI);
            if (ads) ads->HideBannerAd(B::BANNER);
            break;
        case BannerType::Native:
            switchOff(NativeBannerUI);
            if (ads) ads->HideBannerAd(B::NATIVE);
            break;
        case BannerType::Adaptive:
            switchOff(standardBannerUI);
            switchOff(NativeBannerUI);
            if (ads) ads->HideBannerAd(B::ADAPTIVE);
            break;
    }
}

void LoadAdsController::Awake() {
    // Once per run; a world that lost its controller (a fresh game in the same process) gets one.
    if ((isSpawned && AdController::instance) || AdsPrefab.empty()) return;
    // Marked only on success, so a failed spawn can be tried again by a later loader.
    if (world().instantiate(AdsPrefab.path)) isSpawned = true;
}
