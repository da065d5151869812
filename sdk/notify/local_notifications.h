#pragma once
// Local notifications: channels, scheduled notifications with an optional repeat, their
// status, cancelling, the permission request and the received event. The schedule is kept
// in a JSON file, so reminders outlive the run; due ones are delivered while the game runs.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk::notify {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
enum class ScheduledStatus { Undetermined = 0, Scheduled = 1, Delivered = 2 };
enum class PermissionStatus { NotRequested = 0, Allowed = 1, Denied = 2, DeniedDontAskAgain = 3, RequestPending = 4 };
const char* permissionStatusName(PermissionStatus status);

struct Channel {
    std::string id;
    std::string name;
    Importance importance = Importance::Default;
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTime = 0;          // seconds since the epoch, UTC
    std::int64_t repeatSeconds = 0;     // 0: shown once
    std::string group;                  // lets a caller replace its own kind at once
};

struct Received {
    int id = 0;
    std::string title;
    std::string text;
    std::string channel;
};

// The permission prompt: pending for the first look, then the configured answer.
class PermissionRequest {
public:
    explicit PermissionRequest(PermissionStatus answer) : answer_(answer) {}
    PermissionStatus Status() {
        if (!asked_) {
            asked_ = true;
            return PermissionStatus::RequestPending;
        }
        return answer_;
    }

private:
    PermissionStatus answer_;
    bool asked_ = false;
};

class NotificationService {
public:
    // More than a game ever schedules: the rest is refused and logged.
    static constexpr std::size_t kMaxScheduled = 1000;
    // A schedule file larger than this is not read.
    static constexpr std::size_t kMaxScheduleBytes = 4 * 1024 * 1024;

    using Clock = std::function<std::int64_t()>;
    using Presenter = std::function<void(const Received&)>;

    // An empty file path keeps the schedule in memory only.
    NotificationService(std::filesystem::path scheduleFile, Clock now, PermissionStatus permissionAnswer);

    std::int64_t Now() const { return now_(); }

    // The service of the current world (bound by the app or a test); the binding ends with it.
    static void Use(NotificationService* service);
    static NotificationService* Shared();

    void RegisterNotificationChannel(const Channel& channel);
    bool HasChannel(const std::string& id) const { return channels_.count(id) > 0; }
    void CancelAllDisplayedNotifications() { displayed_.clear(); }
    // The identifier, or nullopt (logged) when the channel was never registered in this run
    // or kMaxScheduled notifications are waiting.
    std::optional<int> SendNotification(const Notification& notification, const std::string& channelId);
    ScheduledStatus CheckScheduledNotificationStatus(int id) const;
    void CancelNotification(int id);
    // Cancels every scheduled notification of the group (the reminders of an earlier run).
    int CancelGroup(const std::string& group);
    PermissionRequest RequestPermission() const { return PermissionRequest(permissionAnswer_); }

    // Delivers what is due: shown through the presenters, then raised as received; repeating
    // ones move on by whole intervals (a long pause shows them once, not once per missed turn).
    void DeliverDue();
    void AddPresenter(Presenter presenter) { presenters_.push_back(std::move(presenter)); }
    void OnNotificationReceived(std::function<void(const Received&)> handler) { received_.push_back(std::move(handler)); }

    struct Entry {
        int id = 0;
        std::string channel;
        Notification notification;
    };
    const std::vector<Entry>& Scheduled() const { return scheduled_; }
    const std::vector<Received>& Displayed() const { return displayed_; }

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    Clock now_;
    PermissionStatus permissionAnswer_;
    std::map<std::string, Channel> channels_;
    std::vector<Entry> scheduled_;
    std::vector<int> delivered_;
    std::vector<Received> displayed_;
    int nextId_ = 1;
    std::vector<Presenter> presenters_;
    std::vector<std::function<void(const Received&)>> received_;
};

}  // namespace sdk::notify
