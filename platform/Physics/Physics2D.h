#pragma once

#include <limits>
#include <vector>

#include "platform/Math/Vector.h"
#include "platform/Physics/Ray.h"
#include "platform/Physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// Scene queries over the 2D colliders that are enabled and on active objects, in every loaded scene.
// Trigger colliders are hit too. Results are nearest first; equal distances keep scene order.
class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // A ray in the XY plane; a collider the origin lies in is hit at distance 0. The result tests false
    // when nothing is hit.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = kInfinity);
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = kInfinity);
    // A 3D ray (a camera's) against the colliders' planes.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = kInfinity);
    // The first collider, in scene order, that holds the point.
    static Collider2D* OverlapPoint(const Vector2& point);
};

}  // namespace engine
