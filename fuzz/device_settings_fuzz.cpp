// The device-settings and low-end model documents of the ads' start-up. The first byte picks
// the document (even: device settings, odd: low-end models), the rest is its text; the other
// document is the built-in one. Both are then judged against a fixed phone, like the ad
// controller does at start-up: any text is applied or refused, never thrown out of.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/world.h"
#include "fuzz/fuzz_support.h"
#include "game/ads/ad_constants.h"
#include "game/ads/device_settings_manager.h"

namespace {

// A weak phone, so every threshold and the model list have something to match.
DeviceInfo fixedPhone() { return {"vivo 2007 (vivo)", "Android OS 8.1.0 / API-27", 1500, 200, 0.05f}; }

struct Game {
    engine::VirtualClock clock;
    engine::World world{clock};
    DeviceSettingsManager* manager = nullptr;

    Game() {
        DeviceSettingsManager::deviceInfo = &fixedPhone;
        manager = &world.createObject("RemoteDeviceSettings").addComponent<DeviceSettingsManager>();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game* game = [] {
        fuzz_support::quietLog();
        return new Game();
    }();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool models = (data[0] & 1) != 0;
    engine::World::Scope scope(game->world);
    AdConstants::Restart();  // every input is judged from the flags of a fresh run
    DeviceSettingsManager& manager = *game->manager;
    manager.deviceSettings = DeviceSettings{};
    manager.lowendDevices = LowEndDevices{};
    manager.ApplyDeviceSettings(models ? AdConstants::deviceSettingsdefaultJson : text);
    manager.ApplyDeviceModelSettings(models ? text : AdConstants::lowEnddevicesDefaulJson);
    manager.ApplyLowMemorySettings();
    return 0;
}
