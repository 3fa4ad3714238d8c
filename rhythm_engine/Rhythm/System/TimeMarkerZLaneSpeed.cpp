/*
 * Blends the marker's value towards the next node's, whose raw value must hold a ZLaneSpeed or
 * std::any_cast throws.
 */
#include "rhythm_engine/Rhythm/System/TimeMarkerZLaneSpeed.h"

namespace Rhythm {

std::any TimeMarkerZLaneSpeed::Interpolate(const CVCTimeMachine::TimeMarkerNode& next, float percent) const {
    return value.Interpolate(std::any_cast<ZLaneSpeed>(next.rawValue()), percent);
}

}  // namespace Rhythm
