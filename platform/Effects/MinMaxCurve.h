#pragma once

#include "platform/Math/AnimationCurve.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant, Curve, TwoCurves, TwoConstants };

// A particle property given as one value, a range of values, a curve or a band between two curves. Curves
// are read over a normalised time, 0 to 1 (of a particle's life or of the system's duration).
class MinMaxCurve {
public:
    MinMaxCurve() = default;
    MinMaxCurve(float constant);  // NOLINT: a plain number is the common case
    MinMaxCurve(float min, float max);
    MinMaxCurve(float multiplier, AnimationCurve curve);
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max);

    // Constant: `constant`. TwoConstants: between constantMin and constantMax at lerpFactor. Curve: `curve`
    // at time × curveMultiplier. TwoCurves: between curveMin and curveMax at time, taken at lerpFactor, ×
    // curveMultiplier. The default lerpFactor gives the middle of a range.
    float Evaluate(float time, float lerpFactor = 0.5f) const {
        // Inline for the plain number, which particle systems read several times a frame.
        return mode == ParticleSystemCurveMode::Constant ? constant : EvaluateVarying(time, lerpFactor);
    }

    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0;
    float constantMin = 0;
    float constantMax = 0;
    // Scales the curve modes only.
    float curveMultiplier = 1;
    AnimationCurve curve;
    AnimationCurve curveMin;
    AnimationCurve curveMax;

private:
    float EvaluateVarying(float time, float lerpFactor) const;
};

}  // namespace engine
