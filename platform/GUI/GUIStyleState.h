#pragma once

#include "platform/Math/Vector.h"

namespace engine {

// How a style looks in one state of its control.
struct GUIStyleState {
    Color textColor{0.0f, 0.0f, 0.0f, 1.0f};

    bool operator==(const GUIStyleState&) const = default;
};

}  // namespace engine
