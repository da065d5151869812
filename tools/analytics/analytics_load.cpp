// The upload path under load: N simulated devices, each the game's own queue (a SQLite file
// in a folder of its own) and uploader (its own thread and connection), fed events at a fixed
// rate and sending to one collector for a while. Prints the events the store then holds per
// second, the batches per second and the round trip of a batch (median, p99, max).
//   analytics_load --url URL [--devices 20] [--seconds 60] [--rate 50] [--batch 100] [--flush-ms 1000]
// --rate is events per second per device; URL the address scripts/analytics-server printed.
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/cloud/analytics_uploader.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace cloud = sdk::cloud;

struct Load {
    std::string url;
    int devices = 20;
    int seconds = 60;
    int rate = 50;
    int batch = 100;
    int flushMs = 1000;
};

// Flags and values are read in pairs, so the index moves by two. An unknown flag ends the parse
// with false, and main then prints the usage and exits with 2. Text that is not a number becomes 0
// through atoi, which the final check turns down.
bool parse(int argc, char** argv, Load& load) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        std::string value = argv[i + 1];
        if (flag == "--url") load.url = value;
        else if (flag == "--devices") load.devices = std::atoi(value.c_str());
        else if (flag == "--seconds") load.seconds = std::atoi(value.c_str());
        else if (flag == "--rate") load.rate = std::atoi(value.c_str());
        else if (flag == "--batch") load.batch = std::atoi(value.c_str());
        else if (flag == "--flush-ms") load.flushMs = std::atoi(value.c_str());
        else return false;
    }
    // Later code counts on these being positive: the rate is a divisor when the feeding interval
    // is computed, and the device count sizes a vector.
    return !load.url.empty() && load.devices > 0 && load.seconds > 0 && load.rate > 0 && load.batch > 0 && load.flushMs > 0;
}

// The server's root: the insert address without its path and query.
std::string serverRoot(const std::string& url) {
    auto scheme = url.find("://");
    auto path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return url.substr(0, path) + "/";
}

// Posts the SQL as the request body and returns the reply as text. A failed transfer is not
// reported separately: the caller gets whatever arrived, and main reads an empty reply as 0
// events.
std::string query(const std::string& root, const std::string& sql) {
    CURL* curl = curl_easy_init();
    std::string answer;
    curl_easy_setopt(curl, CURLOPT_URL, root.c_str());
    // libcurl keeps only the pointer here, so the SQL string has to live until curl_easy_perform
    // returns.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, sql.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    // The plus sign turns the lambda into a plain function pointer, which the variadic
    // curl_easy_setopt needs. The callback may run several times for one reply, so it appends;
    // returning a smaller count than it was given would make curl abort the transfer.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t size, std::size_t count, void* to) {
        static_cast<std::string*>(to)->append(data, size * count);
        return size * count;
    });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return answer;
}

struct Figures {
    // Guards the fields below, which the uploaders' threads update through the observer while a
    // run is on.
    std::mutex mutex;
    std::vector<double> roundTripsMs;  // of stored batches
    long long batches = 0;
    long long failures = 0;
};

// The uploader works on the queue by reference, so the queue is declared first: members are
// destroyed in reverse order and the uploader goes before its queue.
struct Device {
    std::unique_ptr<cloud::AnalyticsQueue> queue;
    std::unique_ptr<cloud::AnalyticsUploader> uploader;
};

