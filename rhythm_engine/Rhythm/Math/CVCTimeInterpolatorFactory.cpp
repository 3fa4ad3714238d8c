/*
 * Builds ready-made interpolators, pairing each value type with the parameter type that fixes how
 * its keyframes are spaced.
 */
#include "rhythm_engine/Rhythm/Math/CVCTimeInterpolatorFactory.h"

namespace Rhythm {

namespace {

template <typename T>
CVCTimeInterpolator<T> Create(const std::vector<CVCNodeData<T>>& nodes, CVCParameterType parameterType) {
    CVCTimeInterpolator<T> interpolator;
    interpolator.Init(nodes, parameterType);
    return interpolator;
}

}  // namespace

CVCTimeInterpolator<float> CVCTimeInterpolatorFactory::CreateDistanceInterpolator(
    const std::vector<CVCNodeData<float>>& nodes) {
    return Create(nodes, CVCParameterType::Accumulative);
}

// If all positions coincide, the total is 0 and the result is invalid.
CVCTimeInterpolator<engine::Vector3> CVCTimeInterpolatorFactory::CreatePositionInterpolator(
    const std::vector<CVCNodeData<engine::Vector3>>& nodes) {
    return Create(nodes, CVCParameterType::Accumulative);
}

CVCTimeInterpolator<engine::Color> CVCTimeInterpolatorFactory::CreateColorInterpolator(
    const std::vector<CVCNodeData<engine::Color>>& nodes) {
    return Create(nodes, CVCParameterType::NonAccumulative);
}

// Three texts show over [0, 0.5), [0.5, 1) and at 1. Even Linear keyframes hold, as the general
// Blend returns the start text.
CVCTimeInterpolator<std::string> CVCTimeInterpolatorFactory::CreateThemeInterpolator(
    const std::vector<CVCNodeData<std::string>>& nodes) {
    return Create(nodes, CVCParameterType::NonAccumulative);
}

}  // namespace Rhythm
