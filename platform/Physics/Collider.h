#pragma once

#include "platform/Core/Component.h"
#include "platform/Physics/Bounds.h"
#include "platform/Physics/Ray.h"
#include "platform/Physics/RaycastHit.h"

namespace engine {

class Rigidbody;

// A 3D shape on an object, answering geometric queries in world space (its transform applied).
// The queries answer for the shape alone; callers that search the scene skip disabled colliders
// and inactive objects themselves.
class Collider : public Component {
public:
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isTrigger() const { return _isTrigger; }
    void setIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    // The rigid body on this object or its nearest parent that has one.
    Rigidbody* attachedRigidbody() const;

    // World-space box around the shape.
    virtual Bounds bounds() const = 0;
    // The first surface point along the ray within maxDistance; a ray starting inside the shape
    // does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // The point of the shape nearest to a world position (the position itself when inside).
    virtual Vector3 ClosestPoint(const Vector3& position) const = 0;

protected:
    Collider() = default;

private:
    bool _enabled = true;
    bool _isTrigger = false;
};

}  // namespace engine
