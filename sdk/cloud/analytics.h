#pragma once
// Analytics events of the two services (the cloud service and the engine's own), written to
// one sink. The app writes them to <data-dir>/analytics.jsonl; tests keep them in memory.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sdk::cloud {

struct AnalyticsEvent {
    std::string time;  // UTC, ISO 8601 with milliseconds
    std::string sink;  // "cloud" or "engine"
    std::string name;
    nlohmann::json parameters = nlohmann::json::object();
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void write(const AnalyticsEvent& event) = 0;
};

class MemoryAnalyticsSink final : public AnalyticsSink {
public:
    void write(const AnalyticsEvent& event) override { events.push_back(event); }
    std::vector<AnalyticsEvent> named(const std::string& name) const;
    std::vector<AnalyticsEvent> events;
};

// One JSON object a line; when the file would pass maxBytes it moves to "<file>.1" (replacing
// the older one) and a new file starts.
class JsonLinesSink final : public AnalyticsSink {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 10ull * 1024 * 1024;
    explicit JsonLinesSink(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes)
        : file_(std::move(file)), maxBytes_(maxBytes) {}
    void write(const AnalyticsEvent& event) override;

private:
    void refuseOnce(const std::string& why);

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    bool refused_ = false;  // logged once
};

// The line an event is written as; invalid UTF-8 in names or values is replaced.
std::string toJsonLine(const AnalyticsEvent& event);

// The wall clock as an event's time: "2027-01-04T10:59:13.123Z" (UTC, milliseconds).
std::string utcNow();

// The current world's sink; without one events are dropped. The app binds its sink, tests
// their own; the binding ends with the world. Events are sent from the main thread.
void useAnalyticsSink(AnalyticsSink* sink);

// Cloud analytics: an event with named parameters (text or number), or with none.
void logCloudEvent(const std::string& name, const nlohmann::json& parameters = nlohmann::json::object());
// The engine's analytics service: a custom event with a map of parameter to value.
void sendEngineEvent(const std::string& name, const nlohmann::json& parameters);

}  // namespace sdk::cloud
