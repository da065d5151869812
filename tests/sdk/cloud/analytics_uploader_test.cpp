// The uploader against a collector of the test's own on 127.0.0.1: batches, retries of the
// same events after a 500 or a server that never answers, and a stop that does not wait.
#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sdk/cloud/analytics_uploader.h"
#include "tests/support/fake_collector.h"
#include "tests/support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;
using sdk::cloud::AnalyticsQueue;
using sdk::cloud::AnalyticsUploader;
using sdk::cloud::UploadSettings;
using testing_support::FakeCollector;

// The uploader works in real time on its own thread: wait for what it does, up to a bound
// that only a fault reaches.
template <class Done>
bool eventually(Done done) {
    // Polls every 5 ms, so a passing test goes on almost as soon as the condition holds.
    for (auto until = Clock::now() + std::chrono::seconds(20); Clock::now() < until;) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asks once more, because the condition may have come true during the last sleep.
    return done();
}

// Short delays keep the retries quick, and a batch of three lets a handful of events fill several
// batches.
UploadSettings quick(const std::string& url) {
    UploadSettings settings;
    settings.url = url;
    settings.batchEvents = 3;
    settings.flushDelayMs = 1;
    settings.retryMinMs = 5;
    settings.retryMaxMs = 20;
    settings.timeoutMs = 300;
    return settings;
}

// A failed assertion leaves only this helper, not the calling test, so a test still has to check
// the result it needs.
void queueEvents(AnalyticsQueue& queue, int count) {
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(queue.append({"2027-01-04T11:02:32.875Z", "cloud", "e" + std::to_string(i), nlohmann::json::object()}));
}

// A body has one event per line, so this is the number of events sent.
std::size_t linesIn(const std::string& body) {
    std::istringstream in(body);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

TEST(AnalyticsUploader, SendsInBatchesAndSendsTheSameEventsAgainUntilTheServerStoresThem) {
    struct Case {
        const char* name;
        std::vector<FakeCollector::Reply> firstReplies;  // then 200
    };
    // Three ways to fail: error answers, a reply that never comes and so runs into the 300 ms
    // timeout, and a redirect, which must count as a failure and not as stored.
    for (const Case& c : {Case{"server error", {{500}, {503}}}, Case{"never answers", {{200, true}}},
                          Case{"redirect", {{302}}}}) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        std::atomic<std::size_t> answered{0};
        FakeCollector collector([&](const std::string&) {
            // The request's number picks its reply: first the listed failures, then the default
            // reply that accepts the batch.
            std::size_t index = answered++;
            return index < c.firstReplies.size() ? c.firstReplies[index] : FakeCollector::Reply{};
        });
        auto queue = AnalyticsQueue::open(dir / "queue.db");
        ASSERT_TRUE(queue);
        queueEvents(*queue, 7);
        // Declared after the queue and so destroyed before it: the uploader's thread uses the
        // queue until it has stopped.
        AnalyticsUploader uploader(*queue, quick(collector.url()));
        ASSERT_TRUE(eventually([&] { return queue->counts().queued == 0; })) << uploader.status().lastError;

        std::vector<std::string> bodies = collector.bodies();
        std::size_t failed = c.firstReplies.size();
        // With two error answers there are 2 + 3 = 5 requests, with a single failure 1 + 3 = 4.
        ASSERT_EQ(bodies.size(), failed + 3) << "3 + 3 + 1 events, after the failed tries";
        for (std::size_t i = 0; i < failed; ++i) EXPECT_EQ(bodies[i], bodies[failed]) << "the same batch again";
        EXPECT_EQ(linesIn(bodies[failed]), 3u);
        EXPECT_EQ(linesIn(bodies[failed + 2]), 1u);
        sdk::cloud::UploadStatus status = uploader.status();
        EXPECT_EQ(status.batchesStored, 3);
        EXPECT_EQ(status.eventsStored, 7);
        // The total of failures remains after success, while the count in a row goes back to 0 and
        // with it the retry delay.
        EXPECT_EQ(status.failures, static_cast<std::int64_t>(failed));
        EXPECT_EQ(status.failuresInARow, 0);
    }
}

TEST(AnalyticsUploader, StoppingDuringARequestThatHangsReturnsAtOnceAndKeepsTheEvents) {
    testing_support::TempDir dir;
    std::atomic<int> requests{0};
    FakeCollector collector([&](const std::string&) {
        ++requests;
        return FakeCollector::Reply{200, true};
    });
    auto queue = AnalyticsQueue::open(dir / "queue.db");
    ASSERT_TRUE(queue);
    queueEvents(*queue, 2);
    UploadSettings settings = quick(collector.url());
    settings.timeoutMs = 600000;  // a request that would hang for ten minutes
    auto started = Clock::now();
    {
        // The end of this block destroys the uploader, and that stop is what is being timed.
        AnalyticsUploader uploader(*queue, settings);
        // Waits until the request has reached the collector, so the stop really falls in the
        // middle of it.
        ASSERT_TRUE(eventually([&] { return requests > 0; }));
        started = Clock::now();
    }
    // A bound far above a stop's cost and far below the request's timeout.
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    // The interrupted batch is given back: both events are queued, none is in flight, and a later
    // run can send them.
    EXPECT_EQ(queue->counts().queued, 2);
    EXPECT_EQ(queue->counts().inFlight, 0);
}

