/*
 * Schedules reminders, posts in-game notifications and passes received ones on to listeners. Start
 * leads to SetupNotficationsAndroid, which subscribes to the service and then registers the
 * reminders at once, asks for permission first, or stops, depending on the stored answer. Both
 * kinds of notification are made by Build and sent by SendAndCheck. Update drives delivery each
 * frame, and whatever arrives before anyone listens waits in unshown_.
 */
#include "game/services/notification_manager.h"

#include <ctime>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/progress/game_constants.h"

namespace {

using sdk::notify::NotificationService;
using sdk::notify::PermissionStatus;

// Takes seconds since the Unix epoch: 0 gives "1970-01-01 00:00:00 UTC". Used for log lines.
std::string utcText(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[64] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts);
    return text;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the placeholder
    // is not replaced again. The placeholder must not be empty, or a match would be found at every
    // position.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

}  // namespace

// Looked up by the enum value in each row, not by position, so the order of rows does not matter.
const std::vector<Emoji> NotificationManager::emojis = {
    {EmojiType::Slightly_Smiling_Face, "\U0001F642"},
    {EmojiType::Upside_Down_Face, "\U0001F643"},
    {EmojiType::Smiling_Face_With_Halo, "\U0001F607"},
    {EmojiType::Winking_Face, "\U0001F609"},
    {EmojiType::Squinting_Face_With_Tongue, "\U0001F61D"},
    {EmojiType::Winking_Face_With_Tongue, "\U0001F61C"},
    {EmojiType::Zany_Face, "\U0001F92A"},
    {EmojiType::Smiling_Face_With_Heart_Eyes, "\U0001F60D"},
    {EmojiType::Face_Blowing_A_Kiss, "\U0001F618"},
    {EmojiType::Smiling_Face_With_3_Hearts, "\U0001F970"},
    {EmojiType::Kissing_Face, "\U0001F617"},
    {EmojiType::Rolling_On_The_Floor_Laughing, "\U0001F923"},
    {EmojiType::Face_With_Tears_Of_Joy, "\U0001F602"},
    {EmojiType::Smiling_Face_With_Sunglasses, "\U0001F60E"},
    {EmojiType::Nerd_Face, "\U0001F913"},
    {EmojiType::Flushed_Face, "\U0001F633"},
    {EmojiType::Face_With_Steam_From_Nose, "\U0001F624"},
    {EmojiType::Exploding_Head, "\U0001F92F"},
    {EmojiType::Loudly_Crying_Face, "\U0001F62D"},
    {EmojiType::Sad_But_Relieved_Face, "\U0001F625"},
    {EmojiType::Nauseated_Face, "\U0001F922"},
    {EmojiType::Face_Vomiting, "\U0001F92E"}};

void NotificationManager::Awake() {
    // A copy without this flag never claims the slot, and Start and Update then do nothing for it.
    if (!isInstance) return;
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
}

void NotificationManager::OnDestroy() {
    // A duplicate that is going away must leave the live copy's pointer alone.
    if (instance == this) instance = nullptr;
}

void NotificationManager::Start() {
    if (instance == this) SetupNotficationsAndroid();
}

void NotificationManager::Update() {
    if (instance != this) return;
    // Delivery happens when this is called, so it runs every frame to catch notifications that
    // fall due during play.
    if (auto* service = NotificationService::Shared()) service->DeliverDue();
    if (!unshown_.empty() && OnNotificationOpenedAndroid.hasListeners()) {
        // The queue is emptied before raising, so anything a listener causes to be queued goes
        // into a fresh list and not the one being walked.
        auto waiting = std::move(unshown_);
        unshown_.clear();
        for (const auto& data : waiting) OnNotificationOpenedAndroid.raise(data);
    }
}

// With no stored answer this reads as 0.
int NotificationManager::GetPermissionStatus() { return GameConstants::Store().getInt(notficationPermissionString, 0); }

void NotificationManager::SetPermissionStatus(int status) {
    GameConstants::Store().setInt(notficationPermissionString, status);
    // Flushed at once, so the answer does not wait for some later save.
    GameConstants::Store().flush();
}

