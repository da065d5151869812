/*
 * Checks how reminders and in-game notifications get from the manager's configuration into the
 * notification service, and how the service keeps, delivers and reloads its schedule. The manager
 * tests go through Launch, which installs a service for the length of one simulated run and lets
 * the manager's start-up frames pass before anything is checked. The later tests build the service
 * directly over a schedule file and a clock variable, so that they can move time and damage the
 * file at will. In both cases a channel has to be registered before a notification is accepted on
 * it.
 */
#include "game/services/notification_manager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/game/services/services_world.h"
#include "tests/support/disk_full.h"
#include "tests/support/temp_dir.h"

namespace {

using Config = NotificationManager::NotificationConfig;
using sdk::notify::NotificationService;
using sdk::notify::PermissionStatus;

constexpr std::int64_t kLaunch = 1'800'000'000;  // the wall clock at the test's launch

// A single emoji is taken from value1, while texts with two use the separate fields value_1 and
// value_2.
EmojiConfig one(EmojiType e) {
    EmojiConfig c;
    c.totalEmojis = 1;
    c.value1.emoji = e;
    return c;
}

Config reminder(std::string title, int days, int hours, int seconds) {
    Config c;
    c.title = std::move(title);
    c.days = days;
    c.hours = hours;
    c.seconds = seconds;
    return c;
}

Config inGame(NotificationManager::InGameNotification type, std::string title) {
    Config c;
    c.isInGame = true;
    c.inGameType = type;
    c.title = std::move(title);
    return c;
}

// One launch of the game: a world, the progress store and a notification service over the
// schedule file, answering the permission prompt as configured.
struct Launch {
    testing_support::ServicesWorld w;
    // Declared after the world so that it is destroyed first: its clock reads the world's time.
    std::unique_ptr<NotificationService> service;

    Launch(const std::filesystem::path& schedule, PermissionStatus answer, std::int64_t wallAtLaunch = kLaunch) {
        // The clock is the launch time plus the simulated real time cut to whole seconds, so
        // moving the world's time also makes notifications due. It captures this, so a Launch must
        // stay where it was built.
        service = std::make_unique<NotificationService>(schedule, [this, wallAtLaunch] {
            return wallAtLaunch + static_cast<std::int64_t>(w.t.world.time().realtimeSinceStartup());
        }, answer);
        NotificationService::Use(service.get());
    }
    // Runs before the members are destroyed, so the world's teardown finds no service installed
    // instead of a dangling pointer.
    ~Launch() { NotificationService::Use(nullptr); }

