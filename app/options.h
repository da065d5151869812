#pragma once
// Command-line flags of the minigolf binary.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    bool verbose = false;  // debug lines in the log
    std::optional<std::filesystem::path> dataDir;  // default: the per-user data folder
    std::filesystem::path contentDir;              // default: the content/ folder of the build
    int levelFrom = 1;                             // --levels A-B, 1-based and inclusive
    int levelTo = 100;
    std::string screenshot;  // --screenshot FILE
    int frames = 120;        // --frames N
    std::string startScene = "Startup";
    std::string recordFile;  // --record FILE: the bot writes its winning shots there
    bool bench = false;      // --bench: the bot ends with a report of frame, load and memory costs
    bool ephemeralSave = false;  // keep progress in memory only (the bot's trial runs)
    std::optional<int> levelToPlay;  // stored as the level to play before the first scene loads
    // The menu controller comes along into a level the player starts directly (--level, or
    // --scene Gameplay or Cutscene), so pause, fail and the level-complete screen open there
    // as after the menus. The bot's and the tests' direct starts play without menus.
    bool menusInLevel = false;
    std::string startMenu;  // --menu STATE: the menu state opened once the menu scene is up
    std::string remoteConfigUrl;         // --remote-config URL; empty: <data-dir>/remote-config.json
    int remoteConfigTimeoutMs = 5000;    // --remote-config-timeout MS: the whole request
    std::string analyticsUrl;  // --analytics-url URL; empty: "url" of <data-dir>/analytics-upload.json
    // --notification-permission: the player's answer to the notification prompt
    // (0 not requested, 1 allowed, 2 denied, 3 denied and do not ask again).
    int notificationPermission = 1;
    std::string shopTab = "Coins";  // --shop-tab: the tab --menu SHOP opens with
    std::string adsConfig;  // --ads-config FILE: how the simulated ad network behaves
};

struct ParseResult {
    Options options;
    std::string error;  // empty on success
};

ParseResult parseOptions(const std::vector<std::string>& args);
// A program's command line; the error goes to standard error, prefixed with the program's name.
ParseResult parseCommandLine(int argc, char** argv);
// A headless game that starts straight in the gameplay scene on a level slot, with its
// progress kept in memory: the bot's, the benchmarks' and the tests' game.
Options gameplayOptions(const std::filesystem::path& contentDir, int slot);
std::string helpText();

}  // namespace app
