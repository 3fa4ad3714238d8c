/*
 * Blends depth and lane linearly but switches speed as a step: from z 2 to z 10, percent 0.25
 * gives z 4 and the starting speed.
 */
#include "rhythm_engine/Rhythm/System/ZLaneSpeed.h"

#include "platform/Math/Mathf.h"

namespace Rhythm {

ZLaneSpeed ZLaneSpeed::Interpolate(const ZLaneSpeed& target, float percent) const {
    const float blend = engine::Mathf::Clamp01(percent);
    return {z + blend * (target.z - z), lane + blend * (target.lane - lane),
            percent < 1 ? speed : target.speed};
}

}  // namespace Rhythm
