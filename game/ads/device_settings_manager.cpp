/*
 * Decides which ad formats stay on for this device. ApplyDeviceSettings parses the settings
 * document and then runs CheckDevice, which compares the device's memory and battery with the
 * thresholds of the matching OS entries; ApplyDeviceModelSettings looks for the model in a list of
 * low-end devices. Both end in SetAdsControl, which writes a whole set of switches into
 * AdConstants. The sets come from the settings document, so it has to be applied before the model
 * list or the low-memory settings for its values to count.
 */
#include "game/ads/device_settings_manager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/files/json_document.h"
#include "game/ads/ad_constants.h"

namespace {

using nlohmann::json;

// The position is the AndroidOS value, so the order must follow the enum: Android_10 stands at
// index 9.
constexpr std::array<const char*, 12> kAndroidNames{"Any", "Android_5_0", "Android_5_1", "Android_6_0",
                                                    "Android_7_0", "Android_7_1", "Android_8_0", "Android_8_1",
                                                    "Android_9_0", "Android_10", "Android_11", "Android_12"};
// Same order as the names above. The empty text of Any keeps those entries out of the OS match in
// CheckDevice.
constexpr std::array<const char*, 12> kAndroidTexts{"", "Android OS 5.0", "Android OS 5.1", "Android OS 6.0",
                                                    "Android OS 7.0", "Android OS 7.1", "Android OS 8.0",
                                                    "Android OS 8.1", "Android OS 9.0", "Android OS 10",
                                                    "Android OS 11", "Android OS 12"};
// Indexed by IOSOS value; GetIOSOSName also derives the version number from the position.
constexpr std::array<const char*, 7> kIosNames{"Any", "IOS_11", "IOS_12", "IOS_13", "IOS_14", "IOS_15", "IOS_16"};

// Gives the position of an exact, case-sensitive match, which the callers cast to the enum:
// "Android_7_1" gives 5. A value that is not a string or not in the list gives nothing, and the
// caller skips that entry.
template <std::size_t N>
std::optional<int> memberIndex(const std::array<const char*, N>& names, const json& value) {
    if (!value.is_string()) return std::nullopt;
    for (std::size_t i = 0; i < N; ++i)
        if (value.get<std::string>() == names[i]) return static_cast<int>(i);
    return std::nullopt;
}

// A member of the wrong kind, or a number no int holds, reads as absent: the document is
// outside input, and one odd value must not throw out of the ads' start-up.
bool flag(const json& o, const char* key, bool fallback = false) {
    if (!o.is_object()) return fallback;
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
int whole(const json& o, const char* key, int fallback) {
    if (!o.is_object()) return fallback;
    auto it = o.find(key);
    if (it == o.end() || !it->is_number()) return fallback;
    double value = it->get<double>();
    // Checked before the cast, because converting a double outside int's range is undefined. The
    // negated form also sends NaN to the fallback. A fraction is cut off, so 20.9 reads as 20.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) return fallback;
    return static_cast<int>(value);
}

DeviceLowMemorySettings lowMemory(const json& o) { return {flag(o, "lowEndDevice"), flag(o, "limitAds")}; }

// Missing members keep the defaults of DeviceHardwareSettings. The object test comes first because
// value() throws on any other kind of JSON.
DeviceHardwareSettings hardware(const json& o) {
    DeviceHardwareSettings h;
    if (!o.is_object()) return h;
    h.threshold_SystemMemory = whole(o, "threshold_SystemMemory", h.threshold_SystemMemory);
    h.threshold_GraphicsMemory = whole(o, "threshold_GraphicsMemory", h.threshold_GraphicsMemory);
    h.threshold_BatteryLevel = whole(o, "threshold_BatteryLevel", h.threshold_BatteryLevel);
    h.onLowMemorySettings = lowMemory(o.value("onLowMemorySettings", json::object()));
    h.onlowGraphicsMemorySettings = lowMemory(o.value("onlowGraphicsMemorySettings", json::object()));
    h.onLowBatterySettings = lowMemory(o.value("onLowBatterySettings", json::object()));
    return h;
}

// A switch the document leaves out stays on, so an absent or empty set means all formats on.
AdsControl control(const json& o) {
    AdsControl c;
    if (!o.is_object()) return c;
    c.banner = flag(o, "banner", c.banner);
    c.adaptiveBanner = flag(o, "adaptiveBanner", c.adaptiveBanner);
    c.native = flag(o, "native", c.native);
    c.staticAd = flag(o, "staticAd", c.staticAd);
    c.interstitialAd = flag(o, "interstitialAd", c.interstitialAd);
    c.RewardedAd = flag(o, "RewardedAd", c.RewardedAd);
    c.RewardedInterstitialAd = flag(o, "RewardedInterstitialAd", c.RewardedInterstitialAd);
    c.appOpenAd = flag(o, "appOpenAd", c.appOpenAd);
    return c;
}

// Overwrites all eight switches at once. Sets are never merged: the last one installed wins
// outright.
void install(const AdsControl& c) {
    AdConstants::showBannerAd = c.banner;
    AdConstants::showAdaptiveBannerAd = c.adaptiveBanner;
    AdConstants::showNativeBannerAd = c.native;
    AdConstants::showStaticAd = c.staticAd;
    AdConstants::showInterstitialAd = c.interstitialAd;
    AdConstants::showRewardedAd = c.RewardedAd;
    AdConstants::showRewardedInterstitialAd = c.RewardedInterstitialAd;
    AdConstants::showAppOpenAd = c.appOpenAd;
}

std::string lower(std::string text) {
    // The character goes in as unsigned because tolower is undefined for negative values, which
    // non-ASCII bytes can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

}  // namespace

// Any and values beyond the table give an empty text.
std::string DeviceSettingsManager::GetAndroidOSName(const AndroidDevice& androidDevice) {
    auto i = static_cast<std::size_t>(androidDevice.os);
    return i < kAndroidTexts.size() ? kAndroidTexts[i] : "";
}

// IOS_11 has the value 1, so the version is 10 plus the value: IOS_14 is 4 and gives "IOS 14".
std::string DeviceSettingsManager::GetIOSOSName(const IOSDevice& iosDevice) {
    auto i = static_cast<std::size_t>(iosDevice.os);
    return i == 0 || i >= kIosNames.size() ? "" : "IOS " + std::to_string(10 + i);
}

// Replaces the stored settings with those of the document and checks the device against them at
// once. A text that is not a JSON object changes nothing.
void DeviceSettingsManager::ApplyDeviceSettings(const std::string& deviceSettingsJson) {
    std::string error;
    json doc = engine::files::parseJson(deviceSettingsJson, "the device settings", error).value_or(json());
    if (!doc.is_object()) {
        engine::log::warning("========== Device settings are not valid JSON: every ad format stays on =============");
        return;
    }
    // A misspelt name costs its own entry, never the whole ad start-up.
    if (auto p = doc.value("platform", json()); p.is_string() && p.get<std::string>() == "Ios")
        deviceSettings.platform = DeviceType::Ios;
    else if (!(p.is_string() && p.get<std::string>() == "Android"))
        engine::log::warning("========== Device settings: unknown platform, read as Android =============");
    // Cleared first, so applying a second document replaces the entries and does not add to them.
    deviceSettings.androidSettings.clear();
    for (const json& entry : doc.value("androidSettings", json::array())) {
        if (!entry.is_object()) continue;
        auto os = memberIndex(kAndroidNames, entry.value("os", json()));
        if (!os) {
            engine::log::warning("========== Device settings: unknown os " + entry.value("os", json()).dump() +
                                 " skipped =============");
            continue;
        }
        AndroidDevice device{static_cast<AndroidOS>(*os), hardware(entry.value("deviceHardware", json::object()))};
        // The battery threshold that counts is the one beside "os", not one inside deviceHardware,
        // which is overwritten here. Without it the threshold is 20 percent.
        device.deviceHardware.threshold_BatteryLevel = whole(entry, "threshold_BatteryLevel", 20);
        deviceSettings.androidSettings.push_back(device);
    }
    deviceSettings.iosSettings.clear();
    for (const json& entry : doc.value("iosSettings", json::array())) {
        if (!entry.is_object()) continue;
        auto os = memberIndex(kIosNames, entry.value("os", json()));
        if (!os) continue;
        IOSDevice device{static_cast<IOSOS>(*os), hardware(entry.value("deviceHardware", json::object()))};
        device.deviceHardware.threshold_BatteryLevel = whole(entry, "threshold_BatteryLevel", 20);
        deviceSettings.iosSettings.push_back(device);
    }
    deviceSettings.lowEndDeviceSettings = control(doc.value("lowEndDeviceSettings", json::object()));
    deviceSettings.limitadsettings = control(doc.value("limitadsettings", json::object()));
    // Presence is kept separately because control() turns a missing set into all formats on.
    // Without this flag ApplyLowMemorySettings could switch formats back on.
    deviceSettings.hasLowMemorySettings = doc.contains("lowMemorySettings");
    deviceSettings.lowMemorySettings = control(doc.value("lowMemorySettings", json::object()));
    CheckDevice();
}

// The three checks are independent and each may install its settings. Returns true when a
// threshold was reached, even if the matching settings ask for nothing, and CheckDevice then
// leaves out the Any entries.
bool DeviceSettingsManager::CheckHardware(const std::string& text, const DeviceHardwareSettings& hardware,
                                          const DeviceInfo& info) {
    bool found = false;
    // Reaching the threshold counts as low: a device with exactly 2048 MB is caught by a threshold
    // of 2048.
    if (info.systemMemorySize <= hardware.threshold_SystemMemory) {
        engine::log::info("========== " + text + " Has low Ram than threshold =============");
        SetAdsControl(hardware.onLowMemorySettings);
        found = true;
    }
    // An unknown graphics size is -1 and must not pass for a small one.
    if (info.graphicsMemorySize >= 0 && info.graphicsMemorySize <= hardware.threshold_GraphicsMemory) {
        engine::log::info("========== " + text + " Has low Graphics than threshold =============");
        SetAdsControl(hardware.onlowGraphicsMemorySettings);
        found = true;
    }
    // An unknown level (-1) is no evidence of a low battery.
    // Compared as the platform reports it, a single-precision fraction (10 % reads 0.1f).
    if (info.batteryLevel >= 0.0f && info.batteryLevel <= static_cast<float>(hardware.threshold_BatteryLevel) / 100.0f) {
        engine::log::info("========== " + text + " Has low Battery than threshold =============");
        SetAdsControl(hardware.onLowBatterySettings);
        found = true;
    }
    return found;
}

// Two passes: entries whose OS text occurs in the device's OS name come first, and the Any entries
// are a fallback. An OS name such as "Linux 5.10" contains none of the texts, so only the Any
// entries can apply to it.
void DeviceSettingsManager::CheckDevice() {
    deviceSettings.platform = DeviceType::Android;
    if (deviceSettings.androidSettings.empty()) return;
    info_ = deviceInfo();
    bool found = false;
    for (const AndroidDevice& entry : deviceSettings.androidSettings) {
        std::string text = GetAndroidOSName(entry);
        if (text.empty() || info_.operatingSystem.find(text) == std::string::npos) continue;
        engine::log::info("========== " + text + " Detected =============");
        currentAndroidDevice = entry;
        // CheckHardware stands on the left so that it runs for each matching entry; the other way
        // round, || would skip it after the first hit.
        found = CheckHardware(text, entry.deviceHardware, info_) || found;
    }
    // What counts is a threshold being reached, not the OS being recognised: a recognised device
    // within all its limits still goes through the Any entries.
    if (found) return;
    for (const AndroidDevice& entry : deviceSettings.androidSettings) {
        if (entry.os != AndroidOS::Any) continue;
        currentAndroidDevice = entry;
        CheckHardware("Any", entry.deviceHardware, info_);
    }
}

// The two flags are only ever raised here, so once set they apply again on each later call,
// whatever its argument. The limited set is installed last: with both flags up, its switches
// replace the low-end ones.
void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& s) {
    if (s.lowEndDevice) AdConstants::isLowEndDevice = true;
    if (s.limitAds) AdConstants::limitAds = true;
    if (AdConstants::isLowEndDevice.load()) {
        engine::log::info("========== Applying Low End Settings =============");
        install(deviceSettings.lowEndDeviceSettings);
    }
    if (AdConstants::limitAds.load()) {
        engine::log::info("========== Applying limit Ads Settings =============");
        install(deviceSettings.limitadsettings);
    }
}

// Replaces the list of low-end models and treats the device as low-end if its model contains one
// of them. A document without a "Devices" array leaves the earlier list in place and skips the
// check.
void DeviceSettingsManager::ApplyDeviceModelSettings(const std::string& text) {
    std::string error;
    json doc = engine::files::parseJson(text, "the low-end devices", error).value_or(json());
    if (doc.is_object() && doc.contains("Devices") && doc["Devices"].is_array()) {
        lowendDevices.Devices.clear();
        for (const json& d : doc["Devices"])
            if (d.is_string()) lowendDevices.Devices.push_back(d.get<std::string>());
    } else {
        engine::log::warning("========== The low-end device list is not valid JSON =============");
        return;
    }
    DeviceInfo info = deviceInfo();
    std::string list;
    // The joined list is only for the log line below.
    for (const auto& d : lowendDevices.Devices) list += (list.empty() ? "" : ",") + d;
    engine::log::info("========== Current Device: " + info.deviceModel + " " + list + " =============");
    std::string model = lower(info.deviceModel);
    for (const auto& d : lowendDevices.Devices) {
        // The match ignores case and accepts a part of the model name: an entry "cph1853" is found
        // in "OPPO CPH1853". Empty entries are skipped because an empty text is found in every
        // name.
        if (d.empty() || model.find(lower(d)) == std::string::npos) continue;
        engine::log::info("========== " + info.deviceModel + " Falls in low End Devices =============");
        // Raises the low-end flag and leaves the limit flag as it is. One match is enough, so the
        // search stops.
        SetAdsControl({true, false});
        return;
    }
}

// Installs the set directly without raising a flag, so a later SetAdsControl with either flag up
// replaces it.
void DeviceSettingsManager::ApplyLowMemorySettings() {
    if (!deviceSettings.hasLowMemorySettings) return;
    engine::log::info("========== Applying Low Memory Ads Settings =============");
    install(deviceSettings.lowMemorySettings);
}
