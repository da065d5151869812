/*
 * Tells the content system how to name the data and components of the game's services. The
 * EnumNames specialisations pair text with enum values, the FieldCodec specialisations pair text
 * with the members of plain records, and registerServiceComponents lists the fields and methods
 * that each component offers by name. The specialisations stand before the registration function
 * because C++ requires an explicit specialisation to be declared before the first use that would
 * instantiate the general template.
 */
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

// The specialisations must sit in a namespace that encloses the primary template, which is why
// this block reopens engine::content.
template <>
struct EnumNames<DataType> {
    // The array takes its size from the list, so a new enumerator needs just one more pair here.
    // Without that pair the enumerator has no name in this table.
    static constexpr std::pair<const char*, DataType> values[] = {
        {"NUMBER", DataType::NUMBER}, {"STRING", DataType::STRING}, {"BOOLEAN", DataType::BOOLEAN}, {"JSON", DataType::JSON}};
};

// The text follows the enumerators letter for letter, including "JASON"; a corrected spelling here
// would no longer match data written with the present one.
template <>
struct EnumNames<FetchVariableType> {
    static constexpr std::pair<const char*, FetchVariableType> values[] = {{"INT", FetchVariableType::INT},
                                                                           {"TEXT", FetchVariableType::TEXT},
                                                                           {"BOOL", FetchVariableType::BOOL},
                                                                           {"JASON", FetchVariableType::JASON}};
};

// Each pair carries its own value, so the order of the rows need not follow the enum, unlike the
// name table in OrvuSessionTimeManager::StateName, which is read by position.
template <>
struct EnumNames<OrvuAnalysisManager::AnalyticsType> {
    using T = OrvuAnalysisManager::AnalyticsType;
    static constexpr std::pair<const char*, T> values[] = {
        {"ENGINE", T::ENGINE}, {"CLOUD", T::CLOUD}, {"SOCIAL", T::SOCIAL}, {"NONE", T::NONE}};
};

// Chooses what drives the session clock: "TimedRoutine" checks once per second in a coroutine,
// "EveryFrame" checks in Update.
template <>
struct EnumNames<OrvuSessionTimeManager::SessionTimeMethods> {
    using T = OrvuSessionTimeManager::SessionTimeMethods;
    static constexpr std::pair<const char*, T> values[] = {{"TimedRoutine", T::TimedRoutine}, {"EveryFrame", T::EveryFrame}};
};

