/*
 * Makes the ad components known to the engine's content registry, together with the fields and
 * methods it may reach by name. The EnumNames specialisations pair texts with the enumerators used
 * by some of those fields. They stand ahead of registerAdComponents because a specialisation has
 * to be declared before the first use that would instantiate the template. A component, field or
 * method left out of the registration is not offered to the registry from here.
 */
#include "game/ads/ads_registry.h"

#include "engine/content/registry.h"
#include "game/ads/ad_controller.h"
#include "game/ads/ad_overlay.h"
#include "game/ads/banner_handler.h"
#include "game/ads/device_settings_manager.h"
#include "game/ads/internet_availability.h"
#include "game/ads/plugin_callbacks_manager.h"

namespace engine::content {

// The text and the enumerator are written separately, so renaming an enumerator in C++ leaves the
// text as it was.
template <>
struct EnumNames<sdk::ads::AdPosition> {
    using P = sdk::ads::AdPosition;
    static constexpr std::pair<const char*, P> values[] = {
        {"Top", P::Top}, {"Bottom", P::Bottom}, {"TopLeft", P::TopLeft}, {"TopRight", P::TopRight},
        {"BottomLeft", P::BottomLeft}, {"BottomRight", P::BottomRight}, {"Center", P::Center}};
};

// These are the controller's own banner kinds, spelt in capitals. BannerType below names the same
// three areas in mixed case, and BannerBackgroundHandler translates between them: Standard to
// BANNER, Native to NATIVE, Adaptive to ADAPTIVE.
template <>
struct EnumNames<AdController::BannerAdTypes> {
    using B = AdController::BannerAdTypes;
    static constexpr std::pair<const char*, B> values[] = {{"BANNER", B::BANNER}, {"ADAPTIVE", B::ADAPTIVE}, {"NATIVE", B::NATIVE}};
};

template <>
struct EnumNames<BannerBackgroundHandler::BannerType> {
    using B = BannerBackgroundHandler::BannerType;
    // Each entry carries its own value, so the listing order need not follow the numbers.
    static constexpr std::pair<const char*, B> values[] = {{"Standard", B::Standard}, {"Native", B::Native}, {"Adaptive", B::Adaptive}};
};

}  // namespace engine::content

// Fills the registry passed in and keeps nothing itself, so it has to run before content that
// names these components is looked up there.
void registerAdComponents(engine::content::ComponentRegistry& registry) {
    // ShowBannerAd and HideBannerAd are overloaded: the backdrop handler calls them with a banner
    // type. The casts at the end of this chain pick the versions without arguments, as a bare
    // member address would be ambiguous.
    registry.add<AdController>()
        .MINIGOLF_FIELD(AdController, sendAdPaidEvents)
        .MINIGOLF_FIELD(AdController, showAdsOnBecomeActive)
        .MINIGOLF_FIELD(AdController, Active_DontdestroyOnLoad)
        .MINIGOLF_FIELD(AdController, delayForGaveReward)
        .MINIGOLF_FIELD(AdController, delayForNoReward)
        .MINIGOLF_FIELD(AdController, showAdDelay)
        .MINIGOLF_FIELD(AdController, enableAdsAnalysis)
        .MINIGOLF_FIELD(AdController, ANDROID_AppID)
        .MINIGOLF_FIELD(AdController, ANDROID_Banner)
        .MINIGOLF_FIELD(AdController, ANDROID_NativeBanner)
        .MINIGOLF_FIELD(AdController, ANDROID_Static)
        .MINIGOLF_FIELD(AdController, ANDROID_Interstitial)
        .MINIGOLF_FIELD(AdController, ANDROID_Rewarded)
        .MINIGOLF_FIELD(AdController, ANDROID_Rewarded_Interstitial)
        .MINIGOLF_FIELD(AdController, android_TestingDeviceId)
        .MINIGOLF_FIELD(AdController, showBannerAdOnInitialization)
        .MINIGOLF_FIELD(AdController, bannerToShowOnInit)
        .MINIGOLF_FIELD(AdController, banner_Position)
        .MINIGOLF_FIELD(AdController, adaptiveBannerPosition)
        .MINIGOLF_FIELD(AdController, nativebannerPosition)
        .MINIGOLF_FIELD(AdController, HasSmartbanner)
        .MINIGOLF_FIELD(AdController, showBannerBackground)
        .MINIGOLF_FIELD(AdController, showCrossPromotions)
        .MINIGOLF_FIELD(AdController, jsonDefaultValue)
        .MINIGOLF_FIELD(AdController, lowEndDevicesDefaultJson)
        .MINIGOLF_FIELD(AdController, OnAdsInitialize)
        .MINIGOLF_FIELD(AdController, OnRemoteConfigInitialize)
        .MINIGOLF_FIELD(AdController, initializeSdkAfter)
        .MINIGOLF_METHOD(AdController, InitializeAdsSdk)
        .MINIGOLF_METHOD(AdController, OnInitializeAds)
        .MINIGOLF_METHOD(AdController, LoadAds)
        .MINIGOLF_METHOD(AdController, CheckPing)
        .MINIGOLF_METHOD(AdController, FetchRemoteConfig)
        .MINIGOLF_METHOD(AdController, ChangeState)
        .method("ShowBannerAd", static_cast<void (AdController::*)()>(&AdController::ShowBannerAd))
        .method("HideBannerAd", static_cast<void (AdController::*)()>(&AdController::HideBannerAd));
    // This component and the next two are registered by type alone, with no fields or methods
    // exposed.
    registry.add<DeviceSettingsManager>();
    registry.add<AdOverlay>();
    registry.add<OrvuInternetAvailability::ConnectionManager>();
    registry.add<PluginCallbacksManager>()
        .MINIGOLF_FIELD(PluginCallbacksManager, isInstance)
        .MINIGOLF_METHOD(PluginCallbacksManager, ShowCrossPromotions)
        .MINIGOLF_METHOD(PluginCallbacksManager, LoadScene);
    // The type says which banner the marker asks for when it starts; left unset it stays Standard.
    registry.add<BannerHandler>().MINIGOLF_FIELD(BannerHandler, type);
    // staticallyInstanced decides whether Awake enforces a single handler. The shared instance
    // pointer is run-time state and is not registered.
    registry.add<BannerBackgroundHandler>()
        .MINIGOLF_FIELD(BannerBackgroundHandler, standardBannerUI)
        .MINIGOLF_FIELD(BannerBackgroundHandler, NativeBannerUI)
        .MINIGOLF_FIELD(BannerBackgroundHandler, staticallyInstanced);
    // With AdsPrefab left empty, LoadAdsController spawns nothing.
    registry.add<LoadAdsController>().MINIGOLF_FIELD(LoadAdsController, AdsPrefab);
}
