#pragma once

#include <cstdint>

#include "platform/Math/Vector.h"

namespace engine {

// One injected pointer change: a press, a move or a release, at a screen position in pixels.
struct PointerAction {
    enum class Kind : uint8_t { Press, Move, Release };

    Kind kind = Kind::Press;
    int32_t pointerId = 0;
    Vector2 position{0, 0};

    bool operator==(const PointerAction&) const = default;
};

}  // namespace engine
