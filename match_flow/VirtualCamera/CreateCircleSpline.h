#pragma once

#include <cstdint>

#include "platform/Core/Behaviour.h"
#include "platform/Splines/Spline.h"

namespace MatchFlow {

// Authoring help for dolly cameras: builds a circular (or half-circular) spline track ahead of its object
// into the object's spline container. The running game never calls it.
class CreateCircleSpline : public engine::Behaviour {
public:
    float radius = 10;
    int32_t segments = 8;

    // A closed circle of `segments` knots whose first knot lies on the object (at unit scale).
    void CreateCircleSplineMethod();
    // An open half circle of segments / 2 + 1 knots.
    void CreateHalfCircleSplineMethod();

private:
    engine::Spline BuildArc(int32_t knots, int32_t steps, float sweep, bool closed) const;
    void AddToContainer(engine::Spline spline);
};

}  // namespace MatchFlow
