#pragma once

#include <cstdint>

namespace Rhythm {

enum class CVCParameterType : int32_t {
    // Keyframes are spaced by travel at their speeds; time and accumulated value are computed.
    Accumulative = 0,
    // Keyframes are spaced evenly in progress; speeds play no part.
    NonAccumulative = 1,
};

}  // namespace Rhythm
