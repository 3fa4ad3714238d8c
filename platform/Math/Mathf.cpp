/*
 * Implements the longer float helpers. Conversions to int round in double first and then pass
 * through SaturateToInt, so the range check sees a whole number, an infinity or NaN.
 */
#include "platform/Math/Mathf.h"

#include <algorithm>

namespace engine {
namespace {

double RoundHalfToEven(double value) {
    double result = std::floor(value);
    const double fraction = value - result;
    // An exact half moves up only from an odd floor: 3.5 has floor 3 and gives 4, while -1.5 has
    // floor -2 and stays there.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(result, 2.0) != 0.0)) result += 1.0;
    // Keeps the sign of values that round to zero, like the runtime's Round(-0.4) = -0.
    return result == 0.0 ? std::copysign(0.0, value) : result;
}

int32_t SaturateToInt(double value) {
    // NaN would pass both range checks below and reach the cast, which is undefined for values
    // that do not fit.
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483649.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

bool Mathf::Approximately(float a, float b) {
    // The comparison is strict, so the Epsilon term is what makes 0 equal to 0.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Snapping to the target first prevents overshoot. A negative maxDelta moves away from the
    // target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::Repeat(float t, float length) {
    // Floor rounds down, so negative t wraps upwards: t = -1 with length 3 gives -1 + 3 = 2. The
    // clamp trims rounding error.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 5 stays 5 in the doubled period and folds back to 3 - 2 = 1.
    return length - Abs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Min(std::initializer_list<float> values) {
    // std::min and std::max need at least one element, so an empty list is answered before the
    // call.
    return values.size() == 0 ? 0.0f : std::min(values);
}

int32_t Mathf::Min(std::initializer_list<int32_t> values) {
    return values.size() == 0 ? 0 : std::min(values);
}

float Mathf::Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::max(values);
}

int32_t Mathf::Max(std::initializer_list<int32_t> values) {
    return values.size() == 0 ? 0 : std::max(values);
}

float Mathf::Round(float f) {
    return static_cast<float>(RoundHalfToEven(f));
}

int32_t Mathf::RoundToInt(float f) {
    return SaturateToInt(RoundHalfToEven(f));
}

int32_t Mathf::FloorToInt(float f) {
    return SaturateToInt(std::floor(static_cast<double>(f)));
}

int32_t Mathf::CeilToInt(float f) {
    return SaturateToInt(std::ceil(static_cast<double>(f)));
}

}  // namespace engine
