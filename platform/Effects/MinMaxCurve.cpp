/*
 * Evaluates a particle value in one of four modes. Each constructor pairs a mode with the fields
 * that mode reads, and the other fields keep their defaults.
 */
#include "platform/Effects/MinMaxCurve.h"

#include <utility>

namespace engine {
namespace {

float Lerp(float a, float b, float t) {
    // The factor is not clamped, so one outside 0 to 1 extrapolates.
    return a + (b - a) * t;
}

}  // namespace

MinMaxCurve::MinMaxCurve(float constant) : constant(constant) {}

MinMaxCurve::MinMaxCurve(float min, float max)
    : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve curve)
    : mode(ParticleSystemCurveMode::Curve), curveMultiplier(multiplier), curve(std::move(curve)) {}

MinMaxCurve::MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
    : mode(ParticleSystemCurveMode::TwoCurves),
      curveMultiplier(multiplier),
      curveMin(std::move(min)),
      curveMax(std::move(max)) {}

float MinMaxCurve::EvaluateVarying(float time, float lerpFactor) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constant;
        case ParticleSystemCurveMode::TwoConstants:
            return Lerp(constantMin, constantMax, lerpFactor);
        case ParticleSystemCurveMode::Curve:
            return curve.Evaluate(time) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves:
            // Blends first, then scales: curve values 1 and 3 at factor 0.5 with multiplier 2 give
            // 4.
            return Lerp(curveMin.Evaluate(time), curveMax.Evaluate(time), lerpFactor) * curveMultiplier;
    }
    // Reached only when mode holds a value outside the enumerators.
    return constant;
}

}  // namespace engine
