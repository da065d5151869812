#include "game/services/services_registry.h"

#include "engine/content/registry.h"
#include "game/remote/remote_services_manager.h"
#include "game/services/ad_widget.h"
#include "game/services/analytics_manager.h"
#include "game/services/cross_promotion.h"
#include "game/services/game_service.h"
#include "game/services/notification_manager.h"
#include "game/services/orvu_analysis_manager.h"
#include "game/services/orvu_session_time_manager.h"
#include "game/services/rate_prompt.h"
#include "game/services/remote_config_fetcher.h"

namespace engine::content {

// The two static entry points every record codec shares; the record gives its members.
template <class R>
struct RecordFieldCodec {
    static bool compile(nlohmann::json& v, CompileContext& ctx) { return FieldCodec<R>::codec().compile(v, ctx); }
    static void apply(R& out, const nlohmann::json& v, ApplyContext& ctx) { FieldCodec<R>::codec().apply(out, v, ctx); }
};

template <>
struct EnumNames<DataType> {
    static constexpr std::pair<const char*, DataType> values[] = {
        {"NUMBER", DataType::NUMBER}, {"STRING", DataType::STRING}, {"BOOLEAN", DataType::BOOLEAN}, {"JSON", DataType::JSON}};
};

template <>
struct EnumNames<FetchVariableType> {
    static constexpr std::pair<const char*, FetchVariableType> values[] = {{"INT", FetchVariableType::INT},
                                                                           {"TEXT", FetchVariableType::TEXT},
                                                                           {"BOOL", FetchVariableType::BOOL},
                                                                           {"JASON", FetchVariableType::JASON}};
};

template <>
struct EnumNames<OrvuAnalysisManager::AnalyticsType> {
    using T = OrvuAnalysisManager::AnalyticsType;
    static constexpr std::pair<const char*, T> values[] = {
        {"ENGINE", T::ENGINE}, {"CLOUD", T::CLOUD}, {"SOCIAL", T::SOCIAL}, {"NONE", T::NONE}};
};

template <>
struct EnumNames<OrvuSessionTimeManager::SessionTimeMethods> {
    using T = OrvuSessionTimeManager::SessionTimeMethods;
    static constexpr std::pair<const char*, T> values[] = {{"TimedRoutine", T::TimedRoutine}, {"EveryFrame", T::EveryFrame}};
};

template <>
struct FieldCodec<RemoteData> : RecordFieldCodec<RemoteData> {
    static const RecordCodec<RemoteData>& codec() {
        static const auto c = RecordCodec<RemoteData>()
                                  .member("name", &RemoteData::name)
                                  .member("type", &RemoteData::type)
                                  .member("DefaultValue_Number", &RemoteData::DefaultValue_Number)
                                  .member("DefaultValue_String", &RemoteData::DefaultValue_String)
                                  .member("DefaultValue_Boolean", &RemoteData::DefaultValue_Boolean)
                                  .member("DefaultValue_Json", &RemoteData::DefaultValue_Json)
                                  .member("receivers", &RemoteData::receivers);
        return c;
    }
};

template <>
struct FieldCodec<RemoteConfigVariable> : RecordFieldCodec<RemoteConfigVariable> {
    static const RecordCodec<RemoteConfigVariable>& codec() {
        static const auto c = RecordCodec<RemoteConfigVariable>()
                                  .member("variableName", &RemoteConfigVariable::variableName)
                                  .member("isSynced", &RemoteConfigVariable::isSynced)
                                  .member("fetchVariableType", &RemoteConfigVariable::fetchVariableType)
                                  .member("fetchVariableInt", &RemoteConfigVariable::fetchVariableInt)
                                  .member("fetchVariableBoal", &RemoteConfigVariable::fetchVariableBoal)
                                  .member("fetchVariableString", &RemoteConfigVariable::fetchVariableString)
                                  .member("fetchVariableJson", &RemoteConfigVariable::fetchVariableJson);
        return c;
    }
};

template <>
struct EnumNames<EmojiType> {
    static constexpr std::pair<const char*, EmojiType> values[] = {
        {"Slightly_Smiling_Face", EmojiType::Slightly_Smiling_Face},
        {"Upside_Down_Face", EmojiType::Upside_Down_Face},
        {"Smiling_Face_With_Halo", EmojiType::Smiling_Face_With_Halo},
        {"Winking_Face", EmojiType::Winking_Face},
        {"Squinting_Face_With_Tongue", EmojiType::Squinting_Face_With_Tongue},
        {"Winking_Face_With_Tongue", EmojiType::Winking_Face_With_Tongue},
        {"Zany_Face", EmojiType::Zany_Face},
        {"Smiling_Face_With_Heart_Eyes", EmojiType::Smiling_Face_With_Heart_Eyes},
        {"Face_Blowing_A_Kiss", EmojiType::Face_Blowing_A_Kiss},
        {"Smiling_Face_With_3_Hearts", EmojiType::Smiling_Face_With_3_Hearts},
        {"Kissing_Face", EmojiType::Kissing_Face},
        {"Rolling_On_The_Floor_Laughing", EmojiType::Rolling_On_The_Floor_Laughing},
        {"Face_With_Tears_Of_Joy", EmojiType::Face_With_Tears_Of_Joy},
        {"Smiling_Face_With_Sunglasses", EmojiType::Smiling_Face_With_Sunglasses},
        {"Nerd_Face", EmojiType::Nerd_Face},
        {"Flushed_Face", EmojiType::Flushed_Face},
        {"Face_With_Steam_From_Nose", EmojiType::Face_With_Steam_From_Nose},
        {"Exploding_Head", EmojiType::Exploding_Head},
        {"Loudly_Crying_Face", EmojiType::Loudly_Crying_Face},
        {"Sad_But_Relieved_Face", EmojiType::Sad_But_Relieved_Face},
        {"Nauseated_Face", EmojiType::Nauseated_Face},
        {"Face_Vomiting", EmojiType::Face_Vomiting}};
};

template <>
struct EnumNames<NotificationManager::InGameNotification> {
    using T = NotificationManager::InGameNotification;
    static constexpr std::pair<const char*, T> values[] = {{"Achievement", T::Achievement}, {"Welcomeback", T::Welcomeback}};
};

template <>
struct EnumNames<sdk::notify::Importance> {
    using T = sdk::notify::Importance;
    static constexpr std::pair<const char*, T> values[] = {
        {"None", T::None}, {"Low", T::Low}, {"Default", T::Default}, {"High", T::High}};
};

template <>
struct FieldCodec<CustomAdWidget> : RecordFieldCodec<CustomAdWidget> {
    static const RecordCodec<CustomAdWidget>& codec() {
        static const auto c = RecordCodec<CustomAdWidget>()
                                  .member("adRender", &CustomAdWidget::adRender)
                                  .member("bundleId", &CustomAdWidget::bundleId)
                                  .member("appId", &CustomAdWidget::appId);
        return c;
    }
};

template <>
struct FieldCodec<PlayerEmoji> : RecordFieldCodec<PlayerEmoji> {
    static const RecordCodec<PlayerEmoji>& codec() {
        static const auto c =
            RecordCodec<PlayerEmoji>().member("emoji", &PlayerEmoji::emoji).member("emojiUTF32code", &PlayerEmoji::emojiUTF32code);
        return c;
    }
};

template <>
struct FieldCodec<EmojiConfig> : RecordFieldCodec<EmojiConfig> {
    static const RecordCodec<EmojiConfig>& codec() {
        static const auto c = RecordCodec<EmojiConfig>()
                                  .member("totalEmojis", &EmojiConfig::totalEmojis)
                                  .member("value1", &EmojiConfig::value1)
                                  .member("value_1", &EmojiConfig::value_1)
                                  .member("value_2", &EmojiConfig::value_2);
        return c;
    }
};

template <>
struct FieldCodec<NotificationManager::NotificationConfig> : RecordFieldCodec<NotificationManager::NotificationConfig> {
    using C = NotificationManager::NotificationConfig;
    static const RecordCodec<C>& codec() {
        static const auto c = RecordCodec<C>()
                                  .member("isInGame", &C::isInGame)
                                  .member("inGameType", &C::inGameType)
                                  .member("title", &C::title)
                                  .member("title_emoji", &C::title_emoji)
                                  .member("description", &C::description)
                                  .member("description_emoji", &C::description_emoji)
                                  .member("small_icon_Name", &C::small_icon_Name)
                                  .member("large_Icon_Name", &C::large_Icon_Name)
                                  .member("days", &C::days)
                                  .member("hours", &C::hours)
                                  .member("minutes", &C::minutes)
                                  .member("seconds", &C::seconds)
                                  .member("hasRepeatInterval", &C::hasRepeatInterval)
                                  .member("repeat_days", &C::repeat_days)
                                  .member("repeat_hours", &C::repeat_hours)
                                  .member("repeat_minutes", &C::repeat_minutes);
        return c;
    }
};

}  // namespace engine::content