TEST(AnalyticsUploader, WhatAnEarlierRunLeftGoesAtOnceAndNewEventsWaitTheFlushDelayForCompany) {
    testing_support::TempDir dir;
    FakeCollector collector([](const std::string&) { return FakeCollector::Reply{}; });
    UploadSettings settings = quick(collector.url());
    // Far more than the test ever queues, so no batch leaves because it is full.
    settings.batchEvents = 100;
    {
        auto queue = AnalyticsQueue::open(dir / "left.db");
        ASSERT_TRUE(queue);
        // Queued before the uploader exists, so it counts as left from an earlier run. It has to
        // go although the batch is nearly empty and the flush delay is ten minutes.
        queueEvents(*queue, 1);
        settings.flushDelayMs = 600000;  // would hold new events for ten minutes
        AnalyticsUploader uploader(*queue, settings);
        ASSERT_TRUE(eventually([&] { return queue->counts().queued == 0; }));
    }
    auto queue = AnalyticsQueue::open(dir / "fresh.db");
    ASSERT_TRUE(queue);
    settings.flushDelayMs = 300;
    // Starts on an empty queue, so the events added below are new ones and wait the 300 ms.
    AnalyticsUploader uploader(*queue, settings);
    queueEvents(*queue, 1);
    // Waking the uploader must not send the first event alone; it waits out the delay, and the
    // second joins it.
    uploader.wake();
    queueEvents(*queue, 1);
    uploader.wake();
    ASSERT_TRUE(eventually([&] { return queue->counts().queued == 0; }));
    std::vector<std::string> bodies = collector.bodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(linesIn(bodies[0]), 1u);
    EXPECT_EQ(linesIn(bodies[1]), 2u) << "both new events in one part batch";
}

TEST(AnalyticsUploader, TheRetryDelayDoublesFromTheFirstUpToTheCapAndIsSpreadOverItsSecondHalf) {
    UploadSettings settings;
    settings.retryMinMs = 1000;
    settings.retryMaxMs = 300000;
    // A fixed seed makes the draws the same in every run.
    std::mt19937 random(28);
    struct Case {
        int failuresInARow;
        long long most;  // the delay lies in [most / 2, most]
    };
    // The cap on the delay doubles from 1000: the fifth failure gives 1000 * 16 = 16000 and the
    // ninth 256000. The tenth would give 512000 and is held at 300000. A million failures must
    // give the same and not overflow.
    for (const Case& c : {Case{1, 1000}, Case{2, 2000}, Case{5, 16000}, Case{9, 256000}, Case{10, 300000},
                          Case{1000000, 300000}}) {
        SCOPED_TRACE(c.failuresInARow);
        long long lowest = c.most;
        long long highest = 0;
        for (int draw = 0; draw < 200; ++draw) {
            long long delay = sdk::cloud::retryDelay(settings, c.failuresInARow, random).count();
            lowest = std::min(lowest, delay);
            highest = std::max(highest, delay);
        }
        EXPECT_GE(lowest, c.most / 2);
        EXPECT_LE(highest, c.most);
        // The delays may span half of the largest value, so over 200 draws more than a quarter is
        // expected.
        EXPECT_GT(highest - lowest, c.most / 4) << "spread, not one value";
    }
}

TEST(AnalyticsUploader, SettingsFileGivesTheAddressAndTheTunings) {
    testing_support::TempDir dir;
    std::string error;
    // The file does not exist yet. That is no error: the address is simply empty.
    UploadSettings none = sdk::cloud::readUploadSettings(dir / "analytics-upload.json", error);
    EXPECT_TRUE(none.url.empty());
    EXPECT_TRUE(error.empty());
    struct Case {
        const char* text;
        std::string url;
        int batchEvents;
        bool error;
    };
    // One bad setting rejects the whole document, even where the address is good: the address
    // comes back empty and batchEvents at its default of 100.
    for (const Case& c : {Case{R"({"url": "http://127.0.0.1:1/x", "batchEvents": 7})", "http://127.0.0.1:1/x", 7, false},
                          Case{R"({"url": "ftp://host/x"})", "", 100, true},
                          Case{R"({"url": "http://h/", "batchEvents": 0})", "", 100, true},
                          Case{R"({"url": "http://h/", "timeoutMs": "5"})", "", 100, true},
                          Case{R"([1, 2])", "", 100, true}}) {
        SCOPED_TRACE(c.text);
        std::ofstream(dir / "analytics-upload.json") << c.text;
        // Cleared so that the message of the case before cannot pass for one of this case.
        error.clear();
        UploadSettings read = sdk::cloud::readUploadSettings(dir / "analytics-upload.json", error);
        EXPECT_EQ(read.url, c.url);
        EXPECT_EQ(read.batchEvents, c.batchEvents);
        EXPECT_EQ(!error.empty(), c.error) << error;
    }
}

}  // namespace
