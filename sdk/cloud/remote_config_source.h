#pragma once
// Where remote configuration comes from: a JSON object of key to value, read off the main
// thread. A file that is absent means nothing new; anything unreadable is a failure.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace sdk::cloud {

struct SourceResult {
    enum class Kind { NothingNew, Document, Failed };
    Kind kind = Kind::NothingNew;
    nlohmann::json document;  // an object when kind is Document
    std::string error;        // why, when kind is Failed
};

class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;
    // Called on a worker thread; must not touch game state.
    virtual SourceResult read() = 0;
    virtual std::string describe() const = 0;
    // Any thread: a read in progress ends soon with a failure, and every later one at once.
    virtual void cancel() {}
};

// Larger documents are refused: a configuration is a few kilobytes.
inline constexpr std::size_t kMaxDocumentBytes = 1024 * 1024;

// Parses a document body into a result: an object, or a failure saying why (nesting deeper
// than the game's JSON readers allow is one).
SourceResult parseDocument(const std::string& body, const std::string& origin);

class FileSource final : public RemoteConfigSource {
public:
    explicit FileSource(std::filesystem::path file) : file_(std::move(file)) {}
    SourceResult read() override;
    std::string describe() const override { return file_.string(); }

private:
    std::filesystem::path file_;
};

// http:// and https:// only; the whole exchange must end within the timeout.
class HttpSource final : public RemoteConfigSource {
public:
    HttpSource(std::string url, std::chrono::milliseconds timeout) : url_(std::move(url)), timeout_(timeout) {}
    SourceResult read() override;
    std::string describe() const override { return url_; }
    // Quitting does not wait for the timeout: the transfer is dropped.
    void cancel() override;

private:
    std::string url_;
    std::chrono::milliseconds timeout_;
    std::atomic<bool> cancelled_{false};
    std::mutex transfer_;     // guards waker_
    void* waker_ = nullptr;   // the transfer's multi handle while one runs
};

// A fixed answer, for tests and for plugging in values fetched elsewhere.
class FixedSource final : public RemoteConfigSource {
public:
    explicit FixedSource(SourceResult result) : result_(std::move(result)) {}
    SourceResult read() override { return result_; }
    std::string describe() const override { return "fixed values"; }
    void set(SourceResult result) { result_ = std::move(result); }

private:
    SourceResult result_;
};

// A source from the command line: an http(s) address, otherwise <data-dir>/remote-config.json.
std::unique_ptr<RemoteConfigSource> makeSource(const std::string& url, const std::filesystem::path& dataDir,
                                               std::chrono::milliseconds timeout);

}  // namespace sdk::cloud