    // The permission routine runs inside this call, so a stored permission status must be set
    // beforehand to have an effect on it.
    NotificationManager& manager(std::vector<Config> reminders, std::vector<Config> inGameList = {}) {
        auto& m = w.add<NotificationManager>([&](NotificationManager& n) {
            n.isInstance = true;
            n.Androidnotfications = std::move(reminders);
            n.AndroidInGamenotfications = std::move(inGameList);
        });
        w.t.frames(3);  // Start and the permission routine's frames
        return m;
    }
    std::vector<std::string> scheduledTitles() const {
        std::vector<std::string> out;
        for (const auto& e : service->Scheduled()) out.push_back(e.notification.title);
        return out;
    }
};

TEST(NotificationTexts, EmojiAreInsertedByCount) {
    EXPECT_EQ(NotificationManager::Compose("Hi {0}!", one(EmojiType::Winking_Face)), "Hi \U0001F609!");
    EmojiConfig two;
    two.totalEmojis = 2;
    two.value_1.emoji = EmojiType::Zany_Face;
    two.value_2.emoji = EmojiType::Nerd_Face;
    EXPECT_EQ(NotificationManager::Compose("Go{0}{1}", two), "Go\U0001F92A\U0001F913");
    // Three emoji have no supported form, and the result is an empty text, not one with
    // placeholders left in it.
    two.totalEmojis = 3;
    EXPECT_EQ(NotificationManager::Compose("Go{0}{1}", two), "");
    // With a default config the text passes through unchanged, placeholder included.
    EXPECT_EQ(NotificationManager::Compose("Plain {0}", EmojiConfig{}), "Plain {0}");
    EXPECT_EQ(NotificationManager::ConvertHexToEmojiString(EmojiType::Face_Vomiting), "\U0001F92E");
    // A value outside the enumeration gives an empty string.
    EXPECT_EQ(NotificationManager::ConvertHexToEmojiString(static_cast<EmojiType>(99)), "");
}

TEST(Notifications, RemindersArePersistedAndReplacedNotDuplicatedOnTheNextLaunch) {
    testing_support::TempDir dir;
    auto schedule = dir / "notifications.json";
    {
        Launch first(schedule, PermissionStatus::Allowed);
        first.manager({reminder("Come back", 1, 2, 30), reminder("Miss you", 3, 0, 0)});
        ASSERT_EQ(first.scheduledTitles(), (std::vector<std::string>{"Come back", "Miss you"}));
        // One day and two hours make 26 hours, so the reminder is due 26 * 3600 + 30 = 93630
        // seconds after launch. The start-up frames add nothing, because the clock drops fractions
        // of a second.
        EXPECT_EQ(first.service->Scheduled()[0].notification.fireTime, kLaunch + 26 * 3600 + 30);
        EXPECT_EQ(first.w.store.getInt("Permission_Status"), 1);
    }
    {
        Launch second(schedule, PermissionStatus::Allowed, kLaunch + 3600);
        // The manager has not been created yet, so both entries can come from nowhere but the
        // file.
        EXPECT_EQ(second.scheduledTitles().size(), 2u) << "the schedule came back from the file";
        // Each Launch has a store of its own and the two share just the schedule file, so the
        // earlier answer has to be put in by hand.
        second.w.store.setInt("Permission_Status", 1);  // the save of the first launch
        engine::log::Capture log;
        second.manager({reminder("Come back", 1, 2, 30), reminder("Miss you", 3, 0, 0)});
        EXPECT_TRUE(log.contains("<==========> Permission is Allowed <==========>"));
        EXPECT_EQ(second.scheduledTitles(), (std::vector<std::string>{"Come back", "Miss you"}));
        // The due time counts from the second launch, an hour later. Had the old entry been kept
        // and the new one dropped, the titles would match but this time would be 3600 seconds too
        // early.
        EXPECT_EQ(second.service->Scheduled()[0].notification.fireTime, kLaunch + 3600 + 26 * 3600 + 30)
            << "replaced by the new launch's reminder";
    }
}

TEST(Notifications, ThePromptIsShownUntilThePlayerAnswersForGood) {
    // Stored status 0 and 2 lead to a prompt, 1 and 3 do not. The last two rows configure an
    // answer that contradicts the stored one: if the prompt were shown after all, the stored value
    // would change and give it away.
    struct Case {
        int stored;
        PermissionStatus answer;
        bool asks;
        int storedAfter;
        std::size_t scheduled;
    } cases[] = {
        {0, PermissionStatus::Allowed, true, 1, 1},
        {2, PermissionStatus::Denied, true, 2, 1},  // denied asks again next time; reminders still go in
        {0, PermissionStatus::DeniedDontAskAgain, true, 3, 0},
        {3, PermissionStatus::Allowed, false, 3, 0},
        {1, PermissionStatus::DeniedDontAskAgain, false, 1, 1},
    };
    for (const auto& c : cases) {
        // No schedule file is given, so entries from one case cannot leak into the next.
        Launch launch({}, c.answer);
        launch.w.store.setInt("Permission_Status", c.stored);
        engine::log::Capture log;
        launch.manager({reminder("Come back", 1, 0, 0)});
        EXPECT_EQ(log.contains("<==========> Sending Permission Request <==========>"), c.asks) << c.stored;
        EXPECT_EQ(launch.w.store.getInt("Permission_Status"), c.storedAfter) << c.stored;
        EXPECT_EQ(launch.service->Scheduled().size(), c.scheduled) << c.stored;
    }
}

TEST(Notifications, InGameNotificationsOfAKindComeASecondLaterOnAChannelThatExists) {
    Launch launch({}, PermissionStatus::Allowed);
    launch.w.store.setInt("Permission_Status", 3);  // no reminders: no channel registered by them
    using Kind = NotificationManager::InGameNotification;
    // The two Welcomeback entries stand on either side of an Achievement, so the send has to pick
    // by kind and go on after its first match.
    auto& m = launch.manager({}, {inGame(Kind::Welcomeback, "Welcome {0}"), inGame(Kind::Achievement, "Gift"),
                                  inGame(Kind::Welcomeback, "Again")});
    // Changed after start-up: the status is looked up when a notification is sent, not remembered
    // from the permission routine.
    launch.w.store.setInt("Permission_Status", 1);
    std::vector<std::string> received;
    // The address of the list serves as the key under which the listener is removed again.
    NotificationManager::OnNotificationOpenedAndroid.add(&received, [&](const sdk::notify::Received& r) { received.push_back(r.title); });
    m.SendInGameNotification(Kind::Welcomeback);
    // The reminders were refused and registered nothing, so the in-game send must have registered
    // the channel itself.
    EXPECT_TRUE(launch.service->HasChannel("channel_id"));
    EXPECT_EQ(launch.scheduledTitles(), (std::vector<std::string>{"Welcome {0}", "Again"}));
    // Half a second is too early for the one-second delay; the further 0.6 brings the total to 1.1
    // seconds.
    launch.w.t.seconds(0.5);
    EXPECT_TRUE(received.empty());
    engine::log::Capture log;
    launch.w.t.seconds(0.6);
    EXPECT_EQ(received, (std::vector<std::string>{"Welcome {0}", "Again"}));
    // The body is empty because the inGame helper sets no text.
    EXPECT_TRUE(log.contains("\n .Title: Again\n .Body: \n .Channel: channel_id"));
    EXPECT_TRUE(launch.service->Scheduled().empty());
    // The event is static and the listener refers to a local list, so leaving it registered would
    // let a later test write into a destroyed object.
    NotificationManager::OnNotificationOpenedAndroid.remove(&received);

    launch.w.store.setInt("Permission_Status", 3);
    m.SendInGameNotification(Kind::Achievement);
    EXPECT_TRUE(launch.service->Scheduled().empty()) << "the player refused notifications";
}

TEST(Notifications, ARepeatingReminderMovesOnByWholeIntervalsAndAnUnreadableScheduleStartsEmpty) {
    testing_support::TempDir dir;
    // The clock lambda refers to this variable, so assigning to it moves the service's time.
    std::int64_t now = 1000;
    NotificationService service(dir / "notifications.json", [&] { return now; }, PermissionStatus::Allowed);
    service.RegisterNotificationChannel({"channel_id", "Default Channel", sdk::notify::Importance::Default, ""});
    sdk::notify::Notification n;
    n.title = "Daily";
    n.fireTime = 1100;
    n.repeatSeconds = 100;
    ASSERT_TRUE(service.SendNotification(n, "channel_id"));
    int shown = 0;
    service.AddPresenter([&](const sdk::notify::Received&) { ++shown; });
    now = 1350;  // three turns missed while away: shown once
    service.DeliverDue();
    EXPECT_EQ(shown, 1);
    // The turns at 1100, 1200 and 1300 have passed, and the next one keeps the original rhythm:
    // 1100 + 3 * 100 = 1400, not 1350 + 100.
    EXPECT_EQ(service.Scheduled()[0].notification.fireTime, 1400);
    EXPECT_FALSE(service.SendNotification(n, "never_registered"));

    // Valid JSON with a text where the numeric id belongs. The temporary stream closes at the end
    // of the statement, so the content is on disk before the next service reads it.
    std::ofstream(dir / "notifications.json") << "{\"scheduled\": [{\"id\": \"x\"}]}";
    engine::log::Capture log;
    NotificationService reread(dir / "notifications.json", [&] { return now; }, PermissionStatus::Allowed);
    EXPECT_TRUE(reread.Scheduled().empty());
    EXPECT_TRUE(log.contains("cannot be read"));
}

TEST(Notifications, ScheduleNumbersBeyondTheirRangeAreRefusedAndFarRepeatsStayInRange) {
    testing_support::TempDir dir;
    const auto file = dir / "notifications.json";
    // The numbers are pasted in as raw text, so values that no integer type could hold still reach
    // the reader as written. An empty nextId leaves that field out.
    auto schedule = [&](const std::string& nextId, const std::string& id, const std::string& fireTime,
                        const std::string& repeat) {
        std::ofstream(file) << "{" << (nextId.empty() ? "" : "\"nextId\": " + nextId + ", ")
                            << "\"scheduled\": [{\"id\": " << id
                            << ", \"channel\": \"c\", \"notification\": {\"title\": \"t\", \"text\": \"x\", "
                            << "\"fireTime\": " << fireTime << ", \"repeatSeconds\": " << repeat << "}}]}";
    };
    std::int64_t now = kLaunch;
    struct Refused {
        const char *nextId, *id, *fireTime, *repeat;
    };
    // Each row carries one bad number: an id that is too large or not whole, a nextId beyond 32
    // bits, a fire time beyond signed 64 bits, or a negative repeat. Even 2147483647, the largest
    // 32-bit value, is refused as an id, because no identifier could follow it.
    const Refused refused[] = {{"", "1e300", "1", "0"},         {"", "2147483647", "1", "0"},
                               {"", "1.5", "1", "0"},           {"1e300", "1", "1", "0"},
                               {"", "1", "1e300", "0"},         {"", "1", "18446744073709551615", "0"},
                               {"", "1", "1", "-5"},            {"2147483648", "1", "1", "0"}};
    for (const auto& r : refused) {
        schedule(r.nextId, r.id, r.fireTime, r.repeat);
        engine::log::Capture log;
        NotificationService service(file, [&] { return now; }, PermissionStatus::Allowed);
        EXPECT_TRUE(service.Scheduled().empty()) << r.nextId << " " << r.id << " " << r.fireTime << " " << r.repeat;
        EXPECT_TRUE(log.contains("cannot be read")) << r.id << " " << r.fireTime;
    }

    // First due at the clock's far past, every 5 s: shown once, next due within 5 s from now.
    schedule("", "1", "-9223372036854775807", "5");
    NotificationService ancient(file, [&] { return now; }, PermissionStatus::Allowed);
    // The distance from the first due time to now does not fit in a signed 64-bit number, and
    // stepping there by 5 would take over 10^18 rounds, so neither a plain subtraction nor a loop
    // can find the next turn.
    ancient.DeliverDue();
    ASSERT_EQ(ancient.Scheduled().size(), 1u);
    EXPECT_EQ(ancient.Displayed().size(), 1u);
    // The next turn lies strictly after now, otherwise the following delivery would show the
    // notification again at once.
    EXPECT_GT(ancient.Scheduled()[0].notification.fireTime, now);
    EXPECT_LE(ancient.Scheduled()[0].notification.fireTime, now + 5);

    // A repeat whose next turn lies beyond the clock's range is shown once and done.
    schedule("", "1", std::to_string(now), "9223372036854775807");
    NotificationService once(file, [&] { return now; }, PermissionStatus::Allowed);
    // The next turn would be now + 9223372036854775807, which overflows, so the entry is dropped
    // after its one showing.
    once.DeliverDue();
    EXPECT_TRUE(once.Scheduled().empty());
    // The service still knows the outcome for id 1 although the entry has left the schedule.
    EXPECT_EQ(once.CheckScheduledNotificationStatus(1), sdk::notify::ScheduledStatus::Delivered);

    // The last identifier taken: a new notification is refused rather than wrapping around.
    schedule("", "2147483646", std::to_string(now + 60), "0");
    NotificationService full(file, [&] { return now; }, PermissionStatus::Allowed);
    // With the channel registered, the refusal below can come from the identifier alone. The file
    // gives no nextId, so the next one follows from the highest id in it: 2147483646 + 1 is the
    // value that reading refuses.
    full.RegisterNotificationChannel({"c", "Channel", sdk::notify::Importance::Default, ""});
    ASSERT_EQ(full.Scheduled().size(), 1u);
    EXPECT_FALSE(full.SendNotification({"t", "x", "", "", now + 60, 0, ""}, "c"));
}

// A schedule of thousands of overdue entries (a hand-made file) is cut to the cap when read
// and delivered in one pass; past the cap a new notification is refused, logged.
TEST(Notifications, TheScheduleIsCappedAndDeliveredInOnePass) {
    testing_support::TempDir dir;
    const auto file = dir / "notifications.json";
    {
        nlohmann::json list = nlohmann::json::array();
        // A fire time of 1 lies far before the clock's now, and no repeat is given, so each entry
        // that is kept is due at once and leaves the schedule after one delivery.
        for (int id = 1; id <= 5000; ++id)
            list.push_back({{"id", id}, {"channel", "c"}, {"notification", {{"title", "t"}, {"text", ""}, {"fireTime", 1}}}});
        std::ofstream(file) << nlohmann::json{{"scheduled", list}}.dump();
    }
    std::int64_t now = kLaunch;
    engine::log::Capture log;
    NotificationService service(file, [&] { return now; }, PermissionStatus::Allowed);
    EXPECT_EQ(service.Scheduled().size(), NotificationService::kMaxScheduled);
    EXPECT_TRUE(log.contains("only the first 1000 of 5000 notifications are kept"));
    service.DeliverDue();
    EXPECT_EQ(service.Displayed().size(), NotificationService::kMaxScheduled);
    EXPECT_TRUE(service.Scheduled().empty());

    NotificationService inMemory({}, [&] { return now; }, PermissionStatus::Allowed);
    inMemory.RegisterNotificationChannel({"c", "Channel", sdk::notify::Importance::Default, ""});
    // All of these are due a minute from now and the clock stands still, so none leaves and the
    // count rests exactly at the cap before the extra one is tried.
    for (std::size_t i = 0; i < NotificationService::kMaxScheduled; ++i)
        ASSERT_TRUE(inMemory.SendNotification({"t", "", "", "", now + 60, 0, ""}, "c"));
    EXPECT_FALSE(inMemory.SendNotification({"one too many", "", "", "", now + 60, 0, ""}, "c"));
    EXPECT_TRUE(log.contains("Notification \"one too many\" not sent: 1000 notifications are scheduled already"));
}

// The schedule is kept as the save is: a full disk, a FIFO at the temporary name or a
// document nested too deep never empties it, hangs the game or crashes it.
TEST(Notifications, AScheduleThatCannotBeWrittenOrReadIsNeverEmptiedOrWaitedFor) {
    testing_support::TempDir dir;
    const auto file = dir / "notifications.json";
    std::int64_t now = kLaunch;
    // Builds a fresh service from the file each time, so it reports what is on disk, which below
    // differs from what the running service holds in memory.
    auto reread = [&] { return NotificationService(file, [&] { return now; }, PermissionStatus::Allowed).Scheduled().size(); };
    NotificationService service(file, [&] { return now; }, PermissionStatus::Allowed);
    service.RegisterNotificationChannel({"c", "Channel", sdk::notify::Importance::Default, ""});
    ASSERT_TRUE(service.SendNotification({"kept", "", "", "", now + 60, 0, "reminder"}, "c"));
    {
        engine::log::Capture log;
        testing_support::DiskFull full(16);
        // Sending succeeds even though saving fails: the entry is accepted in memory, and the log
        // is what tells of the lost write.
        ASSERT_TRUE(service.SendNotification({"second", "", "", "", now + 60, 0, "reminder"}, "c"));
        EXPECT_TRUE(log.contains("Notification schedule not saved, the last one stays: " + file.string() + ".tmp cannot be written"));
    }
    // The failed write went to the temporary name, so the file itself still holds the one entry
    // saved earlier.
    EXPECT_EQ(reread(), 1u) << "the file before the failed write";

    // Opening a FIFO for writing normally blocks until a reader appears, and there is none here,
    // so an ordinary open of the temporary name would hang the test.
    ASSERT_EQ(mkfifo((dir / "notifications.json.tmp").c_str(), 0600), 0);
    {
        engine::log::Capture log;
        // The count of 2 includes "second", which was accepted in memory but never reached the
        // file.
        EXPECT_EQ(service.CancelGroup("reminder"), 2);  // returns: the FIFO is not waited on
        EXPECT_TRUE(log.contains("not saved, the last one stays"));
    }
    // The cancellation could not be saved either, so the file goes on listing "kept".
    EXPECT_EQ(reread(), 1u);
    std::filesystem::remove(dir / "notifications.json.tmp");

    // The brackets balance, so this is well-formed JSON and the depth is the sole ground for
    // refusing it. A parser that recurses once per level could exhaust the stack here.
    std::ofstream(file) << std::string(200000, '[') << std::string(200000, ']');
    engine::log::Capture log;
    EXPECT_EQ(reread(), 0u);
    EXPECT_TRUE(log.contains("Notification schedule cannot be read (" + file.string() +
                             " is nested more than 64 levels deep); starting empty"));
}

}  // namespace
