#include <gtest/gtest.h>

#include "platform/App/Application.h"
#include "platform/App/SystemInfo.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::RuntimePlatform;
using engine::SystemInfo;
using Spec = QTXDevice::DeviceSpec;
using Quality = QTXDevice::QualitySetting;

struct DeviceCase {
    RuntimePlatform platform;
    int32_t processors;
    int32_t memory;
    int32_t frequency;
    Spec expected;
};

class QTXDeviceTest : public testing::SdkTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(QTXDeviceTest, ClassifiesTheHardware) {
    const DeviceCase& c = GetParam();
    engine::Application::setPlatform(c.platform);
    SystemInfo::setProcessorCount(c.processors);
    SystemInfo::setSystemMemorySize(c.memory);
    SystemInfo::setProcessorFrequency(c.frequency);
    EXPECT_EQ(KelQTX::Device().GetDevicePerformanceSpec(), c.expected);
    EXPECT_EQ(KelQTX::Device().GetDeviceSpec(Quality::Auto), c.expected);
    EXPECT_EQ(KelQTX::Device().GetDeviceSpec(Quality::Low), Spec::Low);
    EXPECT_EQ(KelQTX::Device().GetDeviceSpec(Quality::High), Spec::High);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, QTXDeviceTest,
    ::testing::Values(DeviceCase{RuntimePlatform::Android, 8, 6144, 2500, Spec::High},
                      DeviceCase{RuntimePlatform::Android, 7, 6144, 2500, Spec::Low},
                      DeviceCase{RuntimePlatform::Android, 8, 5999, 2600, Spec::Mid},
                      DeviceCase{RuntimePlatform::Android, 8, 8192, 2400, Spec::Mid},
                      DeviceCase{RuntimePlatform::Android, 8, 4095, 3000, Spec::Low},
                      DeviceCase{RuntimePlatform::Android, 8, 8192, 1999, Spec::Low},
                      DeviceCase{RuntimePlatform::IPhonePlayer, 2, 2048, 1999, Spec::Low},
                      DeviceCase{RuntimePlatform::IPhonePlayer, 2, 2048, 2000, Spec::Mid},
                      DeviceCase{RuntimePlatform::IPhonePlayer, 2, 2048, 3000, Spec::High},
                      DeviceCase{RuntimePlatform::LinuxPlayer, 64, 65536, 5000, Spec::Mid}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(QTXDeviceTest, VerboseLevelLogsTheFacts) {
    engine::Application::setPlatform(RuntimePlatform::Android);
    SystemInfo::setProcessorCount(8);
    SystemInfo::setSystemMemorySize(6144);
    SystemInfo::setProcessorFrequency(2500);
    SystemInfo::setGraphicsMemorySize(1024);
    KelQTX::Device().GetDeviceSpec(Quality::Auto);
    EXPECT_TRUE(Lines(engine::LogType::Log).empty());
    QTXDebug::setLogLevel(LogLevel::Verbose);
    KelQTX::Device().GetDeviceSpec(Quality::Auto);
    EXPECT_EQ(Lines(engine::LogType::Log),
              std::vector<std::string>{
                  "KelQTX Device info:DeviceSpec: High\nsystemMemorySize: 6144\nprocessorCount: "
                  "8\nprocessorFrequency: 2500\ngraphicsMemorySize: 1024\n"});
}

}  // namespace
}  // namespace QTX
