#pragma once

#include "rhythm_engine/Rhythm/Math/CVCInterpolationMode.h"
#include "rhythm_engine/Rhythm/Math/CVCNodeData.h"

namespace Rhythm {

// One keyframe as the interpolator uses it, with what it computed for the segment starting here.
template <typename T>
struct CVCProcessedNode {
    CVCProcessedNode() = default;
    explicit CVCProcessedNode(const CVCNodeData<T>& data)
        : speed(data.speed), value(data.value), mode(data.mode) {}

    float speed = 0;
    T value{};
    CVCInterpolationMode mode = CVCInterpolationMode::Linear;
    float accumulatedValue = 0;
    float acceleration = 0;
    float timeToNext = 0;
};

}  // namespace Rhythm
