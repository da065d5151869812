/*
 * Filters each line by level, prints it to stderr if enabled and hands it to the registered sinks.
 * The free functions share one process-wide registry guarded by its mutex. A Capture is just
 * another sink: it registers on construction, stores lines under its own mutex and removes itself
 * by id on destruction.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine::log {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, Sink>> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    Level minimum = Level::Debug;
};

// Built on first use, so static initialisers elsewhere can log before main starts.
Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

const char* levelName(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "info";
}

int addSink(Sink sink) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    int id = r.nextId++;
    r.sinks.emplace_back(id, std::move(sink));
    return id;
}

void removeSink(int id) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.sinks, [id](const auto& entry) { return entry.first == id; });
}

void setStderrEnabled(bool enabled) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.stderrEnabled = enabled;
}

void setMinimumLevel(Level level) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.minimum = level;
}

void write(Level level, std::string_view text) {
    auto& r = registry();
    // Sinks are copied under the lock and called after it is released, so a sink may itself log or
    // add and remove sinks without deadlocking on the registry mutex.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(r.mutex);
        if (level < r.minimum) return;
        if (r.stderrEnabled) {
            // The explicit length is needed because a string_view need not end in a null
            // character.
            std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
        }
        sinks.reserve(r.sinks.size());
        for (auto& entry : r.sinks) sinks.push_back(entry.second);
    }
    for (auto& sink : sinks) sink(level, text);
}

Capture::Capture() {
    sinkId_ = addSink([this](Level level, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(text)});
    });
}

Capture::~Capture() { removeSink(sinkId_); }

std::vector<Capture::Line> Capture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Capture::contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (auto& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

int Capture::count(std::string_view exactLine) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& line : lines_)
        if (line.text == exactLine) ++n;
    return n;
}

void Capture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine::log
