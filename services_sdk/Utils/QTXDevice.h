#pragma once

#include <string_view>

namespace QTX {

// The device's performance class, reported at start-up. Stateless: hardware facts come from the engine.
class QTXDevice {
public:
    enum class DeviceSpec { Low = 0, Mid = 1, High = 2 };
    enum class QualitySetting { Auto = 0, Low = 1, Mid = 2, High = 3 };

    // The user's chosen class when one is chosen, else the hardware's. At the Verbose level it also logs
    // the facts it is based on.
    DeviceSpec GetDeviceSpec(QualitySetting userSetting) const;
    DeviceSpec GetDevicePerformanceSpec() const;

    static std::string_view ToString(DeviceSpec spec);
};

}  // namespace QTX
