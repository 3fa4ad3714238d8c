/*
 * Scales a nonzero direction to unit length, so the distance given to GetPoint is a true length.
 */
#include "platform/Physics/Ray.h"

namespace engine {

Ray::Ray(const Vector3& origin, const Vector3& direction) : _origin(origin) {
    setDirection(direction);
}

void Ray::setDirection(const Vector3& direction) {
    const float length = glm::length(direction);
    _direction = length > 0.0f ? direction / length : Vector3(0, 0, 0);
}

}  // namespace engine
