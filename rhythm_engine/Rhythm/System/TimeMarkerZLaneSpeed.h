/*
 * A time marker that holds a ZLaneSpeed and blends towards the next marker, returning the result
 * in a std::any.
 */
#pragma once

#include <any>

#include "rhythm_engine/Rhythm/System/CVCTimeMachine.h"
#include "rhythm_engine/Rhythm/System/ZLaneSpeed.h"

namespace Rhythm {

class TimeMarkerZLaneSpeed : public CVCTimeMachine::TimeMarkerNodeT<ZLaneSpeed> {
public:
    using TimeMarkerNodeT::TimeMarkerNodeT;
    std::any Interpolate(const CVCTimeMachine::TimeMarkerNode& next, float percent) const override;
};

}  // namespace Rhythm
