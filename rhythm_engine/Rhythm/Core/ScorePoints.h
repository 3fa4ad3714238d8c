#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Rhythm {

// Scores are 32-bit. Points are summed and multiplied in 64 bits and stop at the ends of the 32-bit range
// instead of wrapping, so a long chart under a generous score table cannot overflow.
class ScorePoints {
public:
    ScorePoints() = delete;

    static constexpr int32_t Clamp(int64_t points) {
        return static_cast<int32_t>(std::clamp<int64_t>(points, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }
    static constexpr int32_t Add(int32_t total, int64_t points) { return Clamp(int64_t{total} + points); }
    static constexpr int32_t Multiply(int32_t points, int32_t factor) {
        return Clamp(int64_t{points} * int64_t{factor});
    }
};

}  // namespace Rhythm
