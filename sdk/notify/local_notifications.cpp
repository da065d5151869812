#include "sdk/notify/local_notifications.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace sdk::notify {

namespace {
NotificationService* shared = nullptr;
}

const char* permissionStatusName(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::NotRequested: return "NotRequested";
        case PermissionStatus::Allowed: return "Allowed";
        case PermissionStatus::Denied: return "Denied";
        case PermissionStatus::DeniedDontAskAgain: return "DeniedDontAskAgain";
        case PermissionStatus::RequestPending: return "RequestPending";
    }
    return "Unknown";
}

void NotificationService::Use(NotificationService* service) { shared = service; }
NotificationService* NotificationService::Shared() { return shared; }

NotificationService::NotificationService(std::filesystem::path scheduleFile, Clock now, PermissionStatus permissionAnswer)
    : file_(std::move(scheduleFile)), now_(std::move(now)), permissionAnswer_(permissionAnswer) {
    Load();
}

void NotificationService::RegisterNotificationChannel(const Channel& channel) { channels_[channel.id] = channel; }

std::optional<int> NotificationService::SendNotification(const Notification& notification, const std::string& channelId) {
    if (!HasChannel(channelId)) {
        engine::log::warning("Notification \"" + notification.title + "\" not sent: no channel \"" + channelId + "\" yet");
        return std::nullopt;
    }
    int id = nextId_++;
    scheduled_.push_back({id, channelId, notification});
    Save();
    return id;
}

ScheduledStatus NotificationService::CheckScheduledNotificationStatus(int id) const {
    for (const auto& e : scheduled_)
        if (e.id == id) return ScheduledStatus::Scheduled;
    if (std::find(delivered_.begin(), delivered_.end(), id) != delivered_.end()) return ScheduledStatus::Delivered;
    return ScheduledStatus::Undetermined;
}

void NotificationService::CancelNotification(int id) {
    std::erase_if(scheduled_, [id](const Entry& e) { return e.id == id; });
    std::erase_if(displayed_, [id](const Received& r) { return r.id == id; });
    Save();
}

int NotificationService::CancelGroup(const std::string& group) {
    auto removed = std::erase_if(scheduled_, [&](const Entry& e) { return e.notification.group == group; });
    if (removed) Save();
    return static_cast<int>(removed);
}

void NotificationService::DeliverDue() {
    std::int64_t now = now_();
    std::vector<Received> due;
    bool changed = false;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        Notification& n = it->notification;
        if (n.fireTime > now) {
            ++it;
            continue;
        }
        due.push_back({it->id, n.title, n.text, it->channel});
        changed = true;
        if (n.repeatSeconds > 0) {
            n.fireTime += ((now - n.fireTime) / n.repeatSeconds + 1) * n.repeatSeconds;
            ++it;
        } else {
            delivered_.push_back(it->id);
            it = scheduled_.erase(it);
        }
    }
    if (changed) Save();
    for (const auto& r : due) {
        displayed_.push_back(r);
        for (const auto& present : presenters_) present(r);
        for (const auto& handler : received_) handler(r);
    }
}

void NotificationService::Load() {
    if (file_.empty()) return;
    std::error_code ec;
    auto type = std::filesystem::status(file_, ec).type();
    if (type == std::filesystem::file_type::not_found) return;
    if (type != std::filesystem::file_type::regular) {
        engine::log::warning("Notification schedule " + file_.string() + " is not a regular file; starting empty");
        return;
    }
    std::ifstream in(file_);
    std::stringstream body;
    body << in.rdbuf();
    auto doc = nlohmann::json::parse(body.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scheduled") || !doc["scheduled"].is_array()) {
        engine::log::warning("Notification schedule " + file_.string() + " cannot be read; starting empty");
        return;
    }
    try {
        nextId_ = std::max(1, doc.value("nextId", 1));
        for (const auto& item : doc["scheduled"]) {
            Entry e;
            e.id = item.at("id").get<int>();
            e.channel = item.at("channel").get<std::string>();
            const auto& n = item.at("notification");
            e.notification = {n.at("title").get<std::string>(),    n.at("text").get<std::string>(),
                              n.value("smallIcon", std::string()), n.value("largeIcon", std::string()),
                              n.at("fireTime").get<std::int64_t>(), n.value("repeatSeconds", std::int64_t{0}),
                              n.value("group", std::string())};
            nextId_ = std::max(nextId_, e.id + 1);
            scheduled_.push_back(std::move(e));
        }
    } catch (const nlohmann::json::exception& error) {
        engine::log::warning("Notification schedule " + file_.string() + " cannot be read (" + error.what() + "); starting empty");
        scheduled_.clear();
    }
}

void NotificationService::Save() const {
    if (file_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : scheduled_) {
        const auto& n = e.notification;
        list.push_back({{"id", e.id},
                        {"channel", e.channel},
                        {"notification",
                         {{"title", n.title},
                          {"text", n.text},
                          {"smallIcon", n.smallIcon},
                          {"largeIcon", n.largeIcon},
                          {"fireTime", n.fireTime},
                          {"repeatSeconds", n.repeatSeconds},
                          {"group", n.group}}}});
    }
    nlohmann::json doc = {{"nextId", nextId_}, {"scheduled", list}};
    // Written aside and renamed, so a crash mid-write never leaves half a schedule.
    auto temp = file_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        if (!out) {
            engine::log::warning("Notification schedule " + file_.string() + " cannot be written");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file_, ec);
    if (ec) engine::log::warning("Notification schedule " + file_.string() + " cannot be written: " + ec.message());
}

}  // namespace sdk::notify
