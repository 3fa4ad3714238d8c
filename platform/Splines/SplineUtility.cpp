/*
 * Turns a position in knot units into a segment and a fraction along it, then evaluates that
 * segment's cubic Bezier.
 */
#include "platform/Splines/SplineUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

int SplineUtility::SegmentCount(const Spline& spline) {
    const int knots = static_cast<int>(spline.Knots.size());
    if (knots < 2) return 0;
    return spline.Closed ? knots : knots - 1;
}

Vector3 SplineUtility::EvaluatePosition(const Spline& spline, float position) {
    if (spline.Knots.empty()) return Vector3(0, 0, 0);
    const int segments = SegmentCount(spline);
    if (segments == 0 || !std::isfinite(position)) return spline.Knots.front().Position;

    const float span = static_cast<float>(segments);
    // With four knots, a closed spline has span 4: 5.5 wraps to 1.5 and -0.5 to 3.5.
    const float t =
        spline.Closed ? position - std::floor(position / span) * span : std::clamp(position, 0.0f, span);
    // At an open spline's end, t = 3 of 3 segments gives segment 2 with u = 1, the last knot,
    // instead of reading past it.
    const int segment = std::min(static_cast<int>(t), segments - 1);
    const float u = t - static_cast<float>(segment);

    const BezierKnot& a = spline.Knots[static_cast<size_t>(segment)];
    // The remainder leads a closed spline's last segment back to knot 0.
    const BezierKnot& b =
        spline.Knots[static_cast<size_t>((segment + 1) % static_cast<int>(spline.Knots.size()))];
    // Tangents are relative to their knot and turned by its rotation.
    const Vector3 p0 = a.Position;
    const Vector3 p1 = a.Position + a.Rotation * a.TangentOut;
    const Vector3 p2 = b.Position + b.Rotation * b.TangentIn;
    const Vector3 p3 = b.Position;
    const float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

}  // namespace engine