void NotificationManager::SetupNotficationsAndroid() {
    auto* service = NotificationService::Shared();
    if (!service) return;
    // The handler is added once per component, even if setup is called again. It must be in place
    // before the reminders are registered, since that step calls DeliverDue and may deliver
    // straight away.
    if (!subscribed_) {
        subscribed_ = true;
        engine::Ref<NotificationManager> self(this);
        service->OnNotificationReceived([self](const sdk::notify::Received& data) {
            if (auto* manager = self.get()) manager->NotificationOpenedCallbackAndroid(data);
        });
    }
    // Allowed schedules without asking, DeniedDontAskAgain does nothing, and the other values, a
    // plain Denied included, ask again on this start.
    int status = GetPermissionStatus();
    if (status == static_cast<int>(PermissionStatus::Allowed)) {
        engine::log::info("<==========> Permission is Allowed <==========>");
        RegisterNotificationsAndroid();
    } else if (status != static_cast<int>(PermissionStatus::DeniedDontAskAgain)) {
        engine::log::info("<==========> Sending Permission Request <==========>");
        StartCoroutine(RequestNotificationPermissionAndroid());
    }
}

engine::Routine NotificationManager::RequestNotificationPermissionAndroid() {
    engine::log::info("<==========> Processing Permission Request <==========>");
    auto* service = NotificationService::Shared();
    if (!service) co_return;
    auto request = service->RequestPermission();
    PermissionStatus status = request.Status();
    // Polls once per frame, so the game keeps running while the player decides.
    while (status == PermissionStatus::RequestPending) {
        co_await engine::NextFrame();
        status = request.Status();
    }
    engine::log::info(std::string("<==========> Permission Request Completed with status: ") +
                      sdk::notify::permissionStatusName(status) + " <==========>");
    // Stored before registering, so the next start and SendInGameNotification see this answer.
    SetPermissionStatus(static_cast<int>(status));
    // Reminders are registered after NotRequested and Denied as well as Allowed; with any other
    // result nothing is scheduled.
    if (status == PermissionStatus::NotRequested || status == PermissionStatus::Allowed || status == PermissionStatus::Denied)
        RegisterNotificationsAndroid();
}

void NotificationManager::RegisterChannel() {
    auto* service = NotificationService::Shared();
    if (!service) return;
    // Keeps a copy in the member because in-game notifications take their channel id from it.
    channel = {kChannelId, "Default Channel", importance, "Generic notifications"};
    service->RegisterNotificationChannel(channel);
}

void NotificationManager::RegisterNotificationsAndroid() {
    auto* service = NotificationService::Shared();
    if (!service) return;
    // Clears the display before DeliverDue below, so that what is delivered there is not wiped by
    // this call.
    service->CancelAllDisplayedNotifications();
    RegisterChannel();
    // The reminders of the last run are replaced, not stacked: each start schedules anew. Those
    // that came due while the game was closed are delivered first.
    service->DeliverDue();
    service->CancelGroup(kReminderGroup);
    for (const auto& config : Androidnotfications) {
        auto notification = Build(config, DelaySeconds(config));
        // The group is what lets the next start cancel these. In-game notifications are not given
        // it, so CancelGroup is not aimed at them.
        notification.group = kReminderGroup;
        engine::log::info("Fire time: " + utcText(notification.fireTime) + "Date time " + utcText(notification.fireTime));
        if (config.hasRepeatInterval) {
            notification.repeatSeconds = RepeatSeconds(config);
            engine::log::info("<==========> Registered Notification with Total seconds: " + utcText(notification.fireTime) +
                              " <==========>");
        }
        SendAndCheck(notification, kChannelId);
    }
    engine::log::info("<==========> Registered Notifications <==========>");
}

void NotificationManager::SendInGameNotification(InGameNotification type) {
    auto* service = NotificationService::Shared();
    if (!service) return;
    service->CancelAllDisplayedNotifications();
    int status = GetPermissionStatus();
    if (status == static_cast<int>(PermissionStatus::Denied) || status == static_cast<int>(PermissionStatus::DeniedDontAskAgain))
        return;  // the player said no
    // Before the reminders were scheduled in this run there is no channel yet: make it first.
    if (!service->HasChannel(kChannelId)) RegisterChannel();
    // There is no stop after a match, so each record of the requested type is sent. They fire one
    // second from now, whatever delay the record holds.
    for (const auto& config : AndroidInGamenotfications) {
        if (config.inGameType != type) continue;
        engine::log::info("======> Matched <============");
        SendAndCheck(Build(config, 1), channel.id);
        engine::log::info("======> Registered <============");
    }
}

