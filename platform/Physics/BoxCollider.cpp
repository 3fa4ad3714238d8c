#include "platform/Physics/BoxCollider.h"

#include <cmath>

#include "platform/Core/Transform.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    const Bounds local = LocalBox();
    const Vector3 lo = local.min(), hi = local.max();
    Bounds world(transform()->TransformPoint(lo), Vector3(0));
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                            (corner & 4) ? hi.z : lo.z);
        world.Encapsulate(transform()->TransformPoint(point));
    }
    return world;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // Intersect in local space, where the box is axis-aligned; distances are measured again in world space.
    const Transform* t = transform();
    const Vector3 localOrigin = t->InverseTransformPoint(ray.origin());
    const Vector3 localDirection = t->InverseTransformVector(ray.direction());
    const Bounds box = LocalBox();
    if (box.Contains(localOrigin)) return false;
    const Ray localRay(localOrigin, localDirection);
    float localDistance = 0.0f;
    if (!box.IntersectRay(localRay, localDistance)) return false;
    const Vector3 localPoint = localRay.GetPoint(localDistance);
    const Vector3 worldPoint = t->TransformPoint(localPoint);
    const float distance = glm::length(worldPoint - ray.origin());
    if (distance > maxDistance) return false;

    // The face hit is the one whose plane the local point lies on most closely.
    const Vector3 relative = (localPoint - box.center());
    const Vector3 extents = box.extents();
    int axis = 0;
    float best = -1.0f;
    for (int i = 0; i < 3; ++i) {
        const float closeness = extents[i] > 0.0f ? std::fabs(relative[i]) / extents[i] : 1.0f;
        if (closeness > best) {
            best = closeness;
            axis = i;
        }
    }
    Vector3 localNormal(0);
    localNormal[axis] = relative[axis] >= 0.0f ? 1.0f : -1.0f;
    // Normals transform with the inverse transpose, which keeps them right under non-uniform or mirroring
    // scale; a flattened object has none, so its rotation alone is used.
    const glm::mat3 linear(t->localToWorldMatrix());
    const Vector3 worldNormal = std::fabs(glm::determinant(linear)) > 1e-12f
                                    ? glm::normalize(glm::transpose(glm::inverse(linear)) * localNormal)
                                    : t->TransformDirection(localNormal);

    hit.point = worldPoint;
    hit.normal = worldNormal;
    hit.distance = distance;
    hit.collider = this;
    return true;
}

Vector3 BoxCollider::ClosestPoint(const Vector3& position) const {
    const Vector3 local = transform()->InverseTransformPoint(position);
    return transform()->TransformPoint(LocalBox().ClosestPoint(local));
}

}  // namespace engine
