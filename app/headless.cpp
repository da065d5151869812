#include "app/headless.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/game_app.h"
#include "app/state_report.h"
#include "engine/ui/ui_system.h"

namespace app {
namespace {

using nlohmann::json;

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool parseNumber(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

json error(const std::string& message) { return json{{"error", message}}; }

// At most this much virtual time in one command, so a typo cannot hang a session.
constexpr long long kMaxFramesPerCommand = 60LL * 60 * 60;

}  // namespace

void HeadlessSession::advanceFrames(long long frames) {
    for (long long i = 0; i < frames && !game_.world().quitRequested(); ++i) {
        clock_.advance(kFrameSeconds);
        game_.frame();
    }
}

json HeadlessSession::noteQuit(json answer) {
    if (game_.world().quitRequested()) {
        answer["quit"] = true;
        finished_ = true;
    }
    return answer;
}

void HeadlessSession::deliverPointer() {
    const auto& input = game_.world().input();
    do advanceFrames(1);
    while (input.pointerPending() && !game_.world().quitRequested());
}

json HeadlessSession::tap(bool byPath, const std::string& target) {
    auto& world = game_.world();
    auto& input = world.input();
    if (input.pointerHeldAfterPending()) return error("the pointer is held down: release it before a tap");
    std::string why;
    auto point = byPath ? engine::ui::UiSystem::tapPointOfPath(world, target, &why)
                        : engine::ui::UiSystem::tapPointOfText(world, target, &why);
    if (!point) return error(why);
    // A finger's tap: the press in one frame, the release in a later one.
    auto& ui = world.system<engine::ui::UiSystem>();
    long long clicksBefore = ui.clicks();
    input.pressPointer(*point);
    deliverPointer();
    input.releasePointer();
    deliverPointer();
    if (ui.clicks() == clicksBefore && !world.quitRequested())
        return error("the tap on \"" + target + "\" clicked nothing");
    return noteQuit(json{{"ok", true}});
}

json HeadlessSession::pointer(const std::vector<std::string>& words) {
    auto& input = game_.world().input();
    const std::string& action = words.size() > 1 ? words[1] : std::string();
    if (action == "up" && words.size() == 2) {
        input.releasePointer();
        return json{{"ok", true}};
    }
    if ((action == "down" || action == "move") && words.size() == 4) {
        double x = 0.0;
        double y = 0.0;
        if (!parseNumber(words[2], x) || !parseNumber(words[3], y))
            return error("pointer " + action + " needs two numbers X Y");
        glm::vec2 p{static_cast<float>(x), static_cast<float>(y)};
        if (action == "down") input.pressPointer(p);
        else input.movePointer(p);
        return json{{"ok", true}};
    }
    return error("usage: pointer down X Y | pointer move X Y | pointer up");
}

json HeadlessSession::execute(const std::string& line) {
    auto words = splitWords(line);
    if (words.empty()) return error("empty command");
    const std::string& command = words[0];
    auto& world = game_.world();

    if (command == "frames" || command == "seconds") {
        double amount = 0.0;
        if (words.size() != 2 || !parseNumber(words[1], amount) || amount < 0)
            return error(command + " needs one non-negative number");
        long long frames = command == "frames" ? static_cast<long long>(amount)
                                               : static_cast<long long>(std::llround(amount / kFrameSeconds));
        if (command == "frames" && amount != std::floor(amount)) return error("frames needs a whole number");
        if (frames > kMaxFramesPerCommand) return error("at most one hour of game time per command");
        advanceFrames(frames);
        return noteQuit(json{{"ok", true}, {"frame", world.time().frameCount()}, {"time", world.time().unscaledTime()}});
    }
    if (command == "pointer") return pointer(words);
    if (command == "back") {
        if (words.size() != 1) return error("back takes no arguments");
        world.input().pressBack();
        return json{{"ok", true}};
    }
    if (command == "tap" || command == "tap-text") {
        // The rest of the line, spaces included, is the path or the label.
        auto start = line.find_first_not_of(" \t", line.find(command) + command.size());
        if (start == std::string::npos) return error(command + " needs a " + (command == "tap" ? "path" : "label"));
        std::string target = line.substr(start);
        while (!target.empty() && (target.back() == ' ' || target.back() == '\t')) target.pop_back();
        return tap(command == "tap", target);
    }
    if (command == "state") {
        if (words.size() != 1) return error("state takes no arguments");
        return describeState(game_);
    }
    if (command == "prefs") {
        if (words.size() != 1) return error("prefs takes no arguments");
        return describePrefs(game_.prefs());
    }
    if (command == "quit") {
        finished_ = true;
        return json{{"ok", true}, {"quit", true}};
    }
    return error("unknown command \"" + command + "\"");
}

int HeadlessSession::run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!finished_ && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        out << execute(line).dump() << '\n' << std::flush;
    }
    return 0;
}

}  // namespace app
