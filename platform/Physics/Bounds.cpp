/*
 * Keeps an axis-aligned box as centre and half size, and rebuilds the corners from these for each
 * test. Growing the box goes through corners: Encapsulate takes the smaller and larger ones, and
 * SetMinMax turns them back into the stored form. The ray test narrows one interval of ray
 * parameters axis by axis.
 */
#include "platform/Physics/Bounds.h"

#include <algorithm>
#include <limits>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Half the span comes first, since the centre is built from it: corners 2 and 6 give 2, then
    // 4.
    _extents = (max - min) * 0.5f;
    _center = min + _extents;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    return glm::clamp(point, min(), max());
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: the ray is inside the box between the largest entry and the smallest exit.
    const Vector3 lo = min(), hi = max();
    // Starting at 0 drops boxes behind the origin, whose exit is negative.
    float entry = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin()[axis];
        const float direction = ray.direction()[axis];
        // Dividing by zero below would give NaN (0/0) for an origin lying exactly on a face.
        if (direction == 0.0f) {
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        float near = (lo[axis] - origin) / direction;
        float far = (hi[axis] - origin) / direction;
        if (near > far) std::swap(near, far);
        entry = std::max(entry, near);
        exit = std::min(exit, far);
        if (entry > exit) return false;
    }
    distance = entry;
    return true;
}

}  // namespace engine