// The specialisation adds just the member table; the remaining behaviour comes from the
// RecordFieldCodec base.
template <>
struct FieldCodec<RemoteData> : RecordFieldCodec<RemoteData> {
    static const RecordCodec<RemoteData>& codec() {
        // A function-local static is built on the first call and lives until the program ends, so
        // the returned reference stays valid and no start-up order between source files matters.
        // The other codecs below use the same pattern.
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

// Covers the variable's name, its type, the sync flag and the four value fields, of which
// fetchVariableType selects the one that a fetch fills. A value given in the content acts as the
// starting value: an INT variable with fetchVariableInt 5 answers getIntRemoteConfigValue with 5
// until a fetch or updateDataFromPref replaces it.
template <>
struct FieldCodec<RemoteConfigVariable> : RecordFieldCodec<RemoteConfigVariable> {
    static const RecordCodec<RemoteConfigVariable>& codec() {
        // The quoted text and the member pointer are independent of each other. Renaming a C++
        // member leaves the quoted name, and so existing data, as it was, whereas changing the
        // text changes the name that data must use.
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

// C++ offers no enumerator names at run time here, so the names are spelled out by hand. An emoji
// added to the enum needs its own row.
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

// The enum is nested in NotificationManager, so the alias keeps the rows short; it has no effect
// on the names.
template <>
struct EnumNames<NotificationManager::InGameNotification> {
    using T = NotificationManager::InGameNotification;
    static constexpr std::pair<const char*, T> values[] = {{"Achievement", T::Achievement}, {"Welcomeback", T::Welcomeback}};
};

// This enum comes from the notification SDK, yet its names are defined here, so a change to the
// SDK's enumerators has to be followed in this table.
template <>
struct EnumNames<sdk::notify::Importance> {
    using T = sdk::notify::Importance;
    static constexpr std::pair<const char*, T> values[] = {
        {"None", T::None}, {"Low", T::Low}, {"Default", T::Default}, {"High", T::High}};
};

// Three members make up the record; a member added to CustomAdWidget stays unknown to this codec
// until it is listed here.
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

// Pairs the emoji choice with its UTF-32 code as two separate members; nothing in this table
// derives one from the other or checks that they agree.
template <>
struct FieldCodec<PlayerEmoji> : RecordFieldCodec<PlayerEmoji> {
    static const RecordCodec<PlayerEmoji>& codec() {
        static const auto c =
            RecordCodec<PlayerEmoji>().member("emoji", &PlayerEmoji::emoji).member("emojiUTF32code", &PlayerEmoji::emojiUTF32code);
        return c;
    }
};

// "value1" and "value_1" are two different members that differ by one underscore, so a slip in the
// data addresses the other one.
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

// Flattens one notification into a single record: texts with their emoji, icon names, the delay
// and the repeat interval. The delay goes down to seconds, while the repeat part has no seconds
// member.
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

// Each statement adds one component type and chains its fields and methods onto the result. What
// is left out of a chain is not offered by name through this registration, which suits state that
// a component builds for itself while running.
void registerServiceComponents(engine::content::ComponentRegistry& registry) {
    registry.add<RemoteServicesManager>()
        .MINIGOLF_FIELD(RemoteServicesManager, isInstance)
        .MINIGOLF_FIELD(RemoteServicesManager, fetchOnStart)
        .MINIGOLF_FIELD(RemoteServicesManager, remote_Data)
        .MINIGOLF_METHOD(RemoteServicesManager, FetchRemoteConfig);
    // The results of a run, dependencyStatus and fetchValue, are left out. FetchRemoteConfig,
    // called by name, starts a fetch without the start delay and without installing the defaults,
    // and still does nothing while hasPluginRemoteConfig is set.
    registry.add<RemoteConfigFetcher>()
        .MINIGOLF_FIELD(RemoteConfigFetcher, hasPluginRemoteConfig)
        .MINIGOLF_FIELD(RemoteConfigFetcher, initialWaitForWait)
        .MINIGOLF_FIELD(RemoteConfigFetcher, remoteConfigVariables)
        .MINIGOLF_FIELD(RemoteConfigFetcher, onDataFetchedComplete)
        .MINIGOLF_FIELD(RemoteConfigFetcher, onDataFetchedFailed)
        .MINIGOLF_METHOD(RemoteConfigFetcher, FetchRemoteConfig)
        .MINIGOLF_METHOD(RemoteConfigFetcher, updateDataFromPref);
    // OnCloudInitialized is raised from Start, so a listener has to be connected before then to
    // hear it. PaidAdAnalytics is not listed; it takes pointers to ad structures and is called
    // from C++ code.
    registry.add<OrvuAnalysisManager>()
        .MINIGOLF_FIELD(OrvuAnalysisManager, analyticsType)
        .MINIGOLF_FIELD(OrvuAnalysisManager, OnCloudInitialized)
        .MINIGOLF_FIELD(OrvuAnalysisManager, sendAnalytics)
        .MINIGOLF_METHOD(OrvuAnalysisManager, SendDevicModel)
        .MINIGOLF_METHOD(OrvuAnalysisManager, AdAnalysis);
    // The list of marks and the clock values are left out because Awake and CalculateSession
    // produce them. A maxSessionThreshold of 20 yields marks at 2, 5, 10, 15 and 20 minutes; a
    // value of 3 leaves just the 2-minute mark, which is added without a test.
    registry.add<OrvuSessionTimeManager>()
        .MINIGOLF_FIELD(OrvuSessionTimeManager, sessionTimeMethod)
        .MINIGOLF_FIELD(OrvuSessionTimeManager, maxSessionThreshold);
    // One field is offered here and no method, so this component cannot be called by name through
    // this registration.
    registry.add<AnalyticsManager>().MINIGOLF_FIELD(AnalyticsManager, TimeSpentAnalytics);
    registry.add<NotificationManager>()
        .MINIGOLF_FIELD(NotificationManager, isInstance)
        .MINIGOLF_FIELD(NotificationManager, importance)
        .MINIGOLF_FIELD(NotificationManager, Androidnotfications)
        .MINIGOLF_FIELD(NotificationManager, AndroidInGamenotfications)
        .MINIGOLF_FIELD(NotificationManager, Iosnotfications);
    // There are no fields to set. showRateMenu forwards to requireRate, so a call by name runs the
    // same review flow as the star dialog.
    registry.add<InappReviewManager>().MINIGOLF_METHOD(InappReviewManager, showRateMenu);
    // index is left out because it holds the player's choice. The order of stars matters:
    // starsClicked compares positions in that list with the number in the clicked object's name,
    // so the list must run from the first star to the last.
    registry.add<NativeAndroidRateDialogListener>()
        .MINIGOLF_FIELD(NativeAndroidRateDialogListener, passiveStar)
        .MINIGOLF_FIELD(NativeAndroidRateDialogListener, activeStar)
        .MINIGOLF_FIELD(NativeAndroidRateDialogListener, title)
        .MINIGOLF_FIELD(NativeAndroidRateDialogListener, stars)
        .MINIGOLF_FIELD(NativeAndroidRateDialogListener, finalPanel)
        .MINIGOLF_FIELD(NativeAndroidRateDialogListener, rateButton)
        .MINIGOLF_FIELD(NativeAndroidRateDialogListener, exitButton)
        .MINIGOLF_METHOD(NativeAndroidRateDialogListener, starsClicked)
        .MINIGOLF_METHOD(NativeAndroidRateDialogListener, rateInStoreClicked)
        .MINIGOLF_METHOD(NativeAndroidRateDialogListener, laterBtnClicked);
    // timer is counted down at 1.2 times real time, so the value set here is not the exact wait:
    // 3.0 shows the loading text for about 2.5 seconds.
    registry.add<IOSRateMenuSupportManager>()
        .MINIGOLF_FIELD(IOSRateMenuSupportManager, txt_Loading)
        .MINIGOLF_FIELD(IOSRateMenuSupportManager, txt_Ok)
        .MINIGOLF_FIELD(IOSRateMenuSupportManager, timer)
        .MINIGOLF_METHOD(IOSRateMenuSupportManager, okButtonCLicked);
    // Data fields alone, without methods. The Android and iOS ratings and the two icons are
    // separate entries, so setting one of a pair does not fill the other here. Spellings such as
    // game_Discription are the real member names and must be kept.
    registry.add<CrossPromoCreater>()
        .MINIGOLF_FIELD(CrossPromoCreater, game_id)
        .MINIGOLF_FIELD(CrossPromoCreater, game_Title)
        .MINIGOLF_FIELD(CrossPromoCreater, game_Discription)
        .MINIGOLF_FIELD(CrossPromoCreater, bundle_Id)
        .MINIGOLF_FIELD(CrossPromoCreater, ios_GameID)
        .MINIGOLF_FIELD(CrossPromoCreater, ratings_Android)
        .MINIGOLF_FIELD(CrossPromoCreater, ratings_IOS)
        .MINIGOLF_FIELD(CrossPromoCreater, sprite_Icon)
        .MINIGOLF_FIELD(CrossPromoCreater, sprite_Icon_IOS)
        .MINIGOLF_FIELD(CrossPromoCreater, sprite_BG)
        .MINIGOLF_FIELD(CrossPromoCreater, sprite_Promo)
        .MINIGOLF_FIELD(CrossPromoCreater, sprite_button)
        .MINIGOLF_FIELD(CrossPromoCreater, adVideo)
        .MINIGOLF_FIELD(CrossPromoCreater, tint);
    // ShowCrossPromo and ShowCrossPromotion are two distinct methods with nearly the same name;
    // check which one is meant before connecting a button.
    registry.add<CrossPromoManager>()
        .MINIGOLF_FIELD(CrossPromoManager, fetchOnStart)
        .MINIGOLF_METHOD(CrossPromoManager, FetchCrossPromos)
        .MINIGOLF_METHOD(CrossPromoManager, DestroyCrossPromotion)
        .MINIGOLF_METHOD(CrossPromoManager, ShowCrossPromo)
        .MINIGOLF_METHOD(CrossPromoManager, ShowCrossPromotion);
    // Closing and the store button are offered as methods, next to the fields that hold the
    // dialog's parts. btn_Cross and btn_cross_Menu are separate fields and differ in letter case
    // too.
    registry.add<CrossPromotionDialog>()
        .MINIGOLF_FIELD(CrossPromotionDialog, crossPromoBG)
        .MINIGOLF_FIELD(CrossPromotionDialog, img_BG)
        .MINIGOLF_FIELD(CrossPromotionDialog, img_Icon)
        .MINIGOLF_FIELD(CrossPromotionDialog, txt_Title)
        .MINIGOLF_FIELD(CrossPromotionDialog, txt_Discription)
        .MINIGOLF_FIELD(CrossPromotionDialog, btn_Get)
        .MINIGOLF_FIELD(CrossPromotionDialog, btn_Cross)
        .MINIGOLF_FIELD(CrossPromotionDialog, btn_cross_Menu)
        .MINIGOLF_FIELD(CrossPromotionDialog, crossImage)
        .MINIGOLF_FIELD(CrossPromotionDialog, closeText)
        .MINIGOLF_FIELD(CrossPromotionDialog, giftIcon)
        .MINIGOLF_FIELD(CrossPromotionDialog, rewardedTimer)
        .MINIGOLF_FIELD(CrossPromotionDialog, crossPromoObj)
        .MINIGOLF_METHOD(CrossPromotionDialog, GetGame)
        .MINIGOLF_METHOD(CrossPromotionDialog, CloseAd)
        .MINIGOLF_METHOD(CrossPromotionDialog, HideNativeBanner);
    // The macros take the real member names, so EnableDisbaleBanner has to be written exactly as
    // it is declared in the class.
    registry.add<AdWidget>()
        .MINIGOLF_FIELD(AdWidget, isCustomWidget)
        .MINIGOLF_FIELD(AdWidget, customAds)
        .MINIGOLF_FIELD(AdWidget, renderImage)
        .MINIGOLF_FIELD(AdWidget, clickableButton)
        .MINIGOLF_FIELD(AdWidget, adLogo)
        .MINIGOLF_FIELD(AdWidget, downloadButton)
        .MINIGOLF_METHOD(AdWidget, DownloadButtonClicked)
        .MINIGOLF_METHOD(AdWidget, EnableDisbaleBanner);
    // The last chain offers two fields and no method; a new service component gets its own
    // statement after it, ended by its own semicolon.
    registry.add<GameService>()
        .MINIGOLF_FIELD(GameService, environment)
        .MINIGOLF_FIELD(GameService, OnInitializeComplete);
}
