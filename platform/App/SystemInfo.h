#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What the device reports about itself. Defaults come from the host (uname, /etc/machine-id, sysconf,
// std::thread::hardware_concurrency); the host and tests may override each value.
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
    // Physical memory in megabytes.
    static int32_t systemMemorySize();
    static void setSystemMemorySize(int32_t megabytes);
    static int32_t processorCount();
    static void setProcessorCount(int32_t count);
    // Nothing is rendered, so the device is the null one unless the host says otherwise.
    static const std::string& graphicsDeviceName();
    static void setGraphicsDeviceName(std::string name);

    // Back to the host-derived values.
    static void Reset();
};

}  // namespace engine
