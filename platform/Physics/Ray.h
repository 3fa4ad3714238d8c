#pragma once

#include "platform/Math/Vector.h"

namespace engine {

// A half line from an origin along a unit direction (a zero direction stays zero).
class Ray {
public:
    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction);

    const Vector3& origin() const { return _origin; }
    void setOrigin(const Vector3& origin) { _origin = origin; }
    const Vector3& direction() const { return _direction; }
    void setDirection(const Vector3& direction);
    Vector3 GetPoint(float distance) const { return _origin + _direction * distance; }

private:
    Vector3 _origin{0, 0, 0};
    Vector3 _direction{0, 0, 1};
};

}  // namespace engine
