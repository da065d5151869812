/*
 * Keeps the list of waiting notifications in memory and mirrors it to a JSON file. The constructor
 * loads that file, and sending, cancelling and delivering write it again. Time passes only through
 * DeliverDue, which has to be called regularly: it takes out or moves on what is due, saves, then
 * calls presenters and handlers. Channels, callbacks, delivered identifiers and displayed entries
 * are not saved, so each run registers its channels before it sends.
 */
#include "sdk/notify/local_notifications.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/per_world.h"
#include "engine/files/json_document.h"
#include "engine/files/kept_file.h"

namespace sdk::notify {

namespace {
// A plain pointer: binding a service does not pass ownership, so its owner keeps it alive while it
// is bound.
engine::PerWorld<NotificationService*> shared{nullptr};

// Identifiers stay below the int range's end, so the next one is always a valid int.
constexpr int kMaxId = std::numeric_limits<int>::max() - 1;

// Derived from std::runtime_error so that the one catch in Load takes it together with the JSON
// library's own exceptions.
struct BadNumber : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A whole JSON number in [lo, hi]; fractions, texts and numbers out of range are refused.
template <class T>
T wholeNumber(const nlohmann::json& v, T lo = std::numeric_limits<T>::min(), T hi = std::numeric_limits<T>::max()) {
    // Unsigned values above the signed 64-bit maximum are stopped before the conversion:
    // 18446744073709551615 would turn into -1 and pass as a fireTime.
    if (v.is_number_integer() &&
        !(v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
        std::int64_t i = v.get<std::int64_t>();
        if (i >= lo && i <= hi) return static_cast<T>(i);
    }
    // Only a scalar is printed: the document's nesting is limited, but not the cost of printing it.
    throw BadNumber((v.is_primitive() ? v.dump() : std::string(v.type_name())) + " is not a whole number from " +
                    std::to_string(lo) + " to " + std::to_string(hi));
}

// The first time after `now` that a notification first due at `fireTime` (<= now) repeats
// every `repeatSeconds`; nullopt when that lies beyond the clock's range.
std::optional<std::int64_t> nextTurn(std::int64_t fireTime, std::int64_t repeatSeconds, std::int64_t now) {
    // Subtracted as unsigned because the distance may not fit a signed 64-bit integer, for example
    // from the lowest fireTime to a now of 0.
    auto late = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(fireTime);  // exact: fireTime <= now
    // The step lies between 1 and repeatSeconds, which must be positive. First due at 100, every
    // 60, now 250: late is 150, the remainder 30, the step 30, the next turn 280. At now 220 the
    // remainder is 0 and the step a full 60, so the result is later than now even when a turn
    // falls exactly on it.
    auto step = static_cast<std::int64_t>(static_cast<std::uint64_t>(repeatSeconds) - late % static_cast<std::uint64_t>(repeatSeconds));
    std::int64_t next = 0;
    if (__builtin_add_overflow(now, step, &next)) return std::nullopt;
    return next;
}
}  // namespace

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

// Registering an identifier again replaces the channel's earlier details.
void NotificationService::RegisterNotificationChannel(const Channel& channel) { channels_[channel.id] = channel; }

std::optional<int> NotificationService::SendNotification(const Notification& notification, const std::string& channelId) {
    if (!HasChannel(channelId)) {
        engine::log::warning("Notification \"" + notification.title + "\" not sent: no channel \"" + channelId + "\" yet");
        return std::nullopt;
    }
    // Tested before the increment below: after the last identifier nextId_ equals the int maximum,
    // and one more step would overflow.
    if (nextId_ > kMaxId) {
        engine::log::warning("Notification \"" + notification.title + "\" not sent: no identifier left");
        return std::nullopt;
    }
    if (scheduled_.size() >= kMaxScheduled) {
        engine::log::warning("Notification \"" + notification.title + "\" not sent: " + std::to_string(kMaxScheduled) +
                             " notifications are scheduled already");
        return std::nullopt;
    }
    int id = nextId_++;
    scheduled_.push_back({id, channelId, notification});
    // Saved at once, so a restart finds both the reminder and the advanced nextId_.
    Save();
    return id;
}

// The waiting list is asked first, so a repeating notification counts as Scheduled even after it
// was shown. delivered_ starts empty in each run, so an identifier delivered in an earlier one is
// Undetermined.
ScheduledStatus NotificationService::CheckScheduledNotificationStatus(int id) const {
    for (const auto& e : scheduled_)
        if (e.id == id) return ScheduledStatus::Scheduled;
    if (std::find(delivered_.begin(), delivered_.end(), id) != delivered_.end()) return ScheduledStatus::Delivered;
    return ScheduledStatus::Undetermined;
}

void NotificationService::CancelNotification(int id) {
    // An unknown identifier removes nothing, and one already displayed is taken off the display
    // list too.
    std::erase_if(scheduled_, [id](const Entry& e) { return e.id == id; });
    std::erase_if(displayed_, [id](const Received& r) { return r.id == id; });
    Save();
}

// Only waiting entries go; those of the group already displayed stay.
int NotificationService::CancelGroup(const std::string& group) {
    auto removed = std::erase_if(scheduled_, [&](const Entry& e) { return e.notification.group == group; });
    if (removed) Save();
    return static_cast<int>(removed);
}

void NotificationService::DeliverDue() {
    // Read once, so every entry is judged against the same moment.
    std::int64_t now = now_();
    std::vector<Received> due;
    // One pass: what stays is moved down over what was delivered for good.
    auto kept = scheduled_.begin();
    for (auto it = scheduled_.begin(); it != scheduled_.end(); ++it) {
        Notification& n = it->notification;
        if (n.fireTime <= now) {
            // The texts are copied because the entry may be overwritten or erased before the
            // callbacks run.
            due.push_back({it->id, n.title, n.text, it->channel});
            // The next turn after now; one too far for the clock's range is never due again.
            std::optional<std::int64_t> next = n.repeatSeconds > 0 ? nextTurn(n.fireTime, n.repeatSeconds, now) : std::nullopt;
            if (!next) {
                // Only entries with no further turn get here; skipping the move below leaves their
                // place free for a later entry.
                delivered_.push_back(it->id);
                continue;
            }
            n.fireTime = *next;
        }
        // With A, B, C and B finished, C moves into B's place and the erase below drops the last
        // one. The test avoids moving an entry onto itself, which could empty its strings.
        if (kept != it) *kept = std::move(*it);
        ++kept;
    }
    // Nothing due means nothing was dropped or moved on, so calls between deliveries do not write
    // the file.
    if (due.empty()) return;
    scheduled_.erase(kept, scheduled_.end());
    // Saved before any callback, so a run that ends inside one does not deliver the same turn
    // again. By now the loop over scheduled_ is over, and callbacks may send or cancel.
    Save();
    for (const auto& r : due) {
        displayed_.push_back(r);
        // All presenters come before the first handler. r refers to the local list, so a callback
        // may clear displayed_.
        for (const auto& present : presenters_) present(r);
        for (const auto& handler : received_) handler(r);
    }
}

void NotificationService::Load() {
    if (file_.empty()) return;
    engine::files::FileRead read = engine::files::readRegularFile(file_, kMaxScheduleBytes);
    // No file is the normal first run, so nothing is logged.
    if (read.status == engine::files::FileRead::Status::Absent) return;
    std::string error = read.error;
    std::optional<nlohmann::json> parsed;
    if (read.status == engine::files::FileRead::Status::Read) parsed = engine::files::parseJson(read.text, file_.string(), error);
    // The order of tests matters: indexing by name throws on a non-object such as a list, and adds
    // a null member when the name is missing.
    if (parsed && (!parsed->is_object() || !parsed->contains("scheduled") || !(*parsed)["scheduled"].is_array()))
        error = file_.string() + " is not an object with a \"scheduled\" list";
    if (!parsed || !error.empty()) {
        engine::log::warning("Notification schedule cannot be read (" + error + "); starting empty");
        return;
    }
    nlohmann::json& doc = *parsed;
    try {
        // One above kMaxId is accepted because Save writes it once the last identifier was given
        // out.
        nextId_ = doc.contains("nextId") ? wholeNumber<int>(doc["nextId"], 1, kMaxId + 1) : 1;
        for (const auto& item : doc["scheduled"]) {
            if (scheduled_.size() == kMaxScheduled) {
                engine::log::warning("Notification schedule " + file_.string() + ": only the first " +
                                     std::to_string(kMaxScheduled) + " of " + std::to_string(doc["scheduled"].size()) +
                                     " notifications are kept");
                break;
            }
            Entry e;
            // The upper bound keeps e.id + 1 below from overflowing.
            e.id = wholeNumber<int>(item.at("id"), 1, kMaxId);
            e.channel = item.at("channel").get<std::string>();
            const auto& n = item.at("notification");
            // Filled by position, so the order must follow the fields of Notification. Title, text
            // and fireTime are required; the others fall back to a default when absent.
            e.notification = {n.at("title").get<std::string>(),
                              n.at("text").get<std::string>(),
                              n.value("smallIcon", std::string()),
                              n.value("largeIcon", std::string()),
                              wholeNumber<std::int64_t>(n.at("fireTime")),
                              n.contains("repeatSeconds") ? wholeNumber<std::int64_t>(n["repeatSeconds"], 0) : 0,
                              n.value("group", std::string())};
            // Keeps new identifiers clear of loaded ones: a nextId of 3 beside a stored 7 becomes
            // 8.
            nextId_ = std::max(nextId_, e.id + 1);
            scheduled_.push_back(std::move(e));
        }
    } catch (const std::exception& error) {  // a member missing, of the wrong kind or out of range
        engine::log::warning("Notification schedule " + file_.string() + " cannot be read (" + error.what() + "); starting empty");
        // Drops the entries read before the bad one; nextId_ stays, so their identifiers are not
        // given out again.
        scheduled_.clear();
    }
}

void NotificationService::Save() const {
    if (file_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : scheduled_) {
        const auto& n = e.notification;
        // The member names must match those Load reads.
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
    // nextId is stored by itself because cancelled and delivered identifiers are no longer in the
    // list and would otherwise be reused.
    nlohmann::json doc = {{"nextId", nextId_}, {"scheduled", list}};
    // Written aside and renamed: a kill or a full disk keeps the last schedule whole.
    std::string error;
    if (!engine::files::replaceFile(file_, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error))
        engine::log::warning("Notification schedule not saved, the last one stays: " + error);
}

}  // namespace sdk::notify
