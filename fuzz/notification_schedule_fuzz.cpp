// The local notifications' schedule file, as a later run finds it: any bytes are loaded (or
// refused with an empty schedule), listed, the due ones delivered, a new reminder sent and the
// rest delivered a week later. What was loaded and saved must load again to the same schedule.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "sdk/notify/local_notifications.h"

namespace {

constexpr std::int64_t kNow = 1767225600;  // 2026-01-01 00:00 UTC
constexpr std::int64_t kWeek = 7 * 24 * 3600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = [] {
        fuzz_support::quietLog();
        return fuzz_support::scratchDir() / "notifications.json";
    }();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    using namespace sdk::notify;
    std::int64_t now = kNow;
    NotificationService service(file, [&now] { return now; }, PermissionStatus::Allowed);
    int delivered = 0;
    service.OnNotificationReceived([&delivered](const Received&) { ++delivered; });
    for (const auto& entry : service.Scheduled()) (void)service.CheckScheduledNotificationStatus(entry.id);
    service.DeliverDue();
    service.RegisterNotificationChannel({"reminders", "Reminders", Importance::Default, "Come back and play"});
    (void)service.SendNotification({"Minigolf", "Your ball is waiting", "", "", kNow + 3600, 0, "return"}, "reminders");
    now += kWeek;
    service.DeliverDue();
    for (const auto& entry : service.Scheduled())
        if (entry.notification.fireTime <= now) std::abort();  // a due one was left behind

    NotificationService reloaded(file, [&now] { return now; }, PermissionStatus::Allowed);
    if (reloaded.Scheduled().size() != service.Scheduled().size()) std::abort();  // the saved schedule did not load back
    (void)service.CancelGroup("return");
    return 0;
}
