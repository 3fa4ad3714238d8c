/*
 * Describes the device from what a Linux system reports, then lets setters override single values.
 * The first access to state() runs HostDefaults() on "/", which fills the fields from uname and
 * from files under /proc, /sys and /etc; later getters return the stored values without reading
 * again. LoadFromHost() repeats the reading below another root folder and replaces the whole
 * state. The readers treat a missing or unreadable file as an absent value and fall back to a
 * default instead of failing.
 */
#include "platform/App/SystemInfo.h"
#include "platform/Text/AsciiCase.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

// These initial values are what remains when the host gives no answer: a battery level of -1 means
// none was read. The graphics and advertising fields are never read from the host, so they keep
// theirs until set.
struct SystemInfoState {
    std::string deviceModel;
    std::string deviceName;
    std::string deviceUniqueIdentifier;
    std::string operatingSystem;
    int32_t systemMemorySize = 0;
    int32_t processorCount = 1;
    int32_t processorFrequency = 0;
    std::string graphicsDeviceName = "Null Device";
    int32_t graphicsMemorySize = 0;
    std::string advertisingIdentifier;
    float batteryLevel = -1.0f;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
};

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, which callers treat as no value. Trailing
// white space is trimmed so that the result can be compared exactly, as with "Battery".
std::string ReadFirstLine(const fs::path& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    return line;
}

// The leading decimal number of text (after blanks), or nothing.
std::optional<double> LeadingNumber(std::string_view text) {
    // from_chars does not skip blanks itself, so they are removed first.
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text after the number is ignored, so "16384000 kB" gives 16384000. The finite check is
    // needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end == text.data() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The numbers after "key:" on the lines of a "key: value" file that start with key, in file order.
std::vector<double> FieldValues(const fs::path& path, std::string_view key) {
    std::vector<double> values;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.starts_with(key)) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string_view name = std::string_view(line).substr(0, colon);
        // The prefix test above would also let longer names through, so the whole name must match
        // once the blanks before the colon are cut. "cpu MHz\t\t: 2400.000" matches the key "cpu
        // MHz" and yields 2400.
        if (name.substr(0, name.find_last_not_of(" \t") + 1) != key) continue;
        if (const auto value = LeadingNumber(std::string_view(line).substr(colon + 1)))
            values.push_back(*value);
    }
    return values;
}

// The empty case is handled first because max_element would return the end iterator, which must
// not be dereferenced.
std::optional<double> Largest(const std::vector<double>& values) {
    if (values.empty()) return std::nullopt;
    return *std::max_element(values.begin(), values.end());
}

