#pragma once

#include <string>

#include <glm/geometric.hpp>

#include "platform/Math/Vector.h"

namespace Rhythm {

// What an interpolator needs of its value type: the length of a segment between two values and how a Linear
// segment blends them (t already clamped to [0, 1]). Other types measure 1 per segment and hold their start
// value.
template <typename T>
struct CVCValueTraits {
    static float SegmentLength(const T&, const T&) { return 1; }
    static T Blend(const T& start, const T&, float) { return start; }
};

template <>
struct CVCValueTraits<float> {
    static float SegmentLength(float, float) { return 1; }
    static float Blend(float start, float end, float t) { return start + t * (end - start); }
};

template <>
struct CVCValueTraits<engine::Vector3> {
    static float SegmentLength(const engine::Vector3& start, const engine::Vector3& end) {
        return glm::distance(start, end);
    }
    static engine::Vector3 Blend(const engine::Vector3& start, const engine::Vector3& end, float t) {
        return start + t * (end - start);
    }
};

template <>
struct CVCValueTraits<engine::Color> {
    static float SegmentLength(const engine::Color&, const engine::Color&) { return 1; }
    static engine::Color Blend(const engine::Color& start, const engine::Color& end, float t) {
        return start + t * (end - start);
    }
};

}  // namespace Rhythm
