#include "platform/App/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <thread>

#include <fmt/format.h>

namespace engine {
namespace {

struct SystemInfoState {
    std::string deviceModel;
    std::string deviceName;
    std::string deviceUniqueIdentifier;
    std::string operatingSystem;
    int32_t systemMemorySize = 0;
    int32_t processorCount = 1;
    std::string graphicsDeviceName = "Null Device";
};

uint64_t Fnv1a(std::string_view text, uint64_t hash) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

std::string MachineIdentifier(const std::string& hostName) {
    std::ifstream file("/etc/machine-id");
    std::string id;
    if (file >> id && id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
        })) {
        std::transform(id.begin(), id.end(), id.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        return id;
    }
    // Two FNV-1a hashes with different offsets give the same 32 digits on every run on this host.
    return fmt::format("{:016x}{:016x}", Fnv1a(hostName, 0xCBF29CE484222325ull),
                       Fnv1a(hostName, 0x84222325CBF29CE4ull));
}

SystemInfoState HostDefaults() {
    SystemInfoState info;
    utsname names{};
    if (uname(&names) == 0) {
        info.deviceModel = fmt::format("{} {}", names.sysname, names.machine);
        info.deviceName = names.nodename;
        info.operatingSystem = fmt::format("{} {} {}", names.sysname, names.release, names.machine);
    } else {
        info.deviceModel = "Unknown";
        info.deviceName = "localhost";
        info.operatingSystem = "Unknown";
    }
    info.deviceUniqueIdentifier = MachineIdentifier(info.deviceName);
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        info.systemMemorySize =
            static_cast<int32_t>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    info.processorCount = static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    return info;
}

SystemInfoState& state() {
    static SystemInfoState instance = HostDefaults();
    return instance;
}

}  // namespace

const std::string& SystemInfo::deviceModel() {
    return state().deviceModel;
}

void SystemInfo::setDeviceModel(std::string model) {
    state().deviceModel = std::move(model);
}

const std::string& SystemInfo::deviceName() {
    return state().deviceName;
}

void SystemInfo::setDeviceName(std::string name) {
    state().deviceName = std::move(name);
}

const std::string& SystemInfo::deviceUniqueIdentifier() {
    return state().deviceUniqueIdentifier;
}

void SystemInfo::setDeviceUniqueIdentifier(std::string identifier) {
    state().deviceUniqueIdentifier = std::move(identifier);
}

const std::string& SystemInfo::operatingSystem() {
    return state().operatingSystem;
}

void SystemInfo::setOperatingSystem(std::string name) {
    state().operatingSystem = std::move(name);
}

int32_t SystemInfo::systemMemorySize() {
    return state().systemMemorySize;
}

void SystemInfo::setSystemMemorySize(int32_t megabytes) {
    state().systemMemorySize = megabytes;
}

int32_t SystemInfo::processorCount() {
    return state().processorCount;
}

void SystemInfo::setProcessorCount(int32_t count) {
    state().processorCount = count;
}

const std::string& SystemInfo::graphicsDeviceName() {
    return state().graphicsDeviceName;
}

void SystemInfo::setGraphicsDeviceName(std::string name) {
    state().graphicsDeviceName = std::move(name);
}

void SystemInfo::Reset() {
    state() = HostDefaults();
}

}  // namespace engine
