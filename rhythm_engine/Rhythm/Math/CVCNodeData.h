#pragma once

#include <utility>

#include "rhythm_engine/Rhythm/Math/CVCInterpolationMode.h"

namespace Rhythm {

// One keyframe as the caller gives it.
template <typename T>
struct CVCNodeData {
    CVCNodeData() = default;
    CVCNodeData(float speed, T value, CVCInterpolationMode mode)
        : speed(speed), value(std::move(value)), mode(mode) {}

    float speed = 0;
    T value{};
    CVCInterpolationMode mode = CVCInterpolationMode::Linear;
};

}  // namespace Rhythm