void registerServiceComponents(engine::content::ComponentRegistry& registry) {
    registry.add<RemoteServicesManager>()
        .field("isInstance", &RemoteServicesManager::isInstance)
        .field("fetchOnStart", &RemoteServicesManager::fetchOnStart)
        .field("remote_Data", &RemoteServicesManager::remote_Data)
        .method("FetchRemoteConfig", &RemoteServicesManager::FetchRemoteConfig);
    registry.add<RemoteConfigFetcher>()
        .field("hasPluginRemoteConfig", &RemoteConfigFetcher::hasPluginRemoteConfig)
        .field("initialWaitForWait", &RemoteConfigFetcher::initialWaitForWait)
        .field("remoteConfigVariables", &RemoteConfigFetcher::remoteConfigVariables)
        .field("onDataFetchedComplete", &RemoteConfigFetcher::onDataFetchedComplete)
        .field("onDataFetchedFailed", &RemoteConfigFetcher::onDataFetchedFailed)
        .method("FetchRemoteConfig", &RemoteConfigFetcher::FetchRemoteConfig)
        .method("updateDataFromPref", &RemoteConfigFetcher::updateDataFromPref);
    registry.add<OrvuAnalysisManager>()
        .field("analyticsType", &OrvuAnalysisManager::analyticsType)
        .field("OnCloudInitialized", &OrvuAnalysisManager::OnCloudInitialized)
        .field("sendAnalytics", &OrvuAnalysisManager::sendAnalytics)
        .method("SendDevicModel", &OrvuAnalysisManager::SendDevicModel)
        .method("AdAnalysis", &OrvuAnalysisManager::AdAnalysis);
    registry.add<OrvuSessionTimeManager>()
        .field("sessionTimeMethod", &OrvuSessionTimeManager::sessionTimeMethod)
        .field("maxSessionThreshold", &OrvuSessionTimeManager::maxSessionThreshold);
    registry.add<AnalyticsManager>().field("TimeSpentAnalytics", &AnalyticsManager::TimeSpentAnalytics);
    registry.add<NotificationManager>()
        .field("isInstance", &NotificationManager::isInstance)
        .field("importance", &NotificationManager::importance)
        .field("Androidnotfications", &NotificationManager::Androidnotfications)
        .field("AndroidInGamenotfications", &NotificationManager::AndroidInGamenotfications)
        .field("Iosnotfications", &NotificationManager::Iosnotfications);
    registry.add<InappReviewManager>().method("showRateMenu", &InappReviewManager::showRateMenu);
    registry.add<NativeAndroidRateDialogListener>()
        .field("passiveStar", &NativeAndroidRateDialogListener::passiveStar)
        .field("activeStar", &NativeAndroidRateDialogListener::activeStar)
        .field("title", &NativeAndroidRateDialogListener::title)
        .field("stars", &NativeAndroidRateDialogListener::stars)
        .field("finalPanel", &NativeAndroidRateDialogListener::finalPanel)
        .field("rateButton", &NativeAndroidRateDialogListener::rateButton)
        .field("exitButton", &NativeAndroidRateDialogListener::exitButton)
        .method("starsClicked", &NativeAndroidRateDialogListener::starsClicked)
        .method("rateInStoreClicked", &NativeAndroidRateDialogListener::rateInStoreClicked)
        .method("laterBtnClicked", &NativeAndroidRateDialogListener::laterBtnClicked);
    registry.add<IOSRateMenuSupportManager>()
        .field("txt_Loading", &IOSRateMenuSupportManager::txt_Loading)
        .field("txt_Ok", &IOSRateMenuSupportManager::txt_Ok)
        .field("timer", &IOSRateMenuSupportManager::timer)
        .method("okButtonCLicked", &IOSRateMenuSupportManager::okButtonCLicked);
    registry.add<CrossPromoCreater>()
        .field("game_id", &CrossPromoCreater::game_id)
        .field("game_Title", &CrossPromoCreater::game_Title)
        .field("game_Discription", &CrossPromoCreater::game_Discription)
        .field("bundle_Id", &CrossPromoCreater::bundle_Id)
        .field("ios_GameID", &CrossPromoCreater::ios_GameID)
        .field("ratings_Android", &CrossPromoCreater::ratings_Android)
        .field("ratings_IOS", &CrossPromoCreater::ratings_IOS)
        .field("sprite_Icon", &CrossPromoCreater::sprite_Icon)
        .field("sprite_Icon_IOS", &CrossPromoCreater::sprite_Icon_IOS)
        .field("sprite_BG", &CrossPromoCreater::sprite_BG)
        .field("sprite_Promo", &CrossPromoCreater::sprite_Promo)
        .field("sprite_button", &CrossPromoCreater::sprite_button)
        .field("adVideo", &CrossPromoCreater::adVideo)
        .field("tint", &CrossPromoCreater::tint);
    registry.add<CrossPromoManager>()
        .field("fetchOnStart", &CrossPromoManager::fetchOnStart)
        .method("FetchCrossPromos", &CrossPromoManager::FetchCrossPromos)
        .method("DestroyCrossPromotion", &CrossPromoManager::DestroyCrossPromotion)
        .method("ShowCrossPromo", &CrossPromoManager::ShowCrossPromo)
        .method("ShowCrossPromotion", &CrossPromoManager::ShowCrossPromotion);
    registry.add<CrossPromotionDialog>()
        .field("crossPromoBG", &CrossPromotionDialog::crossPromoBG)
        .field("img_BG", &CrossPromotionDialog::img_BG)
        .field("img_Icon", &CrossPromotionDialog::img_Icon)
        .field("txt_Title", &CrossPromotionDialog::txt_Title)
        .field("txt_Discription", &CrossPromotionDialog::txt_Discription)
        .field("btn_Get", &CrossPromotionDialog::btn_Get)
        .field("btn_Cross", &CrossPromotionDialog::btn_Cross)
        .field("btn_cross_Menu", &CrossPromotionDialog::btn_cross_Menu)
        .field("crossImage", &CrossPromotionDialog::crossImage)
        .field("closeText", &CrossPromotionDialog::closeText)
        .field("giftIcon", &CrossPromotionDialog::giftIcon)
        .field("rewardedTimer", &CrossPromotionDialog::rewardedTimer)
        .field("crossPromoObj", &CrossPromotionDialog::crossPromoObj)
        .method("GetGame", &CrossPromotionDialog::GetGame)
        .method("CloseAd", &CrossPromotionDialog::CloseAd)
        .method("HideNativeBanner", &CrossPromotionDialog::HideNativeBanner);
    registry.add<AdWidget>()
        .field("isCustomWidget", &AdWidget::isCustomWidget)
        .field("customAds", &AdWidget::customAds)
        .field("renderImage", &AdWidget::renderImage)
        .field("clickableButton", &AdWidget::clickableButton)
        .field("adLogo", &AdWidget::adLogo)
        .field("downloadButton", &AdWidget::downloadButton)
        .method("DownloadButtonClicked", &AdWidget::DownloadButtonClicked)
        .method("EnableDisbaleBanner", &AdWidget::EnableDisbaleBanner);
    registry.add<GameService>()
        .field("environment", &GameService::environment)
        .field("OnInitializeComplete", &GameService::OnInitializeComplete);
}
