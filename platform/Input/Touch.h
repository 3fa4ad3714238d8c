#pragma once

#include <cstdint>

#include "platform/Math/Vector.h"

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

// One pointer as this frame left it. A pointer pressed and released in the same frame reads Ended.
struct Touch {
    int32_t fingerId = 0;
    Vector2 position{0, 0};
    // Movement since the previous frame (since the press for a new pointer).
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
