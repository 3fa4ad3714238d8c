#pragma once

#include "platform/Physics/Collider.h"

namespace engine {

// A box given in the object's local space by its centre and size.
class BoxCollider final : public Collider {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Vector3 ClosestPoint(const Vector3& position) const override;

private:
    Bounds LocalBox() const { return {center, glm::abs(size)}; }
};

}  // namespace engine
