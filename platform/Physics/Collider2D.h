#pragma once

#include "platform/Core/Component.h"
#include "platform/Math/Vector.h"
#include "platform/Physics/Bounds.h"
#include "platform/Physics/RaycastHit2D.h"

namespace engine {

// A flat shape in the XY plane of the world, at its object's depth. The object's transform maps the shape
// (its XY part: rotation about Z, scale and any skew from parents); rotations about X or Y flatten it onto
// the plane as seen along Z. Queries answer for the shape alone; scene searches skip disabled colliders
// and inactive objects themselves.
class Collider2D : public Component {
public:
    Vector2 offset{0, 0};

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isTrigger() const { return _isTrigger; }
    void setIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    // World-space box around the shape, flat (zero size) along Z at the object's depth.
    virtual Bounds bounds() const = 0;
    // Inclusive of the edges.
    virtual bool OverlapPoint(const Vector2& point) const = 0;
    // The point of the shape nearest to a world position (the position itself when inside).
    virtual Vector2 ClosestPoint(const Vector2& position) const = 0;
    // The first point along a ray in the plane within maxDistance; a ray starting inside hits at once,
    // with distance 0 and the normal against the ray.
    virtual bool Raycast(const Vector2& origin, const Vector2& direction, float maxDistance,
                         RaycastHit2D& hit) const = 0;

    // Where a 3D ray crosses the shape's plane inside the shape, within maxDistance along the ray.
    bool GetRayIntersection(const Vector3& origin, const Vector3& direction, float maxDistance,
                            RaycastHit2D& hit) const;

    // The object's depth, where the shape lies.
    float depth() const;

protected:
    Collider2D() = default;

private:
    bool _enabled = true;
    bool _isTrigger = false;
};

}  // namespace engine
