#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Sorvane::Utils {

class CountExtensions {
public:
    // Stored counts stop at the largest value rather than wrapping to a negative one.
    static void Increment(int32_t& count) {
        if (count < std::numeric_limits<int32_t>::max()) ++count;
    }

    // A sum or time worked out in 64 bits, brought back to the stored 32 bits at the nearest bound.
    static int32_t Saturate(int64_t value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }
};

}  // namespace Sorvane::Utils
