#pragma once
// Sends the queued analytics events to a collector in batches, on a thread of its own: one
// HTTP POST (libcurl) a batch, the body one JSON object a line. Events leave the queue only
// when the server answers 2xx; any other answer, a refused connection or a timeout waits out a
// capped exponential backoff and sends the same events again. The game's thread only queues
// and wakes it; stopping never waits for the network (a request in flight is abandoned and its
// events stay queued).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "sdk/cloud/analytics_queue.h"

namespace sdk::cloud {

struct UploadSettings {
    std::string url;  // empty: nothing is sent
    int batchEvents = 100;            // at most this many events a request
    int flushDelayMs = 2000;          // a part batch waits this long for more events
    int retryMinMs = 1000;            // the first backoff; doubled each failure in a row
    int retryMaxMs = 5 * 60 * 1000;   // up to this
    int timeoutMs = 10000;            // the whole request
    std::int64_t queueCap = AnalyticsQueue::kDefaultCap;
};

// Reads the settings file (<data-dir>/analytics-upload.json: {"url": "...", and optionally
// "batchEvents", "flushDelayMs", "retryMinMs", "retryMaxMs", "timeoutMs", "queueCap"}). A
// missing file gives the defaults with no address; a bad one too, with `error` set.
UploadSettings readUploadSettings(const std::filesystem::path& file, std::string& error);

// The wait before the next try after `failuresInARow` failures: retryMinMs doubled for each
// failure after the first, at most retryMaxMs, drawn from its second half so that devices that
// failed together do not all come back at once.
std::chrono::milliseconds retryDelay(const UploadSettings& settings, int failuresInARow, std::mt19937& random);

// What one request came to; told to the observer on the uploader's thread.
struct UploadAttempt {
    int events = 0;
    bool stored = false;
    long status = 0;  // the HTTP status, 0 when none came
    std::string error;
    std::chrono::microseconds roundTrip{0};
};

struct UploadStatus {
    std::int64_t batchesStored = 0;
    std::int64_t eventsStored = 0;
    std::int64_t failures = 0;  // every failed request
    int failuresInARow = 0;
    std::string lastError;
};

class AnalyticsUploader {
public:
    AnalyticsUploader(AnalyticsQueue& queue, UploadSettings settings,
                      std::function<void(const UploadAttempt&)> observer = nullptr);
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    // Events were queued: the uploader sends them once a batch is full or the flush delay passed.
    void wake();
    UploadStatus status() const;
    const UploadSettings& settings() const { return settings_; }

private:
    // `backlog`: events were left queued by an earlier run; they go at once.
    void run(bool backlog);
    // Waits until `until`, or a stop; with `early` also until it holds.
    template <class Early>
    void waitUntil(std::chrono::steady_clock::time_point until, Early early);
    UploadAttempt post(const std::string& body);

    AnalyticsQueue& queue_;
    UploadSettings settings_;
    std::function<void(const UploadAttempt&)> observer_;
    void* multi_ = nullptr;  // the libcurl multi handle: its wake-up ends a request at a stop
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool woken_ = false;
    std::atomic<bool> stopping_{false};
    UploadStatus status_;
    std::mt19937 random_{std::random_device{}()};
    std::thread thread_;
};

// The sink the app binds when uploading: every event goes to the queue (then wakes the
// uploader), and to the local file as before.
class QueueingSink final : public AnalyticsSink {
public:
    QueueingSink(AnalyticsQueue& queue, AnalyticsUploader& uploader, AnalyticsSink& local)
        : queue_(queue), uploader_(uploader), local_(local) {}
    void write(const AnalyticsEvent& event) override {
        if (queue_.append(event)) uploader_.wake();
        local_.write(event);
    }

private:
    AnalyticsQueue& queue_;
    AnalyticsUploader& uploader_;
    AnalyticsSink& local_;
};

}  // namespace sdk::cloud
