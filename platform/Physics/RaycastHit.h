#pragma once

#include "platform/Math/Vector.h"

namespace engine {

class Collider;

// Where a ray met a collider, in world space.
struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;
    const Collider* collider = nullptr;
};

}  // namespace engine
