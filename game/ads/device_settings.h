#pragma once
// The records of the device-settings and low-end model documents, and what the device says
// about itself.
#include <cstdint>
#include <string>
#include <vector>

enum class DeviceType : std::int32_t { Android = 0, Ios = 1 };
enum class AndroidOS : std::int32_t {
    Any = 0, Android_5_0 = 1, Android_5_1 = 2, Android_6_0 = 3, Android_7_0 = 4, Android_7_1 = 5,
    Android_8_0 = 6, Android_8_1 = 7, Android_9_0 = 8, Android_10 = 9, Android_11 = 10, Android_12 = 11
};
enum class IOSOS : std::int32_t { Any = 0, IOS_11 = 1, IOS_12 = 2, IOS_13 = 3, IOS_14 = 4, IOS_15 = 5, IOS_16 = 6 };

struct DeviceLowMemorySettings {
    bool lowEndDevice = false;
    bool limitAds = false;
};

struct DeviceHardwareSettings {
    int threshold_SystemMemory = 2048;   // MB
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 512;  // MB
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 20;     // percent
    DeviceLowMemorySettings onLowBatterySettings;
};

// One switch per format, in the order of AdConstants' switches.
struct AdsControl {
    bool banner = true, adaptiveBanner = true, native = true, staticAd = true, interstitialAd = true,
         RewardedAd = true, RewardedInterstitialAd = true, appOpenAd = true;
};

struct AndroidDevice {
    AndroidOS os = AndroidOS::Any;
    DeviceHardwareSettings deviceHardware;
};

struct IOSDevice {
    IOSOS os = IOSOS::Any;
    DeviceHardwareSettings deviceHardware;
};

struct DeviceSettings {
    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    AdsControl lowEndDeviceSettings, limitadsettings;
    bool hasLowMemorySettings = false;
    AdsControl lowMemorySettings;
};

struct LowEndDevices {
    std::vector<std::string> Devices{"Vivo 2007", "OPPO CPH1853"};
};

// What the platform reports; every field has a value the checks can read.
struct DeviceInfo {
    std::string deviceModel;
    std::string operatingSystem;
    int systemMemorySize = 0;    // MB
    int graphicsMemorySize = -1; // MB; -1 when the platform cannot tell
    float batteryLevel = -1.0f;  // 0..1; -1 when the platform cannot tell
    // The machine this runs on (model from the firmware, the kernel as OS, memory, battery).
    static DeviceInfo current();
};
