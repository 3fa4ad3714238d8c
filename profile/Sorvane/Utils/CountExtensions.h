#pragma once

#include <cstdint>
#include <limits>

namespace Sorvane::Utils {

class CountExtensions {
public:
    // Stored counts stop at the largest value rather than wrapping to a negative one.
    static void Increment(int32_t& count) {
        if (count < std::numeric_limits<int32_t>::max()) ++count;
    }
};

}  // namespace Sorvane::Utils
