/*
 * Turns command-line arguments into an Options value or an error message. parseOptions walks the
 * arguments once, writing flags straight into the result and taking a flag's value from the
 * argument after it; then it checks combinations and derives the settings that depend on several
 * flags. It stops at the first bad argument and leaves the options half filled, so a caller must
 * look at the error before using them. gameplayOptions fills the same struct without any parsing,
 * and parseCommandLine adds the printing of the error.
 */
#include "app/options.h"

#include <charconv>
#include <iostream>

namespace app {
namespace {

// The error messages, the help text and the levelTo default in options.h spell out 100 themselves,
// so a different count has to be changed there as well.
constexpr int kLevels = 100;

bool parseInt(const std::string& text, int& out) {
    // from_chars accepts no leading space or plus sign and stops at the first character it cannot
    // use, so the end test is what refuses "12x". An empty text or a number too big for int fails
    // through ec.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    // Kept apart from the options because a default given by hand looks like no flag at all:
    // --levels 1-100 leaves the same levelFrom and levelTo as leaving it out.
    bool levelGiven = false;
    bool levelsGiven = false;
    bool sceneGiven = false;
    // Set before the loop so that --content-dir can replace it.
    o.contentDir = MINIGOLF_CONTENT_DIR;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value so the loop does not read it as a flag. The value is taken
        // whatever it looks like: in "--level -3" the -3 reaches the range check. Null means the
        // error is already set.
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                result.error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        auto address = [&](const char* flag, std::string& out) {
            if (auto* v = value(flag)) {
                out = *v;
                // Searching backwards from position 0 can match only at the very start, so this is
                // a prefix test, and a case-sensitive one.
                if (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0)
                    result.error = std::string(flag) + " needs an http:// or https:// address, got \"" + *v + "\"";
            }
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--bench") {
            o.bench = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--data-dir") {
            if (auto* v = value("--data-dir")) o.dataDir = *v;
        } else if (a == "--content-dir") {
            if (auto* v = value("--content-dir")) o.contentDir = *v;
        } else if (a == "--scene") {
            sceneGiven = true;
            if (auto* v = value("--scene")) o.startScene = *v;
        } else if (a == "--menu") {
            if (auto* v = value("--menu")) o.startMenu = *v;
        } else if (a == "--remote-config") {
            address("--remote-config", o.remoteConfigUrl);
        } else if (a == "--analytics-url") {
            address("--analytics-url", o.analyticsUrl);
        } else if (a == "--remote-config-timeout") {
            // v is tested first: when the value is missing, the "needs a value" message stands and
            // nothing is dereferenced. parseInt writes straight into the option, so a refused 0 is
            // stored too, but then the error is set as well.
            if (auto* v = value("--remote-config-timeout");
                v && (!parseInt(*v, o.remoteConfigTimeoutMs) || o.remoteConfigTimeoutMs < 1))
                result.error = "--remote-config-timeout needs a positive number of milliseconds, got \"" + *v + "\"";
        } else if (a == "--notification-permission") {
            if (auto* v = value("--notification-permission")) {
                // The codes are those listed in options.h; 0, not requested, cannot be chosen with
                // this flag.
                if (*v == "allowed") o.notificationPermission = 1;
                else if (*v == "denied") o.notificationPermission = 2;
                else if (*v == "never") o.notificationPermission = 3;
                else result.error = "--notification-permission needs allowed, denied or never, got \"" + *v + "\"";
            }
        } else if (a == "--shop-tab") {
            if (auto* v = value("--shop-tab")) {
                o.shopTab = *v;
                if (*v != "Coins" && *v != "Customization")
                    result.error = "--shop-tab needs Coins or Customization, got \"" + *v + "\"";
            }
        } else if (a == "--ads-config") {
            if (auto* v = value("--ads-config")) o.adsConfig = *v;
        } else if (a == "--screenshot") {
            if (auto* v = value("--screenshot")) o.screenshot = *v;
        } else if (a == "--record") {
            if (auto* v = value("--record")) o.recordFile = *v;
        } else if (a == "--frames") {
            if (auto* v = value("--frames"); v && (!parseInt(*v, o.frames) || o.frames < 1))
                result.error = "--frames needs a positive whole number, got \"" + *v + "\"";
        } else if (a == "--level") {
            int level = 0;
            if (auto* v = value("--level"); v && (!parseInt(*v, level) || level < 1 || level > kLevels))
                result.error = "--level needs a level number from 1 to 100, got \"" + *v + "\"";
            levelGiven = true;
            // Levels are 1-based on the command line and 0-based as slots, so --level 7 stores 6.
            // A missing value stores -1, but the error check at the end of the loop returns before
            // that matters.
            o.levelToPlay = level - 1;
        } else if (a == "--levels") {
            levelsGiven = true;
            if (auto* v = value("--levels")) {
                // "3-8" gives 3 and 8, and a lone "5" gives 5 and 5. "-5" and "3-" leave one side
                // empty and "1-2-3" leaves "2-3" as the upper end; parseInt refuses all three.
                auto dash = v->find('-');
                std::string from = v->substr(0, dash);
                std::string to = dash == std::string::npos ? from : v->substr(dash + 1);
                if (!parseInt(from, o.levelFrom) || !parseInt(to, o.levelTo) || o.levelFrom < 1 ||
                    o.levelTo < o.levelFrom || o.levelTo > kLevels)
                    result.error = "--levels needs A-B with 1 <= A <= B <= 100, got \"" + *v + "\"";
            }
        } else {
            result.error = "unknown flag \"" + a + "\" (see --help)";
        }
        // Checked after each argument so that a later one cannot overwrite the first message. The
        // combination checks wait until the loop is done, which makes them independent of the
        // order of the flags.
        if (!result.error.empty()) return result;
    }
    // Flags that would be silently ignored in the chosen mode are mistakes.
    if (!o.autoplay && levelsGiven) result.error = "--levels is for the bot (--autoplay); to start on one level use --level N";
    else if (!o.autoplay && !o.recordFile.empty()) result.error = "--record is for the bot (--autoplay)";
    else if (!o.autoplay && o.bench) result.error = "--bench is for the bot (--autoplay)";
    else if (o.autoplay && levelGiven) result.error = "the bot plays --levels A-B, not --level";
    else if (levelGiven && sceneGiven) result.error = "--level starts the Gameplay scene: leave out --scene";
    // Stays false for the bot even with --scene Gameplay. It has to be worked out after the loop,
    // since --autoplay may come after --scene.
    o.menusInLevel = !o.autoplay && (levelGiven || o.startScene == "Gameplay" || o.startScene == "Cutscene");
    if (levelGiven) {
        o.menusInLevel = !o.autoplay;
        o.startScene = "Gameplay";
        o.ephemeralSave = !o.dataDir;  // without a data folder a level start keeps the player's save untouched
    }
    return result;
}

// Takes a 0-based slot, unlike the 1-based --level flag: slot 0 is level 1. The slot is not
// range-checked here, and menusInLevel keeps its default of false.
Options gameplayOptions(const std::filesystem::path& contentDir, int slot) {
    Options o;
    o.headless = true;
    o.contentDir = contentDir;
    o.ephemeralSave = true;
    o.startScene = "Gameplay";
    o.levelToPlay = slot;
    return o;
}

// The defaults named in this text (5000 ms, 120 frames, Startup, Coins, allowed) repeat the
// initial values in options.h and must be kept in step with them by hand.
std::string helpText() {
    return R"(Usage: minigolf [flags]

A casual 3D mini-golf game.

  --headless          run without a window on a virtual clock, reading the line
                      protocol on standard input (see README.md)
  --autoplay          let the bot play the levels (always without a window),
                      printing a line per level and a summary
  --levels A-B        levels the bot plays, 1-based (default 1-100); only with --autoplay
  --record DIR        the bot writes each course's winning shots to DIR/<course>.json;
                      only with --autoplay
  --bench             the bot ends with a report: frames simulated, wall time, CPU time
                      per frame (logic, physics), course load time, peak resident
                      memory; only with --autoplay
  --level N           start straight in the Gameplay scene on level N (1-100), locked
                      or not; the progress is kept in memory unless --data-dir is given
  --data-dir DIR      where the save (prefs.db) lives
                      (default $XDG_DATA_HOME/minigolf or ~/.local/share/minigolf)
                      (with --autoplay: each level's save in DIR/level-N/prefs.db)
  --content-dir DIR   the content folder (default: the one the game was built with)
  --scene NAME        the first scene to load (default Startup)
  --menu STATE        open this menu state (MAINMENU, LEVELS, SETTINGS, QUIT, ...)
                      once the menu scene has loaded, for screenshots
  --remote-config URL fetch remote configuration from this http(s) address
                      (default: DIR/remote-config.json in the data folder, if present)
  --remote-config-timeout MS
                      how long the remote configuration request may take (default 5000)
  --analytics-url URL upload the analytics events in batches to this http(s) collector
                      (default: "url" of DIR/analytics-upload.json; without one nothing
                      is sent)
  --notification-permission allowed|denied|never
                      the answer the notification prompt gets (default allowed)
  --shop-tab TAB      the tab --menu SHOP opens with: Coins (default) or Customization
  --ads-config FILE   how the simulated ad network behaves (default DIR/ads.json of
                      --data-dir when present, else content/Settings/ads.json)
  --screenshot FILE   render --frames frames, write a PNG and exit
  --frames N          frames to render before the screenshot (default 120)
  --verbose           log debug lines too (standard error)
  --help              this text
)";
}

// Skips argv[0], so argc must be at least 1. A bad command line is only printed, not acted on: the
// caller still has to test the error and choose the exit status.
ParseResult parseCommandLine(int argc, char** argv) {
    ParseResult parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) std::cerr << "minigolf: " << parsed.error << "\n";
    return parsed;
}

}  // namespace app
