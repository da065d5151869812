/*
 * Reads the upload settings, then runs one background thread that drains the analytics queue over
 * HTTP. The thread sleeps until a wake, lets a part batch fill for the flush delay, then takes,
 * posts and confirms batches until the queue gives none. A failed post releases its batch and
 * starts a backoff, after which the thread goes straight back to sending. The mutex guards the
 * status figures and the wake flag. A stop sets its own flag, wakes both the condition variable
 * and libcurl's poll, and joins the thread before the multi handle goes.
 */
#include "sdk/cloud/analytics_uploader.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"

namespace sdk::cloud {
namespace {

using Clock = std::chrono::steady_clock;

bool isHttpAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

#ifndef __EMSCRIPTEN__
// Keeps at most 300 bytes of the answer for the error text. With 250 held and 100 arriving, 50 are
// appended, yet 100 are reported: a smaller count would make libcurl fail the transfer.
std::size_t keepStart(char* data, std::size_t size, std::size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    if (text.size() < 300) text.append(data, std::min(size * count, 300 - text.size()));
    return size * count;
}
#endif

}  // namespace

UploadSettings readUploadSettings(const std::filesystem::path& file, std::string& error) {
    UploadSettings settings;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return settings;
    std::ifstream in(file, std::ios::binary);
    // With exceptions off, broken JSON comes back as a discarded value, which the object test
    // below turns down as well.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (!document.is_object()) {
        error = file.string() + " is not a JSON object";
        return settings;
    }
    // Filled apart from the defaults, so one bad field discards the whole file, address included,
    // and nothing is half applied.
    UploadSettings read;
    if (auto url = document.find("url"); url != document.end()) {
        if (!url->is_string() || !isHttpAddress(url->get<std::string>())) {
            error = file.string() + ": \"url\" needs an http:// or https:// address";
            return settings;
        }
        read.url = url->get<std::string>();
    }
    // An absent key counts as good and keeps its default. The upper limit fits an int, so the cast
    // below loses nothing.
    auto number = [&](const char* name, auto& field) {
        auto found = document.find(name);
        if (found == document.end()) return true;
        if (!found->is_number_integer() || found->get<std::int64_t>() < 1 || found->get<std::int64_t>() > 86400000) {
            error = file.string() + ": \"" + name + "\" needs a whole number from 1 to 86400000";
            return false;
        }
        field = static_cast<std::remove_reference_t<decltype(field)>>(found->get<std::int64_t>());
        return true;
    };
    if (number("batchEvents", read.batchEvents) && number("flushDelayMs", read.flushDelayMs) &&
        number("retryMinMs", read.retryMinMs) && number("retryMaxMs", read.retryMaxMs) &&
        number("timeoutMs", read.timeoutMs) && number("queueCap", read.queueCap))
        return read;
    return settings;
}

AnalyticsUploader::AnalyticsUploader(AnalyticsQueue& queue, UploadSettings settings,
                                     std::function<void(const UploadAttempt&)> observer)
    : queue_(queue), settings_(std::move(settings)), observer_(std::move(observer)) {
    // A maximum below the minimum is raised to it: 5000 and 1000 become 5000 and 5000.
    settings_.retryMaxMs = std::max(settings_.retryMaxMs, settings_.retryMinMs);
#ifndef __EMSCRIPTEN__
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
#endif
    // Started last, since run() uses the multi handle and the settings corrected above.
    thread_ = std::thread([this, backlog = queue_.counts().queued > 0] { run(backlog); });
}

AnalyticsUploader::~AnalyticsUploader() {
    {
        // Set under the mutex although it is atomic; otherwise the thread could test it, miss the
        // notify and then sleep on.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
#ifndef __EMSCRIPTEN__
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
#endif
    // The thread may still be inside post(), so the multi handle is cleaned up only after the
    // join.
    thread_.join();
#ifndef __EMSCRIPTEN__
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
#endif
}

void AnalyticsUploader::wake() {
    {
        std::lock_guard lock(mutex_);
        // The flag outlasts the notify, so a wake during a request is still seen at the next wait;
        // several wakes merge into one.
        woken_ = true;
    }
    changed_.notify_all();
}

UploadStatus AnalyticsUploader::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

// Tests `early` first, so a batch that is already full does not wait, and again after each wake.
// It runs outside the lock, so wake() and status() are not held up by it.
template <class Early>
void AnalyticsUploader::waitUntil(Clock::time_point until, Early early) {
    if (early()) return;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait_until(lock, until, [&] { return stopping_ || woken_; });
            if (stopping_ || Clock::now() >= until) return;
            // Left set, the flag would end the next wait at once and the loop would spin.
            woken_ = false;
        }
        if (early()) return;
    }
}

