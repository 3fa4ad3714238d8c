#pragma once

#include <array>

#include "platform/Physics/Collider2D.h"

namespace engine {

// A rectangle given in the object's local XY plane by the collider's offset (its centre) and size.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1, 1};

    Bounds bounds() const override;
    bool OverlapPoint(const Vector2& point) const override;
    Vector2 ClosestPoint(const Vector2& position) const override;
    bool Raycast(const Vector2& origin, const Vector2& direction, float maxDistance,
                 RaycastHit2D& hit) const override;

    // The rectangle's world corners, counter-clockwise in local space from the minimum corner.
    std::array<Vector2, 4> worldCorners() const;

private:
    // The XY part of the object's transform: world = linear * local + translation.
    struct Plane2D {
        glm::mat2 linear;
        Vector2 translation;
        bool invertible;
    };
    Plane2D PlaneMapping() const;
};

}  // namespace engine
