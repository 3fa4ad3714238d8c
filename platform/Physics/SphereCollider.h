#pragma once

#include "platform/Physics/Collider.h"

namespace engine {

// A sphere given in the object's local space; its world radius scales with the largest axis of the
// object's scale.
class SphereCollider final : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;

    Vector3 worldCenter() const;
    float worldRadius() const;

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Vector3 ClosestPoint(const Vector3& position) const override;
};

}  // namespace engine
