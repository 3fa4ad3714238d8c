#pragma once

#include "platform/Math/Vector.h"
#include "platform/Physics/Ray.h"

namespace engine {

// An axis-aligned box given by its centre and half size.
class Bounds {
public:
    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : _center(center), _extents(size * 0.5f) {}

    const Vector3& center() const { return _center; }
    void setCenter(const Vector3& center) { _center = center; }
    Vector3 size() const { return _extents * 2.0f; }
    void setSize(const Vector3& size) { _extents = size * 0.5f; }
    const Vector3& extents() const { return _extents; }
    void setExtents(const Vector3& extents) { _extents = extents; }
    Vector3 min() const { return _center - _extents; }
    Vector3 max() const { return _center + _extents; }

    void SetMinMax(const Vector3& min, const Vector3& max);
    // Grows the box to hold the point or the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    void Expand(float amount) { _extents += Vector3(amount * 0.5f); }

    // Inclusive of the faces.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    // Distance along the ray to the box's surface; 0 when the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;

    bool operator==(const Bounds& other) const = default;

private:
    Vector3 _center{0, 0, 0};
    Vector3 _extents{0, 0, 0};
};

}  // namespace engine
