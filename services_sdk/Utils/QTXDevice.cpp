/*
 * Sorts a device into Low, Mid or High, either from the class the user picked or, on Auto, from
 * the figures the engine reports. GetDeviceSpec makes that choice and turns to
 * GetDevicePerformanceSpec for the hardware's verdict. Nothing is stored, so each call reads the
 * figures again.
 */
#include "services_sdk/Utils/QTXDevice.h"

#include <fmt/format.h>

#include "platform/App/Application.h"
#include "platform/App/SystemInfo.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

std::string_view QTXDevice::ToString(DeviceSpec spec) {
    switch (spec) {
        case DeviceSpec::Low:
            return "Low";
        case DeviceSpec::Mid:
            return "Mid";
        case DeviceSpec::High:
            return "High";
    }
    // Reached only by a value outside the three enumerators, such as one made by a cast.
    return "Mid";
}

QTXDevice::DeviceSpec QTXDevice::GetDeviceSpec(QualitySetting userSetting) const {
    // Auto takes 0 in QualitySetting, which shifts the other classes up by one: a chosen High is
    // 3, and 3 - 1 gives DeviceSpec::High.
    const DeviceSpec spec = userSetting == QualitySetting::Auto
                                ? GetDevicePerformanceSpec()
                                : static_cast<DeviceSpec>(static_cast<int>(userSetting) - 1);
    if (QTXDebug::logLevel() == LogLevel::Verbose) {
        using engine::SystemInfo;
        QTXDebug::Log(fmt::format(
            "Device info:DeviceSpec: {}\nsystemMemorySize: {}\nprocessorCount: {}\nprocessorFrequency: {}\n"
            "graphicsMemorySize: {}\n",
            ToString(spec), SystemInfo::systemMemorySize(), SystemInfo::processorCount(),
            SystemInfo::processorFrequency(), SystemInfo::graphicsMemorySize()));
    }
    return spec;
}

QTXDevice::DeviceSpec QTXDevice::GetDevicePerformanceSpec() const {
    const int32_t memory = engine::SystemInfo::systemMemorySize();
    const int32_t processors = engine::SystemInfo::processorCount();
    const int32_t frequency = engine::SystemInfo::processorFrequency();
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::IPhonePlayer:
            if (frequency < 2000) return DeviceSpec::Low;
            return frequency < 3000 ? DeviceSpec::Mid : DeviceSpec::High;
        case engine::RuntimePlatform::Android:
            // One weak figure is enough for the lower class. With 8 processors, 8192 of memory and
            // a frequency of 2400, this line lets the device through, and the next stops it at Mid
            // because 2400 < 2500.
            if (processors < 8 || memory < 4096 || frequency < 2000) return DeviceSpec::Low;
            return frequency < 2500 || memory < 6144 ? DeviceSpec::Mid : DeviceSpec::High;
        default:
            return DeviceSpec::Mid;
    }
}

}  // namespace QTX
