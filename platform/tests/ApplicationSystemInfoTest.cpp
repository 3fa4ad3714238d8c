/*
 * Checks that SystemInfo reports plausible values for the machine by default, that a host can
 * override them and that Reset brings the defaults back. The values are static and shared by the
 * process, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/App/SystemInfo.h"

namespace {

using engine::SystemInfo;

class ApplicationSystemInfoTest : public ::testing::Test {
protected:
    void TearDown() override { SystemInfo::Reset(); }
};

TEST_F(ApplicationSystemInfoTest, DefaultsDescribeTheHostAndAreStable) {
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_FALSE(SystemInfo::deviceName().empty());
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Null Device");

    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // The test for hex digits takes unsigned char because std::isxdigit is undefined for negative
    // values, which a plain char can hold.
    EXPECT_TRUE(std::all_of(id.begin(), id.end(),
                            [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); }));
    // The identifier must survive a Reset, so it cannot be drawn anew each time.
    SystemInfo::Reset();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(ApplicationSystemInfoTest, HostOverridesUntilReset) {
    // Read before any override, as the default differs between machines and cannot be written here
    // as a constant.
    const std::string model = SystemInfo::deviceModel();
    SystemInfo::setDeviceModel("Pixel 7");
    SystemInfo::setDeviceUniqueIdentifier("abc");
    SystemInfo::setProcessorCount(8);
    SystemInfo::setSystemMemorySize(4096);
    EXPECT_EQ(SystemInfo::deviceModel(), "Pixel 7");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "abc");
    EXPECT_EQ(SystemInfo::processorCount(), 8);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 4096);
    SystemInfo::Reset();
    EXPECT_EQ(SystemInfo::deviceModel(), model);
}

}  // namespace