int32_t ReadMemoryMegabytes(const fs::path& root) {
    const auto kilobytes = FieldValues(root / "proc/meminfo", "MemTotal");
    // The file counts in units of 1024 bytes, so 8000000 becomes 7812 megabytes, with the fraction
    // dropped.
    if (!kilobytes.empty() && kilobytes.front() > 0) return static_cast<int32_t>(kilobytes.front() / 1024);
    // sysconf describes the running machine, so it may stand in only when the root is the real
    // one; another root reports 0 for unknown.
    if (root != fs::path("/")) return 0;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, since the byte count can exceed a 32-bit long. 2000000 pages of
    // 4096 bytes give 7812.
    return static_cast<int32_t>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

// The fastest core: cores of one device may differ (big and little clusters).
int32_t ReadProcessorFrequency(const fs::path& root) {
    std::vector<double> maxKilohertz;
    std::error_code error;
    for (fs::directory_iterator it(root / "sys/devices/system/cpu", error), end; !error && it != end;
         it.increment(error)) {
        // Accepts "cpu0" or "cpu12" and skips entries such as "cpufreq" and "cpuidle". The length
        // check rejects a bare "cpu", for which all_of over no characters would be true.
        const std::string name = it->path().filename().string();
        if (name.size() <= 3 || !name.starts_with("cpu") ||
            !std::all_of(name.begin() + 3, name.end(),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            continue;
        // A core without this file yields an empty line, hence no number, and is left out.
        if (const auto value = LeadingNumber(ReadFirstLine(it->path() / "cpufreq/cpuinfo_max_freq")))
            maxKilohertz.push_back(*value);
    }
    // The values are in kilohertz: 2803200 is rounded to 2803 megahertz.
    if (const auto fastest = Largest(maxKilohertz); fastest && *fastest > 0)
        return static_cast<int32_t>(std::lround(*fastest / 1000));
    // Used when no core gave a positive maximum. These are the speeds listed in cpuinfo, and 0 is
    // returned if there are none either.
    if (const auto megahertz = Largest(FieldValues(root / "proc/cpuinfo", "cpu MHz"));
        megahertz && *megahertz > 0)
        return static_cast<int32_t>(std::lround(*megahertz));
    return 0;
}

int32_t ReadProcessorCount(const fs::path& root) {
    // hardware_concurrency may return 0 when the count is unknown, so 1 is the floor. It speaks
    // for the running machine only; for another root the entries in its cpuinfo are counted
    // instead.
    if (root == fs::path("/")) return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    std::ifstream file(root / "proc/cpuinfo");
    std::string line;
    int32_t count = 0;
    while (std::getline(file, line)) {
        if (line.starts_with("processor") && line.find(':') != std::string::npos) ++count;
    }
    return std::max(1, count);
}

// Matches whole words and case exactly, relying on ReadFirstLine() to have removed the line end.
// Anything else, including the empty text of a missing file, is Unknown.
BatteryStatus ParseBatteryStatus(std::string_view text) {
    if (text == "Charging") return BatteryStatus::Charging;
    if (text == "Discharging") return BatteryStatus::Discharging;
    if (text == "Not charging") return BatteryStatus::NotCharging;
    if (text == "Full") return BatteryStatus::Full;
    return BatteryStatus::Unknown;
}

// The first power supply of type "Battery", in name order so the choice is stable.
void ReadBattery(const fs::path& root, SystemInfoState& info) {
    std::error_code error;
    std::vector<fs::path> supplies;
    for (fs::directory_iterator it(root / "sys/class/power_supply", error), end; !error && it != end;
         it.increment(error))
        supplies.push_back(it->path());
    // Directory iteration has no guaranteed order, so without sorting a device with two batteries
    // could report either one.
    std::sort(supplies.begin(), supplies.end());
    for (const auto& supply : supplies) {
        if (ReadFirstLine(supply / "type") != "Battery") continue;
        // A capacity of 87 becomes 0.87, and values outside 0 to 100 are clamped. If it cannot be
        // read the level stays as it was, while the status below is still taken.
        if (const auto capacity = LeadingNumber(ReadFirstLine(supply / "capacity")))
            info.batteryLevel = std::clamp(static_cast<float>(*capacity / 100.0), 0.0f, 1.0f);
        info.batteryStatus = ParseBatteryStatus(ReadFirstLine(supply / "status"));
        return;
    }
}

// The caller passes the starting hash, so one function can give independent results for the same
// text. The cast keeps bytes above 127 from being sign-extended into the upper bits, and the
// multiplication wraps modulo 2 to the 64th, as the algorithm expects.
uint64_t Fnv1a(std::string_view text, uint64_t hash) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// Uses the file's first word if it is exactly 32 hexadecimal digits, in lower case. Otherwise the
// identifier is derived from the host name, so it has the same shape but changes when the host is
// renamed.
std::string MachineIdentifier(const fs::path& idFile, const std::string& hostName) {
    std::ifstream file(idFile);
    std::string id;
    if (file >> id && id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
        })) {
        return AsciiCase::Lower(id);
    }
    // Two FNV-1a hashes with different offsets give the same 32 digits on every run on this host.
    return fmt::format("{:016x}{:016x}", Fnv1a(hostName, 0xCBF29CE484222325ull),
                       Fnv1a(hostName, 0x84222325CBF29CE4ull));
}

// uname describes the running system whatever root is given; only the values read from files
// follow root.
SystemInfoState HostDefaults(const fs::path& root) {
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
    // Must come after deviceName is filled in, because the host name is the fallback source of the
    // identifier.
    info.deviceUniqueIdentifier = MachineIdentifier(root / "etc/machine-id", info.deviceName);
    info.systemMemorySize = ReadMemoryMegabytes(root);
    info.processorCount = ReadProcessorCount(root);
    info.processorFrequency = ReadProcessorFrequency(root);
    ReadBattery(root, info);
    return info;
}

// The files are read once, on first use, so even a setter called first triggers the reading before
// it stores its value.
SystemInfoState& state() {
    static SystemInfoState instance = HostDefaults("/");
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

int32_t SystemInfo::processorFrequency() {
    return state().processorFrequency;
}

void SystemInfo::setProcessorFrequency(int32_t megahertz) {
    state().processorFrequency = megahertz;
}

int32_t SystemInfo::graphicsMemorySize() {
    return state().graphicsMemorySize;
}

void SystemInfo::setGraphicsMemorySize(int32_t megabytes) {
    state().graphicsMemorySize = megabytes;
}

const std::string& SystemInfo::advertisingIdentifier() {
    return state().advertisingIdentifier;
}

void SystemInfo::setAdvertisingIdentifier(std::string identifier) {
    state().advertisingIdentifier = std::move(identifier);
}

float SystemInfo::batteryLevel() {
    return state().batteryLevel;
}

// Stored as given; the clamp to 0 to 1 applies only to a level read from the host.
void SystemInfo::setBatteryLevel(float level) {
    state().batteryLevel = level;
}

BatteryStatus SystemInfo::batteryStatus() {
    return state().batteryStatus;
}

void SystemInfo::setBatteryStatus(BatteryStatus status) {
    state().batteryStatus = status;
}

// Replaces each field, so values given through setters are lost; call the setters after this one.
void SystemInfo::LoadFromHost(const std::filesystem::path& root) {
    state() = HostDefaults(root);
}

// Reads the machine again, so values that have changed since the first access, such as the
// battery's, may differ from those seen then.
void SystemInfo::Reset() {
    LoadFromHost("/");
}

}  // namespace engine
