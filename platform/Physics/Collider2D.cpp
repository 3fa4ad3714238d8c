/*
 * Meets a 3D ray with the plane z = depth() and leaves it to the derived shape's OverlapPoint to
 * decide whether the crossing is a hit.
 */
#include "platform/Physics/Collider2D.h"

#include <cmath>

#include "platform/Core/Transform.h"

namespace engine {

float Collider2D::depth() const {
    return transform()->position().z;
}

bool Collider2D::GetRayIntersection(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    RaycastHit2D& hit) const {
    const float length = glm::length(direction);
    if (length <= 0.0f) return false;
    const Vector3 unit = direction / length;
    // A ray in (or parallel to) the plane never crosses it at a single point.
    if (std::fabs(unit.z) < 1e-6f) return false;
    const float z = depth();
    // A world distance, as unit has length 1: origin z -10, unit z 1 and depth 0 give 10. A plane
    // behind the origin comes out negative.
    const float distance = (z - origin.z) / unit.z;
    if (distance < 0.0f || distance > maxDistance) return false;
    Vector3 crossing = origin + unit * distance;
    // Rounding in the step above could leave the point slightly off the plane.
    crossing.z = z;
    const Vector2 point(crossing);
    if (!OverlapPoint(point)) return false;
    hit.point = point;
    hit.point3D = crossing;
    hit.normal = Vector2(0, 0);
    hit.distance = distance;
    hit.collider = this;
    return true;
}

}  // namespace engine