std::chrono::milliseconds retryDelay(const UploadSettings& settings, int failuresInARow, std::mt19937& random) {
    double most = std::max(settings.retryMaxMs, settings.retryMinMs);
    double base = settings.retryMinMs;
    // Stops doubling once the cap is reached, so a long run of failures cannot overflow. With 1000
    // and 300000, the fourth failure gives a base of 8000 and a wait of 4000 to 8000 ms; the tenth
    // reaches 512000, is cut to 300000 and waits 150000 to 300000.
    for (int i = 1; i < failuresInARow && base < most; ++i) base *= 2;
    base = std::min(base, most);
    return std::chrono::milliseconds(static_cast<long long>(std::uniform_real_distribution<double>(base / 2, base)(random)));
}

void AnalyticsUploader::run(bool backlog) {
    while (!stopping_) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return stopping_ || woken_ || backlog; });
            if (stopping_) return;
            woken_ = false;
        }
        if (!backlog)
            waitUntil(Clock::now() + std::chrono::milliseconds(settings_.flushDelayMs),
                      [&] { return queue_.counts().queued >= settings_.batchEvents; });
        backlog = false;
        // Drains the queue without further delays: 250 events at 100 a batch go as 100, 100 and
        // 50.
        while (!stopping_) {
            std::optional<UploadBatch> batch = queue_.takeBatch(settings_.batchEvents);
            if (!batch) break;
            UploadAttempt attempt = post(batch->body);
            attempt.events = batch->events;
            int inARow = 0;
            {
                // The figures first: who sees the queue emptied sees them counted.
                std::lock_guard lock(mutex_);
                if (attempt.stored) {
                    ++status_.batchesStored;
                    status_.eventsStored += attempt.events;
                    if (status_.failuresInARow > 0)
                        engine::log::info("Analytics upload to " + settings_.url + " works again");
                    // A request cut short by a stop is not counted as a failure. It leaves inARow
                    // at 0, but the stop test further down returns before the backoff would use
                    // it.
                    status_.failuresInARow = 0;
                } else if (!stopping_) {
                    ++status_.failures;
                    inARow = ++status_.failuresInARow;
                    status_.lastError = attempt.error;
                }
            }
            // One of the two has to run before the next takeBatch(), which gives nothing while a
            // batch is out.
            if (attempt.stored) queue_.confirm(*batch);
            else queue_.release();
            // Called with the mutex free, so the observer may ask for status().
            if (observer_) observer_(attempt);
            if (attempt.stored) continue;
            if (stopping_) return;
            auto wait = retryDelay(settings_, inARow, random_);
            // Only the first failure of a run is logged, so a long outage does not fill the log.
            if (inARow == 1)
                engine::log::warning("Analytics upload to " + settings_.url + " failed (" + attempt.error +
                                     "); the events stay queued and are sent again");
            // Wakes from new events do not shorten the backoff; only a stop does. Setting
            // `backlog` afterwards makes the retry skip both the wait for a wake and the flush
            // delay.
            waitUntil(Clock::now() + wait, [] { return false; });
            backlog = true;
            break;
        }
    }
}

UploadAttempt AnalyticsUploader::post(const std::string& body) {
    UploadAttempt attempt;
#ifdef __EMSCRIPTEN__
    (void)body;
    attempt.error = "this build has no HTTP client";
    return attempt;
#else
    auto* multi = static_cast<CURLM*>(multi_);
    CURL* easy = multi ? curl_easy_init() : nullptr;
    if (!easy) {
        attempt.error = "cannot start a request";
        return attempt;
    }
    std::string answer;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-ndjson");
    // An empty Expect header keeps libcurl from asking for, and waiting on, a 100 Continue before
    // it sends a larger body.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_URL, settings_.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy these bytes, so `body` must outlive the transfer; run() holds the
    // batch until post() returns.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.timeoutMs));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.timeoutMs));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keepStart);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
    auto started = Clock::now();
    curl_multi_add_handle(multi, easy);
    int running = 1;
    CURLcode result = CURLE_OK;
    bool finished = false;
    while (!finished && !stopping_) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                result = message->data.result;
                finished = true;
            }
        // Sleeps until there is network activity, one second at most; the destructor's wake-up
        // ends it early, and the loop then sees the stop.
        if (!finished) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    attempt.roundTrip = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &attempt.status);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    // Freed after the easy handle, which refers to the list until then.
    curl_slist_free_all(headers);
    if (!finished) attempt.error = stopping_ ? "stopped" : "the request could not run";
    else if (result != CURLE_OK) attempt.error = curl_easy_strerror(result);
    else if (attempt.status < 200 || attempt.status > 299) {
        // Line feeds are removed so that the error stays on one log line. Redirects are not
        // followed, so a 301 ends here as a failure too.
        answer.erase(std::remove(answer.begin(), answer.end(), '\n'), answer.end());
        attempt.error = "HTTP " + std::to_string(attempt.status) + (answer.empty() ? "" : ": " + answer);
    } else attempt.stored = true;
    return attempt;
#endif
}

}  // namespace sdk::cloud