// Takes a copy so that sorting leaves the caller's list alone, then rounds to the nearest index.
// For 200 values and a share of 0.99 that is 0.99 * 199 + 0.5 = 197.51, so index 197; a share of
// 1.0 gives the largest value, and an empty list gives 0.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    Load load;
    if (!parse(argc, argv, load)) {
        std::cerr << "usage: analytics_load --url URL [--devices N] [--seconds S] [--rate EVENTS_PER_DEVICE_PER_S] "
                     "[--batch EVENTS] [--flush-ms MS]\n";
        return 2;
    }
    // Done while the program still has a single thread, before the uploaders start using curl.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::string root = serverRoot(load.url);
    // The process id keeps the queue files of runs going on at the same time apart.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("analytics-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);

    Figures figures;
    // Called from every uploader's thread, hence the lock. A failed attempt adds to the failures
    // but leaves no round trip, so the percentiles describe stored batches alone.
    auto observe = [&figures](const cloud::UploadAttempt& attempt) {
        std::lock_guard lock(figures.mutex);
        if (!attempt.stored) {
            ++figures.failures;
            return;
        }
        ++figures.batches;
        figures.roundTripsMs.push_back(static_cast<double>(attempt.roundTrip.count()) / 1000.0);
    };
    cloud::UploadSettings settings;
    settings.url = load.url;
    settings.batchEvents = load.batch;
    settings.flushDelayMs = load.flushMs;
    settings.retryMinMs = 200;
    settings.retryMaxMs = 5000;
    // Each device logs about rate times seconds events, 50 * 60 = 3000 with the defaults, which
    // stays far below this cap.
    settings.queueCap = 1000000;
    std::vector<Device> devices(static_cast<std::size_t>(load.devices));
    std::string ids;
    for (int i = 0; i < load.devices; ++i) {
        Device& device = devices[static_cast<std::size_t>(i)];
        device.queue = cloud::AnalyticsQueue::open(dir / ("device-" + std::to_string(i) + ".db"), settings.queueCap);
        if (!device.queue) return 1;
        device.uploader = std::make_unique<cloud::AnalyticsUploader>(*device.queue, settings, observe);
        // Builds a quoted list such as 'a','b' for the IN clause of the final query, so the count
        // covers only this run's devices.
        ids += (ids.empty() ? "'" : ",'") + device.queue->deviceId() + "'";
    }

    // Each device logs its events at the rate, as a game on its own thread would.
    std::atomic<long long> logged{0};
    auto started = Clock::now();
    auto end = started + std::chrono::seconds(load.seconds);
    std::vector<std::thread> feeders;
    // The threads hold references to the vector's elements, so the vector must not be resized or
    // cleared until they are joined.
    for (Device& device : devices)
        feeders.emplace_back([&, &device = device] {
            auto interval = std::chrono::nanoseconds(1000000000LL / load.rate);
            long long n = 0;
            // The schedule is absolute: next grows by a fixed interval whatever the append took,
            // so delays do not add up, and a late thread catches up because sleep_until returns at
            // once. At 50 events per second the interval is 20 ms.
            for (auto next = Clock::now(); next < end; next += interval) {
                std::this_thread::sleep_until(next);
                // Events come in pairs for one level: n = 0 and 1 give "started" and "completed"
                // with level 1, n = 2 and 3 level 2, and n = 200 is back at level 1.
                nlohmann::json parameters = {{n % 2 ? "completed" : "started", std::to_string(1 + n / 2 % 100)}};
                // Only events the queue accepted are counted, since this total is what the stored
                // events are compared with at the end.
                if (device.queue->append({cloud::utcNow(), "cloud", "levels_new", parameters})) {
                    device.uploader->wake();
                    ++logged;
                }
                ++n;
            }
        });
    for (std::thread& feeder : feeders) feeder.join();
    double fed = std::chrono::duration<double>(Clock::now() - started).count();
    // What is still queued goes before the figures are taken, for up to a minute.
    for (auto until = Clock::now() + std::chrono::seconds(60); Clock::now() < until;) {
        long long left = 0;
        for (Device& device : devices) left += device.queue->counts().queued;
        if (left == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Includes the wait for the queues to empty, so the printed rates cover the way to the store
    // and not just the feeding.
    double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
    // Stops the uploaders and closes the queues before the store is asked and the folder with
    // their files is removed.
    devices.clear();

    // Counts distinct pairs of device and sequence number, so an event that a retry stored twice
    // counts once.
    std::string stored = query(root, "SELECT uniqExact(device_id, seq) FROM minigolf.events WHERE device_id IN (" + ids + ")");
    long long storedEvents = std::atoll(stored.c_str());
    std::lock_guard lock(figures.mutex);
    std::printf("load: %d devices x %d events/s for %d s (%lld events logged, batches of up to %d, flush delay %d ms)\n",
                load.devices, load.rate, load.seconds, logged.load(), load.batch, load.flushMs);
    std::printf("stored: %lld events in %.1f s: %.0f events/s; %lld batches: %.1f batches/s; %lld failed requests\n",
                storedEvents, elapsed, static_cast<double>(storedEvents) / elapsed, figures.batches,
                static_cast<double>(figures.batches) / elapsed, figures.failures);
    std::printf("batch round trip: median %.1f ms, p99 %.1f ms, max %.1f ms (feeding took %.1f s)\n",
                percentile(figures.roundTripsMs, 0.5), percentile(figures.roundTripsMs, 0.99),
                percentile(figures.roundTripsMs, 1.0), fed);
    // With an error code a failed cleanup neither throws nor changes the exit status.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    // Success means that every logged event is in the store; a slow run with nothing lost still
    // passes.
    return storedEvents == logged.load() ? 0 : 1;
}
