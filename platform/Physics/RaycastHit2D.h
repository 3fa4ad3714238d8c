#pragma once

#include "platform/Math/Vector.h"

namespace engine {

class Collider2D;

// Where a ray met a 2D collider. For a 3D ray crossing a 2D collider's plane, distance is measured along
// that ray and point3D is the crossing; for a ray in the plane, point3D lies at the collider's depth.
struct RaycastHit2D {
    Vector2 point{0, 0};
    Vector3 point3D{0, 0, 0};
    Vector2 normal{0, 0};
    float distance = 0.0f;
    const Collider2D* collider = nullptr;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