// Composes the texts and works out the fire time; group and repeat interval are left to the
// caller.
sdk::notify::Notification NotificationManager::Build(const NotificationConfig& config, long long delaySeconds) const {
    sdk::notify::Notification n;
    n.title = Compose(config.title, config.title_emoji);
    n.text = Compose(config.description, config.description_emoji);
    n.smallIcon = config.small_icon_Name;
    n.largeIcon = config.large_Icon_Name;
    auto* service = NotificationService::Shared();
    // Uses the service's clock when there is one, so the time is on the same scale the service
    // works with. At 1000 with a delay of 90 the result is 1090.
    n.fireTime = (service ? service->Now() : static_cast<long long>(std::time(nullptr))) + delaySeconds;
    return n;
}

// Callers must have checked that the service exists, since it is used here without a test. If
// sending yields no id, there is nothing to follow up.
void NotificationManager::SendAndCheck(const sdk::notify::Notification& notification, const std::string& channelId) {
    auto* service = NotificationService::Shared();
    auto id = service->SendNotification(notification, channelId);
    if (!id) return;
    using S = sdk::notify::ScheduledStatus;
    // The status is read back right after sending. Anything but Scheduled is cancelled and sent
    // once more, and that second attempt is not checked.
    if (service->CheckScheduledNotificationStatus(*id) != S::Scheduled) {
        service->CancelNotification(*id);
        service->SendNotification(notification, channelId);
    } else if (service->CheckScheduledNotificationStatus(*id) == S::Delivered) {
        service->CancelNotification(*id);
    } else if (service->CheckScheduledNotificationStatus(*id) == S::Undetermined) {
        service->CancelNotification(*id);
        service->SendNotification(notification, channelId);
    }
}

void NotificationManager::NotificationOpenedCallbackAndroid(const sdk::notify::Received& data) {
    engine::log::info("Notification received : " + std::to_string(data.id) + "\n" + "\n Notification received: " +
                      "\n .Title: " + data.title + "\n .Body: " + data.text + "\n .Channel: " + data.channel);
    // With no listener the data is queued, and Update raises it once one has been added.
    if (OnNotificationOpenedAndroid.hasListeners())
        OnNotificationOpenedAndroid.raise(data);
    else
        unshown_.push_back(data);
}

std::string NotificationManager::ConvertHexToEmojiString(EmojiType type) {
    for (const auto& e : emojis)
        if (e.emoji == type && !e.emojiUTF32code.empty()) return e.emojiUTF32code;
    // An emoji that is not found gives an empty string, so its placeholder simply vanishes from
    // the text.
    return {};
}

// The count picks the fields: 1 puts value1 into "{0}", 2 puts value_1 into "{0}" and value_2 into
// "{1}". With 0 or less the text is returned untouched, placeholders included. Above 2 the result
// is empty, so records must stay within 0 to 2.
std::string NotificationManager::Compose(const std::string& text, const EmojiConfig& emoji) {
    if (emoji.totalEmojis <= 0) return text;
    std::string out = text;
    if (emoji.totalEmojis == 1) {
        replaceAll(out, "{0}", ConvertHexToEmojiString(emoji.value1.emoji));
        return out;
    }
    if (emoji.totalEmojis == 2) {
        replaceAll(out, "{0}", ConvertHexToEmojiString(emoji.value_1.emoji));
        replaceAll(out, "{1}", ConvertHexToEmojiString(emoji.value_2.emoji));
        return out;
    }
    return {};
}

long long NotificationManager::DelaySeconds(const NotificationConfig& c) {
    // The LL factors make the sum 64-bit, so large day counts do not overflow int. One day, 2
    // hours, 30 minutes and 15 seconds give 86400 + 7200 + 1800 + 15 = 95415.
    return c.days * 86400LL + c.hours * 3600LL + c.minutes * 60LL + c.seconds;
}

// The interval has no seconds part, so the shortest one above zero is a minute; 1 hour 30 minutes
// gives 5400.
long long NotificationManager::RepeatSeconds(const NotificationConfig& c) {
    return c.repeat_days * 86400LL + c.repeat_hours * 3600LL + c.repeat_minutes * 60LL;
}
