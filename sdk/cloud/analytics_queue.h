#pragma once
// The analytics events waiting to be uploaded, kept in a SQLite file of their own beside the
// save and written as the save is (WAL, fully synced), so a queued event survives the app
// being killed. Queuing gives an event its id: the install id of this data folder and the next
// number of its sequence, the same every time the event is sent. A file that cannot be read is
// set aside and a fresh queue starts with a new install id, so no id is ever given twice.
//
// The queue is bounded: past the cap the oldest events that are not being sent are dropped,
// and their number is added to the `dropped_before` of the oldest event left, which the next
// batch carries. Safe to use from the game's thread and the uploader's at once.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/cloud/analytics.h"

struct sqlite3;

namespace sdk::cloud {

// Events taken for one request: the body is one JSON object a line, each with the columns
// device_id, seq, sink, name, parameters (the JSON text), client_time ("YYYY-MM-DD hh:mm:ss",
// UTC), client_ms and dropped_before.
struct UploadBatch {
    std::string body;
    std::int64_t firstSeq = 0;
    std::int64_t lastSeq = 0;
    int events = 0;
};

struct QueueCounts {
    std::int64_t queued = 0;
    std::int64_t inFlight = 0;
    std::int64_t dropped = 0;  // ever, in this data folder
    std::int64_t nextSeq = 0;
};

class AnalyticsQueue {
public:
    static constexpr std::int64_t kDefaultCap = 10000;

    // Opens or creates the queue at `file`; null (logged) when no usable file can be had.
    static std::unique_ptr<AnalyticsQueue> open(const std::filesystem::path& file, std::int64_t cap = kDefaultCap);
    ~AnalyticsQueue();
    AnalyticsQueue(const AnalyticsQueue&) = delete;
    AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

    const std::string& deviceId() const { return deviceId_; }
    // Queues one event under the next sequence number; false (logged) when it could not be written.
    bool append(const AnalyticsEvent& event);
    // The oldest events, at most `maxEvents`, marked as in flight; none while a batch is out.
    std::optional<UploadBatch> takeBatch(int maxEvents);
    // The server has stored the batch: its events leave the queue.
    void confirm(const UploadBatch& batch);
    // The batch was not confirmed: its events wait for the next try.
    void release();
    QueueCounts counts() const;

private:
    AnalyticsQueue(sqlite3* db, std::filesystem::path file, std::int64_t cap);
    bool loadDeviceId();
    bool dropOverCap(std::int64_t newest);

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    std::int64_t cap_ = kDefaultCap;
    std::string deviceId_;
    std::int64_t inFlightUpTo_ = 0;  // the last sequence number of the batch out; 0: none
    mutable std::mutex mutex_;
};

}  // namespace sdk::cloud
