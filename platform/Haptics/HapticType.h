#pragma once

#include <cstdint>

namespace engine {

// The pulse kinds of the device's haptic engine; how each feels is the device's.
enum class HapticType : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};

const char* HapticTypeName(HapticType type);

}  // namespace engine
