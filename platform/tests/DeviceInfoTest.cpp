#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/App/SystemInfo.h"
#include "platform/tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::BatteryStatus;
using engine::SystemInfo;

struct HostFile {
    std::string path;
    std::string content;
};

struct HostCase {
    std::string name;
    std::vector<HostFile> files;
    int32_t memory;
    int32_t processors;
    int32_t frequency;
    float battery;
    BatteryStatus status;
};

// The engine fixture's own folder stands in for the host's root.
class DeviceInfoTest : public engine::testing::EngineTest, public ::testing::WithParamInterface<HostCase> {
protected:
    void Write(const HostFile& file) const {
        const fs::path path = tempFolder() / file.path;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << file.content;
    }
};

const std::string kMeminfo = "MemTotal:        8052348 kB\nMemFree:         1000000 kB\n";
const std::string kCpuinfo =
    "processor\t: 0\ncpu MHz\t\t: 2399.7\n\nprocessor\t: 1\ncpu MHz\t\t: 1200.0\n\n"
    "processor\t: 2\n\nprocessor\t: 3\n";

TEST_P(DeviceInfoTest, ReadsTheHostFilesWithSafeFallbacks) {
    const HostCase& host = GetParam();
    for (const auto& file : host.files)
        Write(file);
    SystemInfo::LoadFromHost(tempFolder());
    EXPECT_EQ(SystemInfo::systemMemorySize(), host.memory);
    EXPECT_EQ(SystemInfo::processorCount(), host.processors);
    EXPECT_EQ(SystemInfo::processorFrequency(), host.frequency);
    EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), host.battery);
    EXPECT_EQ(SystemInfo::batteryStatus(), host.status);
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, DeviceInfoTest,
    ::testing::Values(HostCase{"nothing", {}, 0, 1, 0, -1.0f, BatteryStatus::Unknown},
                      HostCase{"cpuinfo_only",
                               {{"proc/meminfo", kMeminfo}, {"proc/cpuinfo", kCpuinfo}},
                               7863,
                               4,
                               2400,
                               -1.0f,
                               BatteryStatus::Unknown},
                      HostCase{"fastest_cpuinfo_core",
                               {{"proc/cpuinfo",
                                 "processor\t: 0\ncpu MHz\t\t: 1800.0\n\n"
                                 "processor\t: 1\ncpu MHz\t\t: 2850.4\n"}},
                               0,
                               2,
                               2850,
                               -1.0f,
                               BatteryStatus::Unknown},
                      HostCase{"cpufreq_wins_fastest_core",
                               {{"proc/cpuinfo", kCpuinfo},
                                {"sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "1800000\n"},
                                {"sys/devices/system/cpu/cpu7/cpufreq/cpuinfo_max_freq", "3100000\n"},
                                {"sys/devices/system/cpu/cpufreq/cpuinfo_max_freq", "9000000\n"}},
                               0,
                               4,
                               3100,
                               -1.0f,
                               BatteryStatus::Unknown},
                      HostCase{"garbage",
                               {{"proc/meminfo", "MemTotal: lots\n"},
                                {"proc/cpuinfo", "cpu MHz : fast\n"},
                                {"sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "x\n"}},
                               0,
                               1,
                               0,
                               -1.0f,
                               BatteryStatus::Unknown},
                      HostCase{"battery",
                               {{"sys/class/power_supply/AC/type", "Mains\n"},
                                {"sys/class/power_supply/BAT0/type", "Battery\n"},
                                {"sys/class/power_supply/BAT0/capacity", "42\n"},
                                {"sys/class/power_supply/BAT0/status", "Not charging\n"}},
                               0,
                               1,
                               0,
                               0.42f,
                               BatteryStatus::NotCharging}),
    [](const auto& info) { return info.param.name; });

TEST(DeviceInfoOverrideTest, SettableValuesHoldUntilReset) {
    SystemInfo::setDeviceModel("SM-G991B");
    SystemInfo::setOperatingSystem("Android OS 13 / API-33");
    SystemInfo::setProcessorFrequency(2900);
    SystemInfo::setGraphicsMemorySize(2048);
    SystemInfo::setAdvertisingIdentifier("38400000-8cf0-11bd-b23e-10b96e40000d");
    SystemInfo::setBatteryLevel(0.5f);
    SystemInfo::setBatteryStatus(BatteryStatus::Charging);
    EXPECT_EQ(SystemInfo::deviceModel(), "SM-G991B");
    EXPECT_EQ(SystemInfo::operatingSystem(), "Android OS 13 / API-33");
    EXPECT_EQ(SystemInfo::processorFrequency(), 2900);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 2048);
    EXPECT_EQ(SystemInfo::advertisingIdentifier(), "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_FLOAT_EQ(SystemInfo::batteryLevel(), 0.5f);
    EXPECT_EQ(SystemInfo::batteryStatus(), BatteryStatus::Charging);
    SystemInfo::Reset();
    EXPECT_TRUE(SystemInfo::advertisingIdentifier().empty());
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 0);
    EXPECT_NE(SystemInfo::deviceModel(), "SM-G991B");
}

}  // namespace
