#pragma once

#include "platform/Haptics/HapticType.h"

namespace engine {

// One pulse as the haptic engine received it: its kind and the frame it was asked for in.
struct HapticPulse {
    HapticType type = HapticType::Selection;
    int frame = 0;

    bool operator==(const HapticPulse&) const = default;
};

}  // namespace engine
