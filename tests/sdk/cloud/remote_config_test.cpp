/*
 * Drives the remote config service and its sources from fetch to activation and checks what a
 * reader then sees. The Service fixture ties a dispatcher, a hand-moved clock and a service
 * together. A fetch reads its source on a worker thread, and the answer reaches the test when the
 * dispatcher is drained. Fetched values replace the active ones only on activation, so cases go
 * through fetch, activate and values in that order. The conversion tests need no service, and the
 * file and address tests call a source's read() directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/cloud/remote_config.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/temp_dir.h"

namespace {

using sdk::cloud::FetchFailureReason;
using sdk::cloud::LastFetchStatus;
using sdk::cloud::RemoteConfigService;
using sdk::cloud::RemoteValue;
using sdk::cloud::SourceResult;
using sdk::cloud::TaskEnd;

SourceResult document(nlohmann::json doc) { return {SourceResult::Kind::Document, std::move(doc), {}}; }

// A service on a test world's dispatcher; the service clock is a plain number the test moves.
struct Service {
    // Declared before the service so that it is destroyed after it: members go in reverse order,
    // and the worker may still post a result here while the service is being torn down.
    engine::MainThreadDispatcher dispatcher;
    double now = 0.0;
    // Set only by the SourceResult constructor. It stays null for a Service built on another
    // source, so only tests that start from a fixed result may call fixed->set().
    sdk::cloud::FixedSource* fixed = nullptr;
    std::unique_ptr<RemoteConfigService> service;

    // Not owned: the service owns the source. The pointer is taken in the initializer list, before
    // the constructor body moves the unique_ptr away.
    sdk::cloud::RemoteConfigSource* source = nullptr;

    explicit Service(std::unique_ptr<sdk::cloud::RemoteConfigSource> from) : source(from.get()) {
        // The clock captures this, so a later write to now is what the service reads next, and the
        // fixture must stay at its address.
        service = std::make_unique<RemoteConfigService>(dispatcher, std::move(from), [this] { return now; });
    }
    explicit Service(SourceResult result) : Service(std::make_unique<sdk::cloud::FixedSource>(std::move(result))) {
        // The cast holds because this constructor created the FixedSource itself one step earlier.
        fixed = static_cast<sdk::cloud::FixedSource*>(source);
    }

    // Drains the dispatcher until the fetch has answered (the worker is a real thread).
    std::optional<TaskEnd> fetch(double expiration = 0.0) {
        std::optional<TaskEnd> end;
        service->fetch(expiration, [&](TaskEnd e) { end = e; });
        // Waits on the worker, not on a timer: a stuck fetch fails the test after 10 s.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!end && std::chrono::steady_clock::now() < deadline) {
            // The callback runs in here, on the test's own thread, so end needs no lock or atomic.
            dispatcher.drain();
            if (!end) std::this_thread::yield();
        }
        // Still empty if the deadline passed, which compares unequal to TaskEnd::Completed and so
        // fails the caller's assertion.
        return end;
    }
    bool activate() {
        std::optional<bool> changed;
        service->activate([&](bool c) { changed = c; });
        dispatcher.drain();
        // A callback that has not run after the single drain counts as no change.
        return changed.value_or(false);
    }
    std::map<std::string, std::string> values() const {
        std::map<std::string, std::string> out;
        // Everything is compared as text, so the number 1 shows up as "1". The map is a copy:
        // indexing it with a missing key does not touch the service.
        for (const auto& [k, v] : service->allValues()) out[k] = v.asString();
        return out;
    }
};

TEST(RemoteValue, ConversionsRefuseWhatDoesNotReadAsTheType) {
    EXPECT_EQ(RemoteValue(nlohmann::json("12.9")).asDouble(), 12.9);
    EXPECT_EQ(RemoteValue(nlohmann::json(3)).asDouble(), 3.0);
    // A number at the start is not enough; the whole text has to read as one.
    EXPECT_FALSE(RemoteValue(nlohmann::json("12 apples")).asDouble());
    EXPECT_FALSE(RemoteValue(nlohmann::json("")).asDouble());
    EXPECT_EQ(RemoteValue(nlohmann::json("TRUE")).asBool(), true);
    EXPECT_EQ(RemoteValue(nlohmann::json("0")).asBool(), false);
    EXPECT_FALSE(RemoteValue(nlohmann::json("maybe")).asBool());
    EXPECT_EQ(RemoteValue(nlohmann::json(7)).asString(), "7");
    // Text comes back without the quotes a JSON dump would put around it.
    EXPECT_EQ(RemoteValue(nlohmann::json("text")).asString(), "text");

    // The fraction is dropped towards zero before the range counts: 2147483647.5 still gives
    // 2147483647, while 2147483648.0 is one too many and gives nothing. Converting an out-of-range
    // double or a NaN directly would be undefined behaviour.
    struct Case {
        double in;
        std::optional<std::int32_t> out;
    } cases[] = {{7.9, 7},
                 {-7.9, -7},
                 {2147483647.5, 2147483647},
                 {-2147483648.0, std::numeric_limits<std::int32_t>::min()},
                 {2147483648.0, std::nullopt},
                 {1e300, std::nullopt},
                 {-1e300, std::nullopt},
                 {std::nan(""), std::nullopt},
                 {std::numeric_limits<double>::infinity(), std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(sdk::cloud::truncateToInt32(c.in), c.out) << c.in;
}

TEST(RemoteConfigService, FetchedValuesStayApartFromTheActiveOnesUntilActivation) {
    Service s(document({{"levelSequence", "{}"}, {"shared", "remote"}}));
    // One key is in both sets, to show the remote value winning, and one only in the defaults, to
    // show it surviving activation.
    s.service->setDefaults({{"shared", RemoteValue(nlohmann::json("default"))}, {"only_default", RemoteValue(nlohmann::json(1))}});
    EXPECT_EQ(s.values(), (std::map<std::string, std::string>{{"only_default", "1"}, {"shared", "default"}}));

    ASSERT_EQ(s.fetch(), TaskEnd::Completed);
    EXPECT_EQ(s.service->info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(s.values()["shared"], "default") << "fetched is not active yet";
    EXPECT_TRUE(s.activate());
    EXPECT_EQ(s.values(), (std::map<std::string, std::string>{{"levelSequence", "{}"}, {"only_default", "1"}, {"shared", "remote"}}));
    EXPECT_FALSE(s.activate()) << "nothing new to activate";
}

TEST(RemoteConfigService, AFailedReadIsAFailedFetchAndThePreviousValuesStay) {
    Service s(document({{"key", "first"}}));
    s.fetch();
    s.activate();
    engine::log::Capture log;
    s.fixed->set({SourceResult::Kind::Failed, {}, "remote-config.json is not valid JSON"});
    // Completed says only that the fetch ended. Whether it worked is in info(), which reports
    // Failure here.
    ASSERT_EQ(s.fetch(), TaskEnd::Completed);
    auto info = s.service->info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(log.contains("Remote config fetch failed: remote-config.json is not valid JSON; the previous values stay"));
    EXPECT_FALSE(s.activate());
    EXPECT_EQ(s.values()["key"], "first");
}

TEST(RemoteConfigService, ACacheYoungerThanTheExpirationIsNotReadAgain) {
    Service s(document({{"key", "first"}}));
    s.fetch();
    s.activate();
    // The source now answers differently, so any new read would show up in the values.
    s.fixed->set(document({{"key", "second"}}));
    s.now = 30.0;
    s.fetch(60.0);
    s.activate();
    EXPECT_EQ(s.values()["key"], "first") << "30 s old, 60 s expiration: still fresh";
    // With the clock still at 30 and an expiration of 0, the same cache is too old and the source
    // is read again.
    s.fetch(0.0);
    s.activate();
    EXPECT_EQ(s.values()["key"], "second");
}

TEST(RemoteConfigService, AResultArrivingAfterTheServiceIsGoneIsDropped) {
    engine::MainThreadDispatcher dispatcher;
    bool called = false;
    {
        // Built without the fixture because the dispatcher has to outlive the service here.
        RemoteConfigService service(dispatcher, std::make_unique<sdk::cloud::FixedSource>(document({{"k", 1}})), [] { return 0.0; });
        service.fetch(0.0, [&](TaskEnd) { called = true; });
    }  // joins the worker; its posted result stays queued
    dispatcher.drain();
    EXPECT_FALSE(called);
}

TEST(RemoteConfigSources, FilesAbsentBrokenOrNotAnObject) {
    testing_support::TempDir dir;
    sdk::cloud::FileSource source(dir / "remote-config.json");
    EXPECT_EQ(source.read().kind, SourceResult::Kind::NothingNew) << "absent means nothing new";

    struct Case {
        const char* body;
        SourceResult::Kind kind;
        const char* error;
    } cases[] = {{R"({"a": 1})", SourceResult::Kind::Document, ""},
                 {R"({"a": )", SourceResult::Kind::Failed, "is not valid JSON"},
                 {R"([1, 2])", SourceResult::Kind::Failed, "is not a JSON object"},
                 {"", SourceResult::Kind::Failed, "is not valid JSON"}};
    // Nested deeper than any document (the copy into the values would overflow the stack).
    const std::string deep = "{\"a\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the body is on disk before
        // read() opens the file.
        std::ofstream(dir / "remote-config.json") << c.body;
        auto result = source.read();
        EXPECT_EQ(result.kind, c.kind) << c.body;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
    // 200000 nested arrays against a limit of 64. Comparing the full message shows that the depth
    // was the reason for refusal.
    std::ofstream(dir / "remote-config.json") << deep;
    EXPECT_EQ(source.read().error, (dir / "remote-config.json").string() + " is nested more than 64 levels deep");
    // The file, the folder and the pipe take turns at one path, so each is removed before the next
    // is made.
    std::filesystem::remove(dir / "remote-config.json");
    std::filesystem::create_directory(dir / "remote-config.json");
    EXPECT_EQ(source.read().kind, SourceResult::Kind::Failed) << "a folder in its place";
    std::filesystem::remove(dir / "remote-config.json");
    // Opening a pipe for reading normally blocks until a writer appears, so the source has to
    // notice the file type first.
    ASSERT_EQ(mkfifo((dir / "remote-config.json").c_str(), 0600), 0);
    EXPECT_EQ(source.read().error, (dir / "remote-config.json").string() + " is not a regular file") << "not waited on";
}

TEST(RemoteConfigSources, HttpFromALoopbackServer) {
    testing_support::LoopbackHttpServer server(testing_support::LoopbackHttpServer::Mode::Answer, R"({"levelSequence": "x"})");
    Service s(std::make_unique<sdk::cloud::HttpSource>(server.url(), std::chrono::milliseconds(5000)));
    ASSERT_EQ(s.fetch(), TaskEnd::Completed);
    EXPECT_EQ(s.service->info().lastFetchStatus, LastFetchStatus::Success);
    s.activate();
    EXPECT_EQ(s.values()["levelSequence"], "x");
    // One fetch makes one request; activating and reading the values add none.
    EXPECT_EQ(server.requests(), 1);
}

TEST(RemoteConfigSources, AServerThatDoesNotAnswerInTimeIsAFailedFetch) {
    testing_support::LoopbackHttpServer server(testing_support::LoopbackHttpServer::Mode::Silent, "");
    // 200 ms is well under the 10 s the fixture waits, so the failure comes from the source's own
    // timeout.
    Service s(std::make_unique<sdk::cloud::HttpSource>(server.url(), std::chrono::milliseconds(200)));
    engine::log::Capture log;
    ASSERT_EQ(s.fetch(), TaskEnd::Completed);
    EXPECT_EQ(s.service->info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_TRUE(log.contains("Timeout")) << s.service->info().lastError;
}

// Quitting while a fetch waits on a server that never answers: the transfer is dropped at
// once, not after the timeout (a minute here).
TEST(RemoteConfigSources, QuittingDropsAFetchInFlightInsteadOfWaitingForItsTimeout) {
    testing_support::LoopbackHttpServer server(testing_support::LoopbackHttpServer::Mode::Silent, "");
    auto started = std::chrono::steady_clock::now();
    {
        Service s(std::make_unique<sdk::cloud::HttpSource>(server.url(), std::chrono::milliseconds(60000)));
        // Called on the service directly, since the fixture's fetch would wait for an answer. No
        // callback is needed, as the result is never looked at.
        s.service->fetch(0.0, nullptr);
        while (server.requests() == 0) std::this_thread::yield();  // the request is on its way
    }
    // The bound lies between the two outcomes: a dropped transfer ends well before 30 s, while
    // waiting for the timeout would take 60 s.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

TEST(RemoteConfigSources, OnlyHttpAddressesAreRequested) {
    // The address names a local file, so the refusal has to rest on the scheme and must come back
    // as a failed read with its own message.
    sdk::cloud::HttpSource source("file:///etc/passwd", std::chrono::milliseconds(100));
    auto result = source.read();
    EXPECT_EQ(result.kind, SourceResult::Kind::Failed);
    EXPECT_NE(result.error.find("not an http(s) address"), std::string::npos);
}

}  // namespace
