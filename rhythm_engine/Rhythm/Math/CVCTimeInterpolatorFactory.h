#pragma once

#include <string>
#include <vector>

#include "platform/Math/Vector.h"
#include "rhythm_engine/Rhythm/Math/CVCNodeData.h"
#include "rhythm_engine/Rhythm/Math/CVCTimeInterpolator.h"

namespace Rhythm {

// The interpolator configurations the engine offers.
class CVCTimeInterpolatorFactory {
public:
    CVCTimeInterpolatorFactory() = delete;

    // Accumulative; each segment measures 1.
    static CVCTimeInterpolator<float> CreateDistanceInterpolator(
        const std::vector<CVCNodeData<float>>& nodes);
    // Accumulative; a segment measures the distance between its positions.
    static CVCTimeInterpolator<engine::Vector3> CreatePositionInterpolator(
        const std::vector<CVCNodeData<engine::Vector3>>& nodes);
    static CVCTimeInterpolator<engine::Color> CreateColorInterpolator(
        const std::vector<CVCNodeData<engine::Color>>& nodes);
    // Texts hold from one keyframe to the next.
    static CVCTimeInterpolator<std::string> CreateThemeInterpolator(
        const std::vector<CVCNodeData<std::string>>& nodes);
};

}  // namespace Rhythm
