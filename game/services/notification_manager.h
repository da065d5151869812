/*
 * Declares the records that notifications are built from and the component that sends them. A
 * NotificationConfig holds texts with placeholders, and its EmojiConfig says which emoji Compose
 * puts in, using the characters of the emojis table. One copy per world, held in instance, does
 * the work: it subscribes to the service, settles permission and then schedules. Received
 * notifications leave through a static event, or wait in the component until that event has a
 * listener.
 */
#pragma once
// The game's local notifications: asks for permission until the player answers for good,
// schedules the return reminders (replacing those of the last run) and posts in-game ones.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "sdk/notify/local_notifications.h"

// Serves as the key into NotificationManager::emojis. A new value needs a row there too, or it
// composes to nothing.
enum class EmojiType {
    Slightly_Smiling_Face = 0,
    Upside_Down_Face,
    Smiling_Face_With_Halo,
    Winking_Face,
    Squinting_Face_With_Tongue,
    Winking_Face_With_Tongue,
    Zany_Face,
    Smiling_Face_With_Heart_Eyes,
    Face_Blowing_A_Kiss,
    Smiling_Face_With_3_Hearts,
    Kissing_Face,
    Rolling_On_The_Floor_Laughing,
    Face_With_Tears_Of_Joy,
    Smiling_Face_With_Sunglasses,
    Nerd_Face,
    Flushed_Face,
    Face_With_Steam_From_Nose,
    Exploding_Head,
    Loudly_Crying_Face,
    Sad_But_Relieved_Face,
    Nauseated_Face,
    Face_Vomiting
};

struct PlayerEmoji {
    EmojiType emoji = EmojiType::Slightly_Smiling_Face;
    std::string emojiUTF32code;  // not used when composing: the table decides
};

// With totalEmojis at 1 only value1 is read; at 2 only value_1 and value_2 are. The similar names
// are separate fields, so filling the wrong one leaves the default emoji in the text.
struct EmojiConfig {
    int totalEmojis = 0;
    PlayerEmoji value1;
    PlayerEmoji value_1;
    PlayerEmoji value_2;
};

struct Emoji {
    EmojiType emoji = EmojiType::Slightly_Smiling_Face;
    std::string emojiUTF32code;  // the character, UTF-8 encoded
};

class NotificationManager : public engine::Component {
    MINIGOLF_COMPONENT(NotificationManager)
public:
    enum class Platform { Android = 0, IOS = 1 };

    // Reminders and in-game notifications share this record. Reminders use the delay and repeat
    // fields, in-game ones are matched by inGameType and ignore both.
    struct NotificationConfig {
        enum class InGameNotification { Achievement = 0, Welcomeback = 1 };
        bool isInGame = false;
        InGameNotification inGameType = InGameNotification::Achievement;
        std::string title;
        EmojiConfig title_emoji;
        std::string description;
        EmojiConfig description_emoji;
        std::string small_icon_Name;
        std::string large_Icon_Name;
        // The four delay parts are added together, counted from the moment of scheduling and not
        // from a time of day.
        int days = 0;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        // The repeat fields below are read only when this is set.
        bool hasRepeatInterval = false;
        int repeat_days = 0;
        int repeat_hours = 0;
        int repeat_minutes = 0;
    };
    using InGameNotification = NotificationConfig::InGameNotification;

    static inline engine::PerWorld<NotificationManager*> instance{nullptr};
    // Key of the stored permission answer; under a different key the earlier answer would not be
    // found and the player would be asked again.
    static inline const std::string notficationPermissionString = "Permission_Status";
    static inline const std::string kChannelId = "channel_id";
    // Must stay the same between runs, because each start cancels the earlier reminders by this
    // name.
    static inline const std::string kReminderGroup = "reminder";
    static const std::vector<Emoji> emojis;
    static inline engine::Event<const sdk::notify::Received&> OnNotificationOpenedAndroid;

    // Off by default: the component stays idle unless this is set before Awake.
    bool isInstance = false;
    sdk::notify::Importance importance = sdk::notify::Importance::Default;
    std::vector<NotificationConfig> Androidnotfications;
    std::vector<NotificationConfig> AndroidInGamenotfications;
    std::vector<NotificationConfig> Iosnotfications;
    // Empty until RegisterChannel fills it.
    sdk::notify::Channel channel;
    Platform selectedPlatform = Platform::Android;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SendInGameNotification(InGameNotification type);
    void SetupNotficationsAndroid();
    void RegisterNotificationsAndroid();
    void NotificationOpenedCallbackAndroid(const sdk::notify::Received& data);
    static std::string ConvertHexToEmojiString(EmojiType type);
    static int GetPermissionStatus();
    static void SetPermissionStatus(int status);
    // A title or text with its emoji put in: "{0}" and "{1}" are replaced.
    static std::string Compose(const std::string& text, const EmojiConfig& emoji);
    // Seconds from the record's delay fields, and of its repeat interval.
    static long long DelaySeconds(const NotificationConfig& config);
    static long long RepeatSeconds(const NotificationConfig& config);

private:
    engine::Routine RequestNotificationPermissionAndroid();
    void RegisterChannel();
    void SendAndCheck(const sdk::notify::Notification& notification, const std::string& channelId);
    sdk::notify::Notification Build(const NotificationConfig& config, long long delaySeconds) const;
    // Set on the first subscription, so that repeated setup does not deliver each notification
    // twice.
    bool subscribed_ = false;
    // Received while nothing could show them (the start-up scene has no menus yet).
    std::vector<sdk::notify::Received> unshown_;
};
