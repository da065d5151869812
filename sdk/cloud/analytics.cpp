/*
 * Stamps each event with the current UTC time and passes it to the sink bound to the current
 * world, or drops it when none is bound. The file sink appends one JSON line per event and rotates
 * the file before a line would take it past its cap.
 */
#include "sdk/cloud/analytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/log.h"
#include "engine/core/per_world.h"
#include "engine/files/kept_file.h"

namespace sdk::cloud {

namespace {

// Not owned: the sink must outlive its binding.
engine::PerWorld<AnalyticsSink*> boundSink{nullptr};


void send(const char* sink, const std::string& name, const nlohmann::json& parameters) {
    if (!boundSink) return;
    // Parameters that are no JSON object, such as null or a bare number, are recorded as an empty
    // object.
    boundSink->write({utcNow(), sink, name, parameters.is_object() ? parameters : nlohmann::json::object()});
}

}  // namespace

std::string utcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same clock reading as the seconds, so the two parts belong together.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[96] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(millis));
    return text;
}

std::vector<AnalyticsEvent> MemoryAnalyticsSink::named(const std::string& name) const {
    std::vector<AnalyticsEvent> out;
    for (const auto& e : events)
        if (e.name == name) out.push_back(e);
    return out;
}

std::string toJsonLine(const AnalyticsEvent& event) {
    nlohmann::json line = {{"time", event.time}, {"sink", event.sink}, {"event", event.name}, {"parameters", event.parameters}};
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLinesSink::write(const AnalyticsEvent& event) {
    std::string line = toJsonLine(event) + "\n";
    std::error_code ec;
    auto type = std::filesystem::status(file_, ec).type();
    // A missing file or one that is not regular counts as empty and is not rotated; appendToFile
    // then decides.
    auto size = type == std::filesystem::file_type::regular ? std::filesystem::file_size(file_, ec) : 0;
    // With a cap of 100 bytes and 90 in the file, a line of 10 still fits and one of 11 rotates.
    // An empty file is never rotated, so a single line longer than the cap is still written.
    if (!ec && size > 0 && size + line.size() > maxBytes_) {
        auto old = file_;
        old += ".1";
        std::filesystem::rename(file_, old, ec);
        // A file that cannot be rotated (say a folder stands at the old name) stops at its cap.
        if (ec) {
            refuseOnce("cannot be rotated to " + old.string() + " (" + ec.message() + "); events are dropped");
            return;
        }
    }
    // Only a regular file, opened without blocking; a line cut short by a full disk is taken back.
    std::string error;
    if (!engine::files::appendToFile(file_, line, error)) refuseOnce("not written (" + error + ")");
}

void JsonLinesSink::refuseOnce(const std::string& why) {
    if (!refused_) engine::log::warning("Analytics file " + file_.string() + " " + why);
    // Silences only the message: later events are still tried.
    refused_ = true;
}

void useAnalyticsSink(AnalyticsSink* sink) { boundSink = sink; }

void logCloudEvent(const std::string& name, const nlohmann::json& parameters) { send("cloud", name, parameters); }

void sendEngineEvent(const std::string& name, const nlohmann::json& parameters) { send("engine", name, parameters); }

}  // namespace sdk::cloud
