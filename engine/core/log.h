#pragma once
// The engine log. Game code logs its fixed texts through here; tests capture them.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

const char* levelName(Level level);

using Sink = std::function<void(Level, std::string_view)>;

// Sinks receive every line at or above the minimum level. The default sink writes to stderr
// (stdout belongs to the headless protocol).
int addSink(Sink sink);
void removeSink(int id);
void setStderrEnabled(bool enabled);
void setMinimumLevel(Level level);

void write(Level level, std::string_view text);
inline void debug(std::string_view text) { write(Level::Debug, text); }
inline void info(std::string_view text) { write(Level::Info, text); }
inline void warning(std::string_view text) { write(Level::Warning, text); }
inline void error(std::string_view text) { write(Level::Error, text); }

// Records every line while alive; for tests and for the headless protocol.
class Capture {
public:
    struct Line {
        Level level;
        std::string text;
    };

    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Line> lines() const;
    bool contains(std::string_view text) const;  // some line contains the text
    int count(std::string_view exactLine) const; // lines equal to the text
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    int sinkId_ = 0;
};

}  // namespace engine::log
