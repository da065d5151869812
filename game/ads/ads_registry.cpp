#include "game/ads/ads_registry.h"

#include "engine/content/registry.h"
#include "game/ads/ad_controller.h"
#include "game/ads/ad_overlay.h"
#include "game/ads/banner_handler.h"
#include "game/ads/device_settings_manager.h"
#include "game/ads/internet_availability.h"
#include "game/ads/plugin_callbacks_manager.h"

namespace engine::content {

template <>
struct EnumNames<sdk::ads::AdPosition> {
    using P = sdk::ads::AdPosition;
    static constexpr std::pair<const char*, P> values[] = {
        {"Top", P::Top}, {"Bottom", P::Bottom}, {"TopLeft", P::TopLeft}, {"TopRight", P::TopRight},
        {"BottomLeft", P::BottomLeft}, {"BottomRight", P::BottomRight}, {"Center", P::Center}};
};

template <>
struct EnumNames<AdController::BannerAdTypes> {
    using B = AdController::BannerAdTypes;
    static constexpr std::pair<const char*, B> values[] = {{"BANNER", B::BANNER}, {"ADAPTIVE", B::ADAPTIVE}, {"NATIVE", B::NATIVE}};
};

template <>
struct EnumNames<BannerBackgroundHandler::BannerType> {
    using B = BannerBackgroundHandler::BannerType;
    static constexpr std::pair<const char*, B> values[] = {{"Standard", B::Standard}, {"Native", B::Native}, {"Adaptive", B::Adaptive}};
};

}  // namespace engine::content

void registerAdComponents(engine::content::ComponentRegistry& registry) {
    registry.add<AdController>()
        .field("sendAdPaidEvents", &AdController::sendAdPaidEvents)
        .field("showAdsOnBecomeActive", &AdController::showAdsOnBecomeActive)
        .field("Active_DontdestroyOnLoad", &AdController::Active_DontdestroyOnLoad)
        .field("delayForGaveReward", &AdController::delayForGaveReward)
        .field("delayForNoReward", &AdController::delayForNoReward)
        .field("showAdDelay", &AdController::showAdDelay)
        .field("enableAdsAnalysis", &AdController::enableAdsAnalysis)
        .field("ANDROID_AppID", &AdController::ANDROID_AppID)
        .field("ANDROID_Banner", &AdController::ANDROID_Banner)
        .field("ANDROID_NativeBanner", &AdController::ANDROID_NativeBanner)
        .field("ANDROID_Static", &AdController::ANDROID_Static)
        .field("ANDROID_Interstitial", &AdController::ANDROID_Interstitial)
        .field("ANDROID_Rewarded", &AdController::ANDROID_Rewarded)
        .field("ANDROID_Rewarded_Interstitial", &AdController::ANDROID_Rewarded_Interstitial)
        .field("android_TestingDeviceId", &AdController::android_TestingDeviceId)
        .field("showBannerAdOnInitialization", &AdController::showBannerAdOnInitialization)
        .field("bannerToShowOnInit", &AdController::bannerToShowOnInit)
        .field("banner_Position", &AdController::banner_Position)
        .field("adaptiveBannerPosition", &AdController::adaptiveBannerPosition)
        .field("nativebannerPosition", &AdController::nativebannerPosition)
        .field("HasSmartbanner", &AdController::HasSmartbanner)
        .field("showBannerBackground", &AdController::showBannerBackground)
        .field("showCrossPromotions", &AdController::showCrossPromotions)
        .field("jsonDefaultValue", &AdController::jsonDefaultValue)
        .field("lowEndDevicesDefaultJson", &AdController::lowEndDevicesDefaultJson)
        .field("OnAdsInitialize", &AdController::OnAdsInitialize)
        .field("OnRemoteConfigInitialize", &AdController::OnRemoteConfigInitialize)
        .field("initializeSdkAfter", &AdController::initializeSdkAfter)
        .method("InitializeAdsSdk", &AdController::InitializeAdsSdk)
        .method("OnInitializeAds", &AdController::OnInitializeAds)
        .method("LoadAds", &AdController::LoadAds)
        .method("CheckPing", &AdController::CheckPing)
        .method("FetchRemoteConfig", &AdController::FetchRemoteConfig)
        .method("ChangeState", &AdController::ChangeState)
        .method("ShowBannerAd", static_cast<void (AdController::*)()>(&AdController::ShowBannerAd))
        .method("HideBannerAd", static_cast<void (AdController::*)()>(&AdController::HideBannerAd));
    registry.add<DeviceSettingsManager>();
    registry.add<AdOverlay>();
    registry.add<OrvuInternetAvailability::ConnectionManager>();
    registry.add<PluginCallbacksManager>()
        .field("isInstance", &PluginCallbacksManager::isInstance)
        .method("ShowCrossPromotions", &PluginCallbacksManager::ShowCrossPromotions)
        .method("LoadScene", &PluginCallbacksManager::LoadScene);
    registry.add<BannerHandler>().field("type", &BannerHandler::type);
    registry.add<BannerBackgroundHandler>()
        .field("standardBannerUI", &BannerBackgroundHandler::standardBannerUI)
        .field("NativeBannerUI", &BannerBackgroundHandler::NativeBannerUI)
        .field("staticallyInstanced", &BannerBackgroundHandler::staticallyInstanced);
    registry.add<LoadAdsController>().field("AdsPrefab", &LoadAdsController::AdsPrefab);
}
