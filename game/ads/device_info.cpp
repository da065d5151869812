/*
 * Reads the machine's model, kernel name, memory and battery from Linux system files and calls. A
 * source that cannot be read leaves an empty text or the field's default.
 */
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>

#include "game/ads/device_settings.h"

namespace {

// A missing or unreadable file gives an empty string, not an error.
std::string firstLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

float batteryFraction() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/power_supply", ec)) {
        // Mains adapters are listed in the same directory and are skipped.
        if (firstLine(entry.path() / "type") != "Battery") continue;
        try {
            // The capacity is a percentage, so 85 becomes 0.85. An empty or non-numeric text makes
            // stof throw, which ends as -1, unknown.
            return std::stof(firstLine(entry.path() / "capacity")) / 100.0f;
        } catch (...) {
            return -1.0f;
        }
    }
    return -1.0f;
}

}  // namespace

DeviceInfo DeviceInfo::current() {
    DeviceInfo info;
    info.deviceModel = firstLine("/sys/devices/virtual/dmi/id/product_name");
    struct utsname names {};
    if (uname(&names) == 0) info.operatingSystem = std::string(names.sysname) + " " + names.release;
    struct sysinfo memory {};
    // totalram counts units of mem_unit bytes; the product is widened to 64 bits before it is
    // divided down to MB.
    if (sysinfo(&memory) == 0)
        info.systemMemorySize = static_cast<int>(static_cast<unsigned long long>(memory.totalram) * memory.mem_unit / (1024 * 1024));
    info.batteryLevel = batteryFraction();
    return info;
}
