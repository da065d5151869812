#include "app/options.h"

#include <charconv>

namespace app {
namespace {

bool parseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    o.contentDir = MINIGOLF_CONTENT_DIR;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                result.error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--data-dir") {
            if (auto* v = value("--data-dir")) o.dataDir = *v;
        } else if (a == "--content-dir") {
            if (auto* v = value("--content-dir")) o.contentDir = *v;
        } else if (a == "--scene") {
            if (auto* v = value("--scene")) o.startScene = *v;
        } else if (a == "--menu") {
            if (auto* v = value("--menu")) o.startMenu = *v;
        } else if (a == "--screenshot") {
            if (auto* v = value("--screenshot")) o.screenshot = *v;
        } else if (a == "--record") {
            if (auto* v = value("--record")) o.recordFile = *v;
        } else if (a == "--frames") {
            if (auto* v = value("--frames"); v && (!parseInt(*v, o.frames) || o.frames < 1))
                result.error = "--frames needs a positive whole number, got \"" + *v + "\"";
        } else if (a == "--levels") {
            if (auto* v = value("--levels")) {
                auto dash = v->find('-');
                std::string from = v->substr(0, dash);
                std::string to = dash == std::string::npos ? from : v->substr(dash + 1);
                if (!parseInt(from, o.levelFrom) || !parseInt(to, o.levelTo) || o.levelFrom < 1 ||
                    o.levelTo < o.levelFrom || o.levelTo > 100)
                    result.error = "--levels needs A-B with 1 <= A <= B <= 100, got \"" + *v + "\"";
            }
        } else {
            result.error = "unknown flag \"" + a + "\" (see --help)";
        }
        if (!result.error.empty()) break;
    }
    return result;
}

Options gameplayOptions(const std::filesystem::path& contentDir, int slot) {
    Options o;
    o.headless = true;
    o.contentDir = contentDir;
    o.ephemeralSave = true;
    o.startScene = "Gameplay";
    o.levelToPlay = slot;
    return o;
}

std::string helpText() {
    return R"(Usage: minigolf [flags]

A casual 3D mini-golf game.

  --headless          run without a window on a virtual clock, reading the line
                      protocol on standard input (see README.md)
  --autoplay          let the bot play the levels (always without a window),
                      printing a line per level and a summary
  --levels A-B        levels the bot plays, 1-based (default 1-100)
  --record DIR        the bot writes each course's winning shots to DIR/<course>.json
  --data-dir DIR      where the save (prefs.db) lives
                      (default $XDG_DATA_HOME/minigolf or ~/.local/share/minigolf)
  --content-dir DIR   the content folder (default: the one the game was built with)
  --scene NAME        the first scene to load (default Startup)
  --menu STATE        open this menu state (MAINMENU, LEVELS, SETTINGS, QUIT, ...)
                      once the menu scene has loaded, for screenshots
  --screenshot FILE   render --frames frames, write a PNG and exit
  --frames N          frames to render before the screenshot (default 120)
  --help              this text
)";
}

}  // namespace app
