#pragma once

#include <limits>
#include <vector>

#include "platform/Physics/Ray.h"
#include "platform/Physics/RaycastHit.h"

namespace engine {

// Scene queries over the 3D colliders that are enabled and on active objects, in every loaded scene.
// Trigger colliders are hit too.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
    // Every collider hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity);
};

}  // namespace engine
