#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Haptics/HapticPulse.h"
#include "platform/Haptics/HapticType.h"

namespace engine {

// The device's haptic engine. Headless, a pulse is kept in a log (kind and frame) that tests and tools
// read. The log keeps the latest kCapacity pulses in fixed storage, so a long match never allocates for
// it; the total counts every pulse. Emptied whenever the engine starts or stops. Main thread only.
class Haptics {
public:
    static constexpr std::size_t kCapacity = 256;

    Haptics() = delete;

    // Off: pulses are dropped, as on a device whose player turned vibration off.
    static bool enabled();
    static void setEnabled(bool enabled);

    static void Play(HapticType type);

    // The kept pulses, oldest first.
    static std::vector<HapticPulse> Pulses();
    // The latest pulse; none yet gives false.
    static bool TryGetLast(HapticPulse& pulse);
    // Every pulse since the log was last emptied, including those no longer kept.
    static int64_t totalCount();
    static void Clear();
};

}  // namespace engine
