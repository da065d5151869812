#include "sdk/cloud/analytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/core/log.h"

namespace sdk::cloud {

namespace {

AnalyticsSink* boundSink = nullptr;

std::string utcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[96] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(millis));
    return text;
}

void send(const char* sink, const std::string& name, const nlohmann::json& parameters) {
    if (!boundSink) return;
    boundSink->write({utcNow(), sink, name, parameters.is_object() ? parameters : nlohmann::json::object()});
}

}  // namespace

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
    // Opening a FIFO for writing would block the game until someone reads it.
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular) {
        if (!refused_) engine::log::warning("Analytics file " + file_.string() + " is not a regular file; events are dropped");
        refused_ = true;
        return;
    }
    auto size = type == std::filesystem::file_type::regular ? std::filesystem::file_size(file_, ec) : 0;
    if (!ec && size > 0 && size + line.size() > maxBytes_) {
        auto old = file_;
        old += ".1";
        std::filesystem::rename(file_, old, ec);
        if (ec) engine::log::warning("Analytics file " + file_.string() + " cannot be rotated: " + ec.message());
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (!out) {
        engine::log::warning("Analytics file " + file_.string() + " cannot be written");
        return;
    }
    out << line;
}

void useAnalyticsSink(AnalyticsSink* sink) { boundSink = sink; }

void logCloudEvent(const std::string& name, const nlohmann::json& parameters) { send("cloud", name, parameters); }

void sendEngineEvent(const std::string& name, const nlohmann::json& parameters) { send("engine", name, parameters); }

}  // namespace sdk::cloud
