/*
 * Reads the configuration document from a local file or over HTTP and turns either into a
 * SourceResult, with failures returned as text rather than thrown. Both ways end in
 * parseDocument(), which accepts only a JSON object. An HTTP read blocks its thread, while
 * cancel() may come from another: it sets a flag, then wakes the transfer through a handle pointer
 * that a mutex guards.
 */
#include "sdk/cloud/remote_config_source.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <optional>

#include "engine/files/json_document.h"
#include "engine/files/kept_file.h"

namespace sdk::cloud {

namespace {

SourceResult failed(std::string why) { return {SourceResult::Kind::Failed, {}, std::move(why)}; }

#ifndef __EMSCRIPTEN__
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    std::size_t bytes = size * count;
    // Checked before appending, so the body never exceeds the limit, even when the server
    // announces no length.
    if (body->size() + bytes > kMaxDocumentBytes) return 0;  // aborts the transfer
    body->append(data, bytes);
    return bytes;
}

// The easy handle's transfer on a multi handle of its own, so that cancel() can wake it at once.
CURLcode runTransfer(CURL* curl, const std::atomic<bool>& cancelled, std::mutex& guard, void*& waker) {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, curl);
    {
        std::lock_guard lock(guard);
        // Published under the lock so that cancel() can reach it. A cancel that came just before
        // found no handle to wake, but the loop below tests the flag before its first step.
        waker = multi;
    }
    CURLcode code = CURLE_OK;
    for (int running = 1; running && !cancelled;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        if (running) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    int left = 0;
    // A cancelled transfer leaves no message here and the code stays CURLE_OK, so the caller has
    // to test the flag before it trusts the code.
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE) code = message->data.result;
    {
        std::lock_guard lock(guard);
        // Withdrawn before the cleanup; otherwise cancel() could wake a handle that has been
        // freed.
        waker = nullptr;
    }
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return code;
}
#endif

}  // namespace

SourceResult parseDocument(const std::string& body, const std::string& origin) {
    std::string error;
    std::optional<nlohmann::json> doc = engine::files::parseJson(body, origin, error);
    if (!doc) return failed(error);
    if (!doc->is_object()) return failed(origin + " is not a JSON object of key to value");
    return {SourceResult::Kind::Document, std::move(*doc), {}};
}

SourceResult FileSource::read() {
    // Only a regular file: a FIFO would block the worker for good.
    engine::files::FileRead file = engine::files::readRegularFile(file_, kMaxDocumentBytes);
    switch (file.status) {
        case engine::files::FileRead::Status::Absent: return {};
        case engine::files::FileRead::Status::Refused: return failed(file.error);
        case engine::files::FileRead::Status::Read: break;
    }
    return parseDocument(file.text, file_.string());
}

SourceResult HttpSource::read() {
    // A cancel that came before the read started ends it here, with no request made.
    if (cancelled_) return failed(url_ + ": cancelled");
    if (url_.rfind("http://", 0) != 0 && url_.rfind("https://", 0) != 0)
        return failed(url_ + " is not an http(s) address");
#ifdef __EMSCRIPTEN__
    // The browser build has no HTTP client; the file in the data folder still works.
    (void)timeout_;
    return failed(url_ + ": remote config over HTTP is not available in the browser build");
#else
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) return failed("cannot start a request for " + url_);
    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, at most three, and held to the same two protocols so that a server
    // cannot lead the request to another kind of address.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Turns a status of 400 or above into an error code, so an error page is not parsed as
    // configuration.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    CURLcode code = runTransfer(curl, cancelled_, transfer_, waker_);
    curl_easy_cleanup(curl);
    if (cancelled_) return failed(url_ + ": cancelled");
    if (code != CURLE_OK) return failed(url_ + ": " + curl_easy_strerror(code));
    return parseDocument(body, url_);
#endif
}

void HttpSource::cancel() {
    // Set before the wake-up, so the woken loop finds it and leaves.
    cancelled_ = true;
#ifndef __EMSCRIPTEN__
    std::lock_guard lock(transfer_);
    if (waker_) curl_multi_wakeup(static_cast<CURLM*>(waker_));
#endif
}

std::unique_ptr<RemoteConfigSource> makeSource(const std::string& url, const std::filesystem::path& dataDir,
                                               std::chrono::milliseconds timeout) {
    // Any address that is not empty selects HTTP; its form is checked only in read(), so a bad one
    // shows up as a failed fetch and does not fall back to the file.
    if (!url.empty()) return std::make_unique<HttpSource>(url, timeout);
    return std::make_unique<FileSource>(dataDir / "remote-config.json");
}

}  // namespace sdk::cloud
