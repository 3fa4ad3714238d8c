/*
 * Computes the knots of a circle or half circle in the object's local space and adds them as a new
 * spline to the SplineContainer on the same object. Both public methods only choose knot count,
 * sweep and closedness; BuildArc does the geometry.
 */
#include "match_flow/VirtualCamera/CreateCircleSpline.h"

#include <cmath>
#include <numbers>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Splines/SplineContainer.h"

namespace MatchFlow {

void CreateCircleSpline::CreateCircleSplineMethod() {
    if (segments <= 0) return;
    // A closed spline joins the last knot to the first, so knots and steps are equal: 8 segments
    // put knots 45 degrees apart.
    AddToContainer(BuildArc(segments, segments, 2 * std::numbers::pi_v<float>, true));
}

void CreateCircleSpline::CreateHalfCircleSplineMethod() {
    // The division rounds down, so 8 and 9 segments both give 4 steps and 5 knots; an open arc
    // needs the extra knot to reach its end.
    const int32_t steps = segments / 2;
    if (steps <= 0) return;
    AddToContainer(BuildArc(steps + 1, steps, std::numbers::pi_v<float>, false));
}

engine::Spline CreateCircleSpline::BuildArc(int32_t knots, int32_t steps, float sweep, bool closed) const {
    const engine::Transform* own = transform();
    const engine::Vector3 centre = own->InverseTransformPoint(own->position() + own->forward() * radius);
    // The usual handle length that makes cubic Bezier segments follow a circle closely.
    const float h = (sweep / static_cast<float>(steps)) * radius * 0.55f;
    engine::Spline spline;
    spline.Closed = closed;
    for (int32_t i = 0; i < knots; ++i) {
        // Starting at -90 degrees puts knot 0 on the near side. With radius 10 and the centre at
        // (0, 0, 10), it lies at (0, 0, 0), and knot 2 of 8 at (10, 0, 10).
        const float theta =
            (static_cast<float>(i) / static_cast<float>(steps)) * sweep - std::numbers::pi_v<float> / 2;
        const float s = std::sin(theta);
        const float c = std::cos(theta);
        engine::BezierKnot knot;
        knot.Position = {centre.x + c * radius, centre.y, centre.z + s * radius};
        knot.TangentIn = {h * s, 0, -h * c};
        knot.TangentOut = {-h * s, 0, h * c};
        spline.Knots.push_back(knot);
    }
    return spline;
}

void CreateCircleSpline::AddToContainer(engine::Spline spline) {
    auto* container = gameObject()->GetComponent<engine::SplineContainer>();
    if (!container) {
        engine::Debug::LogWarning("CreateCircleSpline needs a SplineContainer on " + gameObject()->name());
        return;
    }
    // Each call adds another spline rather than replacing an earlier one.
    container->AddSpline(std::move(spline));
}

}  // namespace MatchFlow
