#pragma once

#include <cstdint>

namespace Rhythm {

// How the segment that starts at a keyframe behaves.
enum class CVCInterpolationMode : int32_t {
    // Value and speed blend towards the next keyframe.
    Linear = 0,
    // Value and speed hold until the next keyframe.
    Instant = 1,
    // The value holds; the speed changes at a constant acceleration.
    Acceleration = 2,
};

}  // namespace Rhythm
