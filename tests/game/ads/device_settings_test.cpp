/*
 * Runs made-up phones through DeviceSettingsManager and reads back the low-end flag, the limit
 * flag and the eight ad switches it leaves in AdConstants. A DeviceInfo and a settings text go
 * into judge, which builds a fresh world, applies the settings and then the model list, and
 * returns a Judged to compare. One test drives the manager by hand because it also needs
 * ApplyLowMemorySettings. The flags are global, so judge copies each verdict out before the next
 * world is made.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/ads/ad_constants.h"
#include "game/ads/device_settings_manager.h"
#include "tests/support/test_world.h"

namespace {

// The device query is a plain function that captures nothing, so the phone under test reaches it
// through this variable. Assign it before an Apply call, or the manager judges the previous phone.
DeviceInfo phone;
DeviceInfo currentPhone() { return phone; }

// A copy of the eight switches at one moment, compared as a whole. The braces in now() and in the
// constants below fill the members by position, and as all are bool, a swapped pair would compile
// unnoticed.
struct Switches {
    bool banner, adaptive, native, staticAd, interstitial, rewarded, rewardedInterstitial, appOpen;
    static Switches now() {
        return {AdConstants::showBannerAd.load(), AdConstants::showAdaptiveBannerAd.load(),
                AdConstants::showNativeBannerAd.load(), AdConstants::showStaticAd.load(),
                AdConstants::showInterstitialAd.load(), AdConstants::showRewardedAd.load(),
                AdConstants::showRewardedInterstitialAd.load(), AdConstants::showAppOpenAd.load()};
    }
    bool operator==(const Switches&) const = default;
};
const Switches kAllOn{true, true, true, true, true, true, true, true};
// Low-end phones lose the native, interstitial, rewarded and app-open ads and keep the other four.
const Switches kLowEnd{true, true, false, true, false, false, true, false};
const Switches kAllOff{false, false, false, false, false, false, false, false};

// The built-in document with one setting of the "Any" entry raised.
std::string withAnyEntry(const std::string& setting, bool lowEnd, bool limitAds) {
    std::string doc = AdConstants::deviceSettingsdefaultJson;
    auto any = doc.find("\"os\": \"Any\"");
    // The search starts at the "Any" entry, so the same setting in an entry before it is left
    // alone.
    auto at = doc.find("\"" + setting + "\": {\"lowEndDevice\": false, \"limitAds\": false}", any);
    std::string raised = "\"" + setting + "\": {\"lowEndDevice\": " + (lowEnd ? "true" : "false") +
                         ", \"limitAds\": " + (limitAds ? "true" : "false") + "}";
    // "true" is one character shorter than "false", so the old text is as long as the new one plus
    // one per raised flag: with lowEnd alone, raised.size() + 1 characters go. Both flags must be
    // false in the document; otherwise at is npos and replace throws std::out_of_range.
    doc.replace(at, raised.size() + (lowEnd ? 1 : 0) + (limitAds ? 1 : 0), raised);
    return doc;
}

struct Judged {
    bool lowEnd, limit;
    Switches switches;
};

// Puts one phone through both passes and copies the flags while the world is still alive. The
// device query is set after the world is built, since a fresh world brings its own and would
// replace this one.
Judged judge(const DeviceInfo& device, const std::string& settings, const std::string& models,
             engine::log::Capture* log = nullptr) {
    (void)log;
    phone = device;
    testing_support::TestWorld t;  // the flags and the device query of a fresh world
    DeviceSettingsManager::deviceInfo = &currentPhone;
    auto& manager = t.world.createObject("RemoteDeviceSettings").addComponent<DeviceSettingsManager>();
    manager.ApplyDeviceSettings(settings);
    manager.ApplyDeviceModelSettings(models);
    return {AdConstants::isLowEndDevice.load(), AdConstants::limitAds.load(), Switches::now()};
}

// Memory sizes are in MB; battery is a fraction of a full charge, with -1 for a charge that cannot
// be reported.
DeviceInfo device(const char* model, const char* os, int memory, int graphics, float battery) {
    return {model, os, memory, graphics, battery};
}

TEST(DeviceSettings, TheDeviceIsJudgedByModelOsMemoryAndBattery) {
    const std::string builtIn = AdConstants::deviceSettingsdefaultJson;
    const std::string models = AdConstants::lowEnddevicesDefaulJson;
    struct Case {
        const char* name;
        DeviceInfo device;
        std::string settings;
        Judged expected;
    };
    // The memory rows lie on both sides of the "Any" threshold of 1600 MB: 1500 is low, 1700 is
    // not. The battery rows show that the threshold itself counts as low, 0.10 against 0.11, and
    // that -1 means unknown, not empty. In the last row the model raises the low-end flag and the
    // 1500 MB raise the limit flag; both stay set, yet the switches are all off.
    const Case cases[] = {
        {"listed model in any letter case", device("vivo 2007 PRO", "Android OS 10", 4096, 1024, 1.0f), builtIn,
         {true, false, kLowEnd}},
        {"8.1 phone with plenty of everything", device("Pixel", "Android OS 8.1 / API-27", 3072, 1024, 1.0f), builtIn,
         {false, false, kAllOn}},
        {"low memory whose setting changes nothing", device("Pixel", "Android OS 10", 1500, 1024, 1.0f), builtIn,
         {false, false, kAllOn}},
        {"low memory under a limiting setting", device("Pixel", "Android OS 10", 1500, 1024, 1.0f),
         withAnyEntry("onLowMemorySettings", false, true), {false, true, kAllOff}},
        {"memory above the threshold", device("Pixel", "Android OS 10", 1700, 1024, 1.0f),
         withAnyEntry("onLowMemorySettings", false, true), {false, false, kAllOn}},
        {"low graphics memory", device("Pixel", "Android OS 10", 4096, 200, 1.0f),
         withAnyEntry("onlowGraphicsMemorySettings", true, false), {true, false, kLowEnd}},
        {"battery at the threshold", device("Pixel", "Android OS 10", 4096, 1024, 0.10f),
         withAnyEntry("onLowBatterySettings", true, false), {true, false, kLowEnd}},
        {"battery above the threshold", device("Pixel", "Android OS 10", 4096, 1024, 0.11f),
         withAnyEntry("onLowBatterySettings", true, false), {false, false, kAllOn}},
        {"battery the platform cannot report", device("Pixel", "Android OS 10", 4096, 1024, -1.0f),
         withAnyEntry("onLowBatterySettings", true, false), {false, false, kAllOn}},
        {"low-end and limited: the limit set wins", device("OPPO CPH1853", "Android OS 10", 1500, 1024, 1.0f),
         withAnyEntry("onLowMemorySettings", false, true), {true, true, kAllOff}},
    };
    for (const auto& c : cases) {
        Judged j = judge(c.device, c.settings, models);
        EXPECT_EQ(j.lowEnd, c.expected.lowEnd) << c.name;
        EXPECT_EQ(j.limit, c.expected.limit) << c.name;
        EXPECT_TRUE(j.switches == c.expected.switches) << c.name;
    }
}

TEST(DeviceSettings, TheOsEntryIsTriedBeforeTheAnyEntry) {
    // The built-in low-memory setting of the "Any" entry changes no flag, so the log has to tell
    // which entry matched. One capture spans all three worlds and is cleared in between to keep
    // each count to one phone.
    engine::log::Capture log;
    judge(device("Pixel", "Android OS 8.1", 3072, 1024, 1.0f), AdConstants::deviceSettingsdefaultJson,
          AdConstants::lowEnddevicesDefaulJson);
    EXPECT_EQ(log.count("========== Android OS 8.1 Detected ============="), 1);
    log.clear();
    // 2000 MB is low against the 8.1 entry's 2048: the first pass finds it, the "Any" pass is skipped.
    judge(device("Pixel", "Android OS 8.1", 2000, 1024, 1.0f), AdConstants::deviceSettingsdefaultJson,
          AdConstants::lowEnddevicesDefaulJson);
    EXPECT_EQ(log.count("========== Android OS 8.1 Has low Ram than threshold ============="), 1);
    EXPECT_EQ(log.count("========== Any Has low Ram than threshold ============="), 0);
    log.clear();
    judge(device("Pixel", "Android OS 10", 1500, 1024, 1.0f), AdConstants::deviceSettingsdefaultJson,
          AdConstants::lowEnddevicesDefaulJson);
    EXPECT_EQ(log.count("========== Any Has low Ram than threshold ============="), 1);
}

TEST(DeviceSettings, AMisspeltOsNameCostsOnlyItsEntry) {
    std::string doc = withAnyEntry("onLowMemorySettings", true, false);
    // 11 is the length of Android_8_1; the new name ends in a letter l, not the digit 1. The
    // raised "Any" entry must survive this, so 1500 MB still makes a low-end phone.
    doc.replace(doc.find("Android_8_1"), 11, "Android_8_l");
    Judged j = judge(device("Pixel", "Android OS 10", 1500, 1024, 1.0f), doc, AdConstants::lowEnddevicesDefaulJson);
    EXPECT_TRUE(j.lowEnd);
    // And a document that is not JSON at all leaves every switch on.
    Judged broken = judge(device("Pixel", "Android OS 10", 1500, 1024, 1.0f), "{ nope", "{ nope");
    EXPECT_FALSE(broken.lowEnd);
    EXPECT_TRUE(broken.switches == kAllOn);
}

TEST(DeviceSettings, LowMemoryInstallsItsSetAndKeepsTheFlags) {
    testing_support::TestWorld t;
    auto& manager = t.world.createObject("RemoteDeviceSettings").addComponent<DeviceSettingsManager>();
    phone = device("Pixel", "Android OS 10", 4096, 1024, 1.0f);
    DeviceSettingsManager::deviceInfo = &currentPhone;
    // 4096 MB raises nothing here, so the switches that go off do so in the next call. That set
    // differs from kLowEnd only in keeping the native banner.
    manager.ApplyDeviceSettings(AdConstants::deviceSettingsdefaultJson);
    manager.ApplyLowMemorySettings();
    EXPECT_TRUE((Switches::now() == Switches{true, true, true, true, false, false, true, false}));
    EXPECT_FALSE(AdConstants::isLowEndDevice.load());
}

TEST(DeviceSettings, AValueOfTheWrongKindOrBeyondAnIntReadsAsAbsent) {
    const std::string lowEndOnLowMemory = withAnyEntry("onLowMemorySettings", true, false);
    // Takes the document by value, so each row edits its own copy. The first row uses after to
    // reach the "native" key that follows lowEndDeviceSettings.
    auto replaced = [](std::string doc, const std::string& from, const std::string& to, std::size_t after = 0) {
        doc.replace(doc.find(from, after), from.size(), to);
        return doc;
    };
    Switches lowEndNativeOn = kLowEnd;
    lowEndNativeOn.native = true;
    struct Case {
        const char* name;
        std::string settings;
        int memory;
        Judged expected;
    };
    // A 0 is not read as false, so native stays on. With 1e300 the threshold falls back to 2048,
    // and 1700 MB, fine against 1600, is now low. A 3 is not read as true, so even 1500 MB leaves
    // every switch on.
    const Case cases[] = {
        {"a switch that is a number keeps its default",
         replaced(lowEndOnLowMemory, "\"native\": false", "\"native\": 0", lowEndOnLowMemory.find("lowEndDeviceSettings")),
         1500, {true, false, lowEndNativeOn}},
        {"a threshold no int holds is the default 2048 MB",
         replaced(lowEndOnLowMemory, "\"threshold_SystemMemory\": 1600", "\"threshold_SystemMemory\": 1e300"), 1700,
         {true, false, kLowEnd}},
        {"a flag that is a number is off",
         replaced(lowEndOnLowMemory, "\"lowEndDevice\": true", "\"lowEndDevice\": 3"), 1500, {false, false, kAllOn}},
    };
    for (const auto& c : cases) {
        Judged j = judge(device("Pixel", "Android OS 10", c.memory, 1024, 1.0f), c.settings,
                         AdConstants::lowEnddevicesDefaulJson);
        EXPECT_EQ(j.lowEnd, c.expected.lowEnd) << c.name;
        EXPECT_EQ(j.limit, c.expected.limit) << c.name;
        EXPECT_TRUE(j.switches == c.expected.switches) << c.name;
    }
}

}  // namespace
