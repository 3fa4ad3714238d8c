/*
 * Answers ray and nearest-point queries in world space, working out the centre and radius from the
 * transform on each call.
 */
#include "platform/Physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/Core/Transform.h"

namespace engine {

Vector3 SphereCollider::worldCenter() const {
    return transform()->TransformPoint(center);
}

float SphereCollider::worldRadius() const {
    const Vector3 scale = glm::abs(transform()->lossyScale());
    return std::fabs(radius) * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::bounds() const {
    return {worldCenter(), Vector3(worldRadius() * 2.0f)};
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 c = worldCenter();
    const float r = worldRadius();
    const Vector3 toOrigin = ray.origin() - c;
    const float outside = glm::dot(toOrigin, toOrigin) - r * r;
    // A ray that starts inside the sphere or on its surface reports no hit.
    if (outside <= 0.0f) return false;
    const float b = glm::dot(toOrigin, ray.direction());
    const float discriminant = b * b - outside;
    // A positive b means the centre lies behind the origin. From 5 units away, aimed at the centre
    // of a sphere of radius 1, outside is 24, b is -5 and the discriminant 1, giving distance 4.
    if (b > 0.0f || discriminant < 0.0f) return false;
    const float distance = -b - std::sqrt(discriminant);
    if (distance > maxDistance) return false;
    hit.point = ray.GetPoint(distance);
    // A zero radius cannot be divided by, so the normal faces back along the ray.
    hit.normal = r > 0.0f ? (hit.point - c) / r : -ray.direction();
    hit.distance = distance;
    hit.collider = this;
    return true;
}

Vector3 SphereCollider::ClosestPoint(const Vector3& position) const {
    const Vector3 c = worldCenter();
    const float r = worldRadius();
    const Vector3 offset = position - c;
    const float distance = glm::length(offset);
    if (distance <= r) return position;
    return c + offset * (r / distance);
}

}  // namespace engine
