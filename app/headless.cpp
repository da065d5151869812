/*
 * Drives a game from text lines and answers each non-blank line with one line of JSON. run reads a
 * line, execute picks the command by its first word, and the handlers act through the world's
 * input or step the game on a virtual clock, so game time passes only inside commands that advance
 * frames. A quit, whether by command or noticed after such a command, sets finished_, which ends
 * the loop.
 */
#include "app/headless.h"

#include <csignal>
#include <cmath>
#include <istream>
#include <ostream>

#include "app/ads_report.h"
#include "app/analytics_report.h"
#include "app/game_app.h"
#include "app/protocol_text.h"
#include "app/putt.h"
#include "app/state_report.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_system.h"
#include "game/golf/golf_game_manager.h"

namespace app {
namespace {

using nlohmann::json;

using protocol::NumberStatus;

// At most this much virtual time in one command, so a typo cannot hang a session.
constexpr long long kMaxFramesPerCommand = 60LL * 60 * 60;
// Frames the finger stays pulled back before a putt's release.
constexpr long long kPuttHoldFrames = 4;

// The UI's reason with the tapped path or label in it cut short like every echoed word.
std::string withTargetCut(std::string why, const std::string& target) {
    // Looks for the target together with its quotes, so a short target such as "a" is not matched
    // inside another word of the reason. If it is not there, the reason goes back unchanged.
    const std::string whole = "\"" + target + "\"";
    if (auto at = why.find(whole); at != std::string::npos) why.replace(at, whole.size(), protocol::quoted(target));
    return why;
}

}  // namespace

// The clock moves before the frame runs, so the frame sees the new time. A quit request ends the
// loop early, so fewer frames than asked may run.
void HeadlessSession::advanceFrames(long long frames) {
    for (long long i = 0; i < frames && !game_.world().quitRequested(); ++i) {
        clock_.advance(kFrameSeconds);
        game_.frame();
    }
}

// Handlers that advance frames pass their answer through here, errors included, so that a quit
// caused by those frames is reported and ends the session.
json HeadlessSession::noteQuit(json answer) {
    if (game_.world().quitRequested()) {
        answer["quit"] = true;
        finished_ = true;
    }
    return answer;
}

// Runs at least one frame even when nothing is pending, then goes on until the input has no
// pointer event waiting. The quit test is needed because advanceFrames does nothing after a quit
// and the loop could not end.
void HeadlessSession::deliverPointer() {
    const auto& input = game_.world().input();
    do advanceFrames(1);
    while (input.pointerPending() && !game_.world().quitRequested());
}

json HeadlessSession::tap(bool byPath, const std::string& target) {
    auto& world = game_.world();
    auto& input = world.input();
    // The check counts events still waiting too: a press sent but not yet delivered also blocks
    // the tap, which would otherwise mix with that gesture.
    if (input.pointerHeldAfterPending()) return protocol::errorAnswer("the pointer is held down: release it before a tap");
    std::string why;
    auto point = byPath ? engine::ui::UiSystem::tapPointOfPath(world, target, &why)
                        : engine::ui::UiSystem::tapPointOfText(world, target, &why);
    if (!point) return protocol::errorAnswer(withTargetCut(why, target));
    // A finger's tap: the press in one frame, the release in a later one.
    auto& ui = world.system<engine::ui::UiSystem>();
    // The press and release say nothing about what they hit, so success is judged by the click
    // counter changing. A quit during the tap is accepted without that proof.
    long long clicksBefore = ui.clicks();
    input.pressPointer(*point);
    deliverPointer();
    input.releasePointer();
    deliverPointer();
    if (ui.clicks() == clicksBefore && !world.quitRequested())
        return protocol::errorAnswer("the tap on " + protocol::quoted(target) + " clicked nothing");
    return noteQuit(json{{"ok", true}});
}

// Plays a shot as a real drag: puttDrag turns angle and power into a press point and a pull point,
// and the gesture takes 1 + 4 + 2 = 7 frames unless the game quits. Success means the manager's
// shot count changed.
json HeadlessSession::putt(double angleDegrees, double power) {
    using MyApp::Golf::GolfGameManager;
    auto& world = game_.world();
    auto& input = world.input();
    if (input.pointerHeldAfterPending()) return protocol::errorAnswer("the pointer is held down: release it before a putt");
    std::string why;
    auto drag = puttDrag(world, angleDegrees, power, &why);
    if (!drag) return protocol::errorAnswer(why);
    // Looks the manager up afresh at each call, since frames run in between and it may be gone; -1
    // stands for no manager.
    auto shotsPlayed = [&world] {
        auto* manager = world.findObjectOfType<GolfGameManager>();
        return manager ? manager->PlayerShoots() : -1;
    };
    int before = shotsPlayed();
    input.pressPointer(drag->press);
    advanceFrames(1);
    input.movePointer(drag->pull);
    advanceFrames(kPuttHoldFrames);
    input.releasePointer();
    advanceFrames(2);  // the release, then the controller counting the shot
    // The second test covers a manager that vanished: going from 3 to -1 is a change but not a
    // shot.
    if (shotsPlayed() == before || shotsPlayed() < 0) return noteQuit(protocol::errorAnswer("the drag made no shot"));
    return noteQuit(json{{"ok", true}});
}

// Hands the event to the input and runs no frame itself, so a caller must advance frames for the
// game to act on it.
json HeadlessSession::pointer(const std::vector<std::string>& words) {
    auto& input = game_.world().input();
    const std::string& action = words.size() > 1 ? words[1] : std::string();
    // A last word, when given, names the finger (0, 1, ...); without it the mouse.
    const char* usage = "usage: pointer down X Y [FINGER] | pointer move X Y [FINGER] | pointer up [FINGER]";
    // Number of words without a finger: "pointer up" has 2 and "pointer down 10 20" has 4. One
    // more word is the finger, so in "pointer down 10 20 1" it is words[4].
    std::size_t plain = action == "up" ? 2 : 4;
    engine::Input::Finger finger = engine::Input::kMouse;
    if (words.size() == plain + 1) {
        double n = 0.0;
        // The range tests come before the cast, so it always fits; comparing with the cast value
        // refuses fractions such as 1.5.
        if (protocol::parseNumber(words[plain], n) != NumberStatus::Ok || n < 0.0 || n > 9.0 || n != static_cast<int>(n))
            return protocol::errorAnswer(usage);
        finger = static_cast<engine::Input::Finger>(n);
    } else if (words.size() != plain) {
        return protocol::errorAnswer(usage);
    }
    if (action == "up") {
        input.releasePointer(finger);
        return json{{"ok", true}};
    }
    if (action == "down" || action == "move") {
        double x = 0.0;
        double y = 0.0;
        NumberStatus xs = protocol::parseCoordinate(words[2], x);
        NumberStatus ys = protocol::parseCoordinate(words[3], y);
        // Text that is no number is reported ahead of a number out of range, even when the other
        // coordinate has that second problem.
        if (xs == NumberStatus::NotANumber || ys == NumberStatus::NotANumber)
            return protocol::errorAnswer("pointer " + action + " needs two numbers X Y");
        if (xs != NumberStatus::Ok || ys != NumberStatus::Ok)
            return protocol::errorAnswer("pointer " + action + " needs X and Y within " + protocol::kPointerRangeText);
        glm::vec2 p{static_cast<float>(x), static_cast<float>(y)};
        if (action == "down") input.pressPointer(p, finger);
        else input.movePointer(p, finger);
        return json{{"ok", true}};
    }
    return protocol::errorAnswer(usage);
}

// For crash-safety tests: the process dies by SIGKILL right after its Nth commit to the save
// from now, so what one commit holds is exactly what a kill there leaves.
void HeadlessSession::killAfterCommits(int count) {
    // Needs a started game, since start() creates the store.
    engine::prefs::PreferenceStore& store = game_.prefs();
    auto previous = store.flushed;
    // Wraps the callback already set and calls it first, so it still hears of the last commit.
    // Failed flushes do not count: with a count of 2, written, failed, written ends the process at
    // the third flush.
    store.flushed = [previous, left = count](bool written) mutable {
        if (previous) previous(written);
        if (written && --left == 0) ::raise(SIGKILL);
    };
}

json HeadlessSession::execute(const std::string& line) {
    auto words = protocol::splitWords(line);
    if (words.empty()) return protocol::errorAnswer("empty command");
    const std::string& command = words[0];
    auto& world = game_.world();

    if (command == "frames" || command == "seconds") {
        if (words.size() != 2) return protocol::errorAnswer(command + " needs one non-negative number");
        auto count = protocol::parseFrameCount(command, words[1], command == "seconds", kFrameSeconds,
                                               kMaxFramesPerCommand);
        if (!count.error.empty()) return protocol::errorAnswer(count.error);
        advanceFrames(count.frames);
        return noteQuit(json{{"ok", true}, {"frame", world.time().frameCount()}, {"time", world.time().unscaledTime()}});
    }
    if (command == "pointer") return pointer(words);
    if (command == "back") {
        if (words.size() != 1) return protocol::errorAnswer("back takes no arguments");
        world.input().pressBack();
        return json{{"ok", true}};
    }
    if (command == "tap" || command == "tap-text") {
        // The rest of the line, spaces included, is the path or the label.
        auto start = line.find_first_not_of(protocol::kWhitespace, line.find(command) + command.size());
        if (start == std::string::npos) return protocol::errorAnswer(command + " needs a " + (command == "tap" ? "path" : "label"));
        std::string target = line.substr(start);
        // The target is cut from the raw line, not from words, so spacing inside a label survives.
        // It holds at least one non-blank character here, so the search for the last one succeeds.
        target.erase(target.find_last_not_of(protocol::kWhitespace) + 1);
        return tap(command == "tap", target);
    }
    if (command == "state") {
        if (words.size() != 1) return protocol::errorAnswer("state takes no arguments");
        return describeState(game_);
    }
    if (command == "ads") return adsCommand(world, words);
    if (command == "analytics") {
        if (words.size() != 1) return protocol::errorAnswer("analytics takes no arguments");
        return describeAnalyticsUpload(game_);
    }
    if (command == "putt") {
        double angle = 0.0;
        double power = 0.0;
        // The word count is tested first, which keeps words[1] and words[2] from being read when
        // they do not exist.
        if (words.size() != 3 || protocol::parseNumber(words[1], angle) != NumberStatus::Ok ||
            protocol::parseNumber(words[2], power) != NumberStatus::Ok || std::abs(angle) > 3600.0 || power < 0.0 ||
            power > 1.0)
            return protocol::errorAnswer("usage: putt ANGLE POWER (degrees from -3600 to 3600, 0 towards +z and 90 towards +x; "
                         "power from 0 to 1)");
        return putt(angle, power);
    }
    if (command == "prefs") {
        if (words.size() != 1) return protocol::errorAnswer("prefs takes no arguments");
        return describePrefs(game_.prefs());
    }
    if (command == "kill-after-commits") {
        double count = 0.0;
        // The upper bound also keeps the cast to int in range, and the floor test refuses counts
        // such as 2.5.
        if (words.size() != 2 || protocol::parseNumber(words[1], count) != NumberStatus::Ok || count < 1.0 ||
            count > 1e6 || count != std::floor(count))
            return protocol::errorAnswer("usage: kill-after-commits N (N from 1 to 1000000)");
        killAfterCommits(static_cast<int>(count));
        return json{{"ok", true}};
    }
    if (command == "quit") {
        if (words.size() != 1) return protocol::errorAnswer("quit takes no arguments");
        finished_ = true;
        return json{{"ok", true}, {"quit", true}};
    }
    return protocol::errorAnswer("unknown command " + protocol::quoted(command));
}

int HeadlessSession::run(std::istream& in, std::ostream& out) {
    std::string line;
    // finished_ is tested before reading, so no line after a quit is taken from the input.
    while (!finished_ && std::getline(in, line)) {
        if (protocol::isBlank(line)) continue;
        json answer;
        try {
            answer = execute(line);
        } catch (const std::exception& e) {
            // A fault of the game, not of the line: say so and keep the session going.
            engine::log::error(std::string("The command failed: ") + e.what());
            answer = protocol::errorAnswer(std::string("the command failed: ") + e.what());
        }
        // Flushed after each answer, so a program driving the session through a pipe can wait for
        // it before sending the next command.
        out << protocol::jsonLine(answer) << '\n' << std::flush;
    }
    // Failed commands do not change the exit status; they show only in their answers.
    return 0;
}

}  // namespace app
