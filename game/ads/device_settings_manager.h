#pragma once
// Judges the device from per-OS hardware thresholds and a list of weak phone models, and
// installs the matching per-format switch set into AdConstants.
#include <string>

#include "engine/core/component.h"
#include "game/ads/device_settings.h"

class DeviceSettingsManager : public engine::Component {
    MINIGOLF_COMPONENT(DeviceSettingsManager)
public:
    // What the checks read: the running machine by default, a test's phone in its world.
    static inline engine::PerWorld<DeviceInfo (*)()> deviceInfo{&DeviceInfo::current};

    DeviceSettings deviceSettings;
    AndroidDevice currentAndroidDevice;
    IOSDevice currentIosDevice;
    LowEndDevices lowendDevices;

    void ApplyDeviceSettings(const std::string& deviceSettingsJson);
    void CheckDevice();
    void ApplyDeviceModelSettings(const std::string& json);
    void SetAdsControl(const DeviceLowMemorySettings& lowmemorySettings);
    void ApplyLowMemorySettings();
    static std::string GetAndroidOSName(const AndroidDevice& androidDevice);
    static std::string GetIOSOSName(const IOSDevice& iosDevice);

private:
    // One entry's three tests; true when any held.
    bool CheckHardware(const std::string& text, const DeviceHardwareSettings& hardware, const DeviceInfo& info);
    DeviceInfo info_;
};
