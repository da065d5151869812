/*
 * Turns a JSON document into NetworkSettings, or into an error text that says which member is
 * wrong. Loading reads the file and passes its text to the parser, which walks the members through
 * small typed readers. A missing member keeps its default, while a wrong type or range throws
 * BadMember, caught at the parse boundary and returned as text. Callers tell success by an empty
 * error.
 */
#include "sdk/ads/ad_network_settings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/files/json_document.h"
#include "engine/files/kept_file.h"

namespace sdk::ads {

using nlohmann::json;

// These names are also the keys looked up under "formats" when settings are read, so changing one
// changes the document format.
const char* formatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewardedInterstitial";
    }
    return "banner";
}

const char* userChoiceName(UserChoice choice) {
    switch (choice) {
        case UserChoice::Watch: return "watch";
        case UserChoice::Close: return "close";
        case UserChoice::Fail: return "fail";
    }
    return "watch";
}

namespace {

// Thrown by the readers below and turned into SettingsParse::error, so it does not leave
// parseNetworkSettings.
struct BadMember : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double number(const json& doc, const char* key, double fallback, double lo, double hi) {
    if (!doc.contains(key)) return fallback;
    const json& v = doc[key];
    if (!v.is_number()) throw BadMember(std::string(key) + ": expected a number");
    double d = v.get<double>();
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(d >= lo && d <= hi))
        throw BadMember(std::string(key) + ": expected " + std::to_string(lo) + " to " + std::to_string(hi));
    return d;
}

bool boolean(const json& doc, const char* key, bool fallback) {
    if (!doc.contains(key)) return fallback;
    if (!doc[key].is_boolean()) throw BadMember(std::string(key) + ": expected true or false");
    return doc[key].get<bool>();
}

std::string text(const json& doc, const char* key, const std::string& fallback) {
    if (!doc.contains(key)) return fallback;
    if (!doc[key].is_string()) throw BadMember(std::string(key) + ": expected a string");
    return doc[key].get<std::string>();
}

void readFormat(const json& doc, FormatBehaviour& f) {
    if (!doc.is_object()) throw BadMember("expected an object");
    f.fillRate = number(doc, "fillRate", f.fillRate, 0.0, 1.0);
    f.latencyMin = number(doc, "latencyMin", f.latencyMin, 0.0, 3600.0);
    // The lower bound is the latencyMin read just above, so these two lines must stay in order:
    // with latencyMin 2, a latencyMax of 1 in the document is refused.
    f.latencyMax = number(doc, "latencyMax", f.latencyMax, f.latencyMin, 3600.0);
    f.showFailureRate = number(doc, "showFailureRate", f.showFailureRate, 0.0, 1.0);
    // Read as a double, which holds whole numbers up to 1e12 exactly; a fraction is cut off, so
    // 2.9 becomes 2.
    f.revenueMicros = static_cast<std::int64_t>(number(doc, "revenueMicros", static_cast<double>(f.revenueMicros), 0.0, 1e12));
}

// Fills a local copy that starts from the defaults. Unknown members are ignored.
NetworkSettings read(const json& doc) {
    if (!doc.is_object()) throw BadMember("the document must be an object");
    NetworkSettings s;
    s.online = boolean(doc, "online", s.online);
    s.initializationDelay = number(doc, "initializationDelay", s.initializationDelay, 0.0, 3600.0);
    // The upper bound is the largest 32-bit unsigned value, so the cast cannot overflow.
    s.seed = static_cast<std::uint32_t>(number(doc, "seed", s.seed, 0.0, 4294967295.0));
    s.currency = text(doc, "currency", s.currency);
    s.precision = static_cast<int>(number(doc, "precision", s.precision, 0.0, 3.0));
    s.duplicateCallbackRate = number(doc, "duplicateCallbackRate", s.duplicateCallbackRate, 0.0, 1.0);
    s.watchSeconds = number(doc, "watchSeconds", s.watchSeconds, 0.0, 3600.0);
    s.closeEarlySeconds = number(doc, "closeEarlySeconds", s.closeEarlySeconds, 0.0, 3600.0);
    s.webProbeUrl = text(doc, "webProbeUrl", s.webProbeUrl);
    s.pingAddress = text(doc, "pingAddress", s.pingAddress);
    if (doc.contains("user")) {
        std::string u = text(doc, "user", "watch");
        if (u == "watch") s.user = UserChoice::Watch;
        else if (u == "close") s.user = UserChoice::Close;
        else if (u == "fail") s.user = UserChoice::Fail;
        else throw BadMember("user: expected watch, close or fail");
    }
    if (doc.contains("adapters")) {
        const json& list = doc["adapters"];
        if (!list.is_array()) throw BadMember("adapters: expected an array");
        // A list in the document replaces the default adapters, so an empty array leaves none.
        s.adapters.clear();
        for (const json& a : list) {
            if (!a.is_object()) throw BadMember("adapters: expected objects");
            // An adapter without "ready" counts as ready, and one without "name" gets an empty
            // name.
            s.adapters.push_back({text(a, "name", ""), boolean(a, "ready", true)});
        }
    }
    if (doc.contains("installedPackages")) {
        const json& list = doc["installedPackages"];
        if (!list.is_array()) throw BadMember("installedPackages: expected an array");
        // Unlike the adapters, these are added to whatever packages the defaults hold.
        for (const json& p : list) {
            if (!p.is_string()) throw BadMember("installedPackages: expected strings");
            s.installedPackages.push_back(p.get<std::string>());
        }
    }
    if (doc.contains("formats")) {
        const json& formats = doc["formats"];
        if (!formats.is_object()) throw BadMember("formats: expected an object");
        // Relies on the AdFormat values running from 0 to kAdFormatCount - 1, since i serves both
        // as the enum value and as the index into s.formats.
        for (int i = 0; i < kAdFormatCount; ++i) {
            const char* name = formatName(static_cast<AdFormat>(i));
            if (!formats.contains(name)) continue;
            try {
                readFormat(formats[name], s.formats[i]);
            } catch (const BadMember& e) {
                // Adds the path to the inner message, as in "formats/rewarded/fillRate: expected a
                // number".
                throw BadMember(std::string("formats/") + name + "/" + e.what());
            }
        }
    }
    return s;
}

}  // namespace

SettingsParse parseNetworkSettings(const std::string& jsonText) {
    SettingsParse out;
    std::string error;
    std::optional<json> doc = engine::files::parseJson(jsonText, "the ad network settings document", error);
    if (!doc) {
        out.error = error;
        return out;
    }
    try {
        // Assigned only if read() returns, so after a bad member the settings are still the
        // defaults, never half of the document.
        out.settings = read(*doc);
    } catch (const BadMember& e) {
        out.error = e.what();
    }
    return out;
}

SettingsParse loadNetworkSettings(const std::string& path) {
    engine::files::FileRead file = engine::files::readRegularFile(path, kMaxSettingsBytes);
    if (file.status != engine::files::FileRead::Status::Read) {
        SettingsParse out;
        // An absent file carries the message built here; other failures pass on the reader's own
        // error.
        out.error = file.status == engine::files::FileRead::Status::Absent ? "cannot read " + path : file.error;
        return out;
    }
    SettingsParse out = parseNetworkSettings(file.text);
    // The parser knows only the text, so the path is put in front here to show which file was
    // refused.
    if (!out.error.empty()) out.error = path + ": " + out.error;
    return out;
}

}  // namespace sdk::ads
