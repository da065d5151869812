#include "sdk/notify/desktop_notifier.h"

#ifdef __EMSCRIPTEN__

// A page has no desktop to notify: nothing is found, so nothing is shown.
namespace sdk::notify {
std::string findNotifySend() { return {}; }
bool showOnDesktop(const std::string&, const std::string&, const std::string&) { return false; }
}  // namespace sdk::notify

#else

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace sdk::notify {

std::string findNotifySend() {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::stringstream dirs(path);
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (dir.empty()) continue;
        auto candidate = std::filesystem::path(dir) / "notify-send";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

bool showOnDesktop(const std::string& program, const std::string& title, const std::string& text) {
    if (program.empty()) return false;
    std::vector<std::string> args = {program, "--app-name=Minigolf", "--", title, text};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Reaped off the main thread: the frame never waits for the desktop.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace sdk::notify

#endif
