#include "sdk/cloud/remote_config_source.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <fstream>
#include <mutex>
#include <sstream>

namespace sdk::cloud {

namespace {

SourceResult failed(std::string why) { return {SourceResult::Kind::Failed, {}, std::move(why)}; }

#ifndef __EMSCRIPTEN__
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    std::size_t bytes = size * count;
    if (body->size() + bytes > kMaxDocumentBytes) return 0;  // aborts the transfer
    body->append(data, bytes);
    return bytes;
}
#endif

}  // namespace

SourceResult parseDocument(const std::string& body, const std::string& origin) {
    auto doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded()) return failed(origin + " is not valid JSON");
    if (!doc.is_object()) return failed(origin + " is not a JSON object of key to value");
    return {SourceResult::Kind::Document, std::move(doc), {}};
}

SourceResult FileSource::read() {
    std::error_code ec;
    auto status = std::filesystem::status(file_, ec);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    // Only a regular file: a FIFO would block the worker for good.
    if (ec || status.type() != std::filesystem::file_type::regular) return failed(file_.string() + " is not a regular file");
    auto size = std::filesystem::file_size(file_, ec);
    if (ec) return failed(file_.string() + " cannot be read: " + ec.message());
    if (size > kMaxDocumentBytes) return failed(file_.string() + " is larger than " + std::to_string(kMaxDocumentBytes) + " bytes");
    std::ifstream in(file_, std::ios::binary);
    if (!in) return failed(file_.string() + " cannot be opened");
    std::ostringstream body;
    body << in.rdbuf();
    return parseDocument(body.str(), file_.string());
}

SourceResult HttpSource::read() {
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
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) return failed(url_ + ": " + curl_easy_strerror(code));
    return parseDocument(body, url_);
#endif
}

std::unique_ptr<RemoteConfigSource> makeSource(const std::string& url, const std::filesystem::path& dataDir,
                                               std::chrono::milliseconds timeout) {
    if (!url.empty()) return std::make_unique<HttpSource>(url, timeout);
    return std::make_unique<FileSource>(dataDir / "remote-config.json");
}

}  // namespace sdk::cloud
