#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

// What the device reports about itself. Defaults come from the host (uname, /etc/machine-id, /proc,
// /sys, std::thread::hardware_concurrency); the host and tests may override each value.
class SystemInfo {
public:
    // "<system> <machine>", e.g. "Linux x86_64".
    static const std::string& deviceModel();
    static void setDeviceModel(std::string model);
    // The host name.
    static const std::string& deviceName();
    static void setDeviceName(std::string name);
    // Stable per machine: its machine id, else a hash of the host name, as 32 lowercase hex digits.
    static const std::string& deviceUniqueIdentifier();
    static void setDeviceUniqueIdentifier(std::string identifier);
    // "<system> <release> <machine>".
    static const std::string& operatingSystem();
    static void setOperatingSystem(std::string name);
    // Physical memory in megabytes (MemTotal of /proc/meminfo, else the page count).
    static int32_t systemMemorySize();
    static void setSystemMemorySize(int32_t megabytes);
    static int32_t processorCount();
    static void setProcessorCount(int32_t count);
    // The fastest core's clock in MHz (cpufreq of every core, else "cpu MHz" of /proc/cpuinfo); 0 when
    // unknown.
    static int32_t processorFrequency();
    static void setProcessorFrequency(int32_t megahertz);
    // Nothing is rendered, so the device is the null one unless the host says otherwise.
    static const std::string& graphicsDeviceName();
    static void setGraphicsDeviceName(std::string name);
    // Video memory in megabytes; the null device has none.
    static int32_t graphicsMemorySize();
    static void setGraphicsMemorySize(int32_t megabytes);
    // The advertising id of the device; a desktop host has none (empty).
    static const std::string& advertisingIdentifier();
    static void setAdvertisingIdentifier(std::string identifier);
    // Charge from 0 to 1, or -1 when the host has no battery.
    static float batteryLevel();
    static void setBatteryLevel(float level);
    static BatteryStatus batteryStatus();
    static void setBatteryStatus(BatteryStatus status);

    // Reads the host values again from the files under root ("/" for the real system). Files that are
    // missing or unreadable leave safe defaults; uname always describes the running system.
    static void LoadFromHost(const std::filesystem::path& root);
    // Back to the host-derived values.
    static void Reset();
};

}  // namespace engine
