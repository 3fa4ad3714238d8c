#include "rhythm_engine/Rhythm/System/TimeMarkerZLaneSpeed.h"

std::any TimeMarkerZLaneSpeed::Interpolate(const CVCTimeMachine::TimeMarkerNode& next, float percent) const {
    return value.Interpolate(std::any_cast<ZLaneSpeed>(next.rawValue()), percent);
}
