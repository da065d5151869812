#pragma once
// How the simulated ad network behaves: read from a JSON document so tests, the headless
// protocol and a player's own file can make every outcome happen.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sdk::ads {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };
constexpr int kAdFormatCount = 4;
const char* formatName(AdFormat format);  // the settings document's key

// What the simulated person in front of a full-screen ad does.
enum class UserChoice { Watch, Close, Fail };
const char* userChoiceName(UserChoice choice);

struct FormatBehaviour {
    double fillRate = 1.0;           // 0..1: chance that a load finds an ad
    double latencyMin = 0.5;         // s of game-clock time before a load answers
    double latencyMax = 1.5;         // s
    double showFailureRate = 0.0;    // 0..1: chance that an accepted show fails
    std::int64_t revenueMicros = 0;  // paid per impression, in millionths of the currency
};

struct AdapterSetting {
    std::string name;
    bool ready = true;
};

struct NetworkSettings {
    bool online = true;                // the machine's network, as the game's checks see it
    double initializationDelay = 0.5;  // s from Initialize to its completion
    std::vector<AdapterSetting> adapters{{"SimulatedNetworkAdapter", true}};
    std::uint32_t seed = 20261224u;
    FormatBehaviour formats[kAdFormatCount];
    std::string currency = "USD";
    int precision = 3;                  // the paid event's precision type (3: precise)
    double duplicateCallbackRate = 0.0; // 0..1: chance that a callback is delivered twice
    UserChoice user = UserChoice::Watch;
    double watchSeconds = 5.0;       // s a rewarded ad must be watched for its reward
    double closeEarlySeconds = 1.5;  // s after opening that an impatient user closes
    // Probe addresses of the connectivity checks; empty: the checks use `online`.
    std::string webProbeUrl;
    std::string pingAddress;
    std::vector<std::string> installedPackages;  // answers of the installed-app query

    FormatBehaviour& format(AdFormat f) { return formats[static_cast<int>(f)]; }
    const FormatBehaviour& format(AdFormat f) const { return formats[static_cast<int>(f)]; }
};

struct SettingsParse {
    NetworkSettings settings;
    std::string error;  // empty when the document was used
};

// Members that are absent keep their defaults; a document that does not parse, or a member of
// the wrong kind or out of range, gives the defaults and the reason.
SettingsParse parseNetworkSettings(const std::string& jsonText);
// A settings document is a few kilobytes; a larger file is refused.
inline constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

// Reads a file (a regular file only, at most kMaxSettingsBytes); a missing or unreadable file
// is an error like a bad document.
SettingsParse loadNetworkSettings(const std::string& path);

}  // namespace sdk::ads
