/*
 * Answers queries on a rectangle that its object's transform may rotate, stretch or skew into a
 * parallelogram. PlaneMapping reduces the transform to its XY part for each call, with nothing
 * cached. Containment and ray tests bring the world input back into local space, where the sides
 * are axis-aligned, and so need an invertible mapping. Bounds and nearest points work from the
 * mapped corners and still give a result without an inverse.
 */
#include "platform/Physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Core/Transform.h"

namespace engine {
namespace {

// A flattened mapping (an axis scaled to nothing) has no area to hit.
constexpr float kMinDeterminant = 1e-12f;

Vector2 ClosestOnSegment(const Vector2& a, const Vector2& b, const Vector2& p) {
    const Vector2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Two corners coincide when a side has no length; dividing by zero below would give NaN.
    if (lengthSquared <= 0.0f) return a;
    const float t = std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

}  // namespace

BoxCollider2D::Plane2D BoxCollider2D::PlaneMapping() const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // Columns 0 and 1 are where the local X and Y axes land; their Z parts are dropped.
    const glm::mat2 linear{Vector2(m[0]), Vector2(m[1])};
    return {linear, Vector2(m[3]), std::fabs(glm::determinant(linear)) > kMinDeterminant};
}

std::array<Vector2, 4> BoxCollider2D::worldCorners() const {
    const Plane2D plane = PlaneMapping();
    const Vector2 half = glm::abs(size) * 0.5f;
    const std::array<Vector2, 4> local{offset + Vector2(-half.x, -half.y), offset + Vector2(half.x, -half.y),
                                       offset + Vector2(half.x, half.y), offset + Vector2(-half.x, half.y)};
    std::array<Vector2, 4> world{};
    for (std::size_t i = 0; i < local.size(); ++i)
        world[i] = plane.linear * local[i] + plane.translation;
    return world;
}

Bounds BoxCollider2D::bounds() const {
    const auto corners = worldCorners();
    // Starting from a real corner keeps the world origin out of a box that does not reach it.
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& corner : corners) {
        lo = glm::min(lo, corner);
        hi = glm::max(hi, corner);
    }
    Bounds box;
    box.SetMinMax(Vector3(lo, depth()), Vector3(hi, depth()));
    return box;
}

bool BoxCollider2D::OverlapPoint(const Vector2& point) const {
    const Plane2D plane = PlaneMapping();
    // A collapsed rectangle holds no point, and its matrix cannot be inverted.
    if (!plane.invertible) return false;
    const Vector2 local = glm::inverse(plane.linear) * (point - plane.translation) - offset;
    const Vector2 half = glm::abs(size) * 0.5f;
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

Vector2 BoxCollider2D::ClosestPoint(const Vector2& position) const {
    if (OverlapPoint(position)) return position;
    // The world shape is a parallelogram, so the nearest point lies on one of its edges.
    const auto corners = worldCorners();
    Vector2 best = corners[0];
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 candidate = ClosestOnSegment(corners[i], corners[(i + 1) % corners.size()], position);
        const float distance = glm::dot(candidate - position, candidate - position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

bool BoxCollider2D::Raycast(const Vector2& origin, const Vector2& direction, float maxDistance,
                            RaycastHit2D& hit) const {
    const float length = glm::length(direction);
    const Plane2D plane = PlaneMapping();
    if (length <= 0.0f || !plane.invertible) return false;
    // Unit length makes the ray parameter a world distance, which maxDistance is compared with.
    const Vector2 unit = direction / length;
    const glm::mat2 inverse = glm::inverse(plane.linear);
    // In local space the box is axis-aligned; the ray parameter is the same in both spaces because the
    // direction is mapped without renormalising.
    const Vector2 localOrigin = inverse * (origin - plane.translation) - offset;
    const Vector2 localDirection = inverse * unit;
    const Vector2 half = glm::abs(size) * 0.5f;

    // Tested ahead of the slabs, since an origin inside has no entry side to take a normal from.
    if (std::fabs(localOrigin.x) <= half.x && std::fabs(localOrigin.y) <= half.y) {
        hit.collider = this;
        hit.point = origin;
        hit.point3D = Vector3(origin, depth());
        hit.normal = -unit;
        hit.distance = 0.0f;
        return true;
    }
    float entry = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    for (int axis = 0; axis < 2; ++axis) {
        if (localDirection[axis] == 0.0f) {
            if (std::fabs(localOrigin[axis]) > half[axis]) return false;
            continue;
        }
        // For an unrotated box at the world origin with scale 2 and half 0.5, a ray from x -5
        // along +x has local origin -2.5 and direction 0.5, so near is 4 and the hit lands at
        // world x -1.
        float near = (-half[axis] - localOrigin[axis]) / localDirection[axis];
        float far = (half[axis] - localOrigin[axis]) / localDirection[axis];
        if (near > far) std::swap(near, far);
        // Strictly greater, so on a tie at a corner axis 0 keeps the normal.
        if (near > entry) {
            entry = near;
            entryAxis = axis;
        }
        exit = std::min(exit, far);
        if (entry > exit) return false;
    }
    // Without an entry side the index below would be -1.
    if (entryAxis < 0 || entry > maxDistance) return false;

    Vector2 localNormal(0, 0);
    localNormal[entryAxis] = localDirection[entryAxis] > 0.0f ? -1.0f : 1.0f;
    hit.point = origin + unit * entry;
    hit.point3D = Vector3(hit.point, depth());
    // The inverse transpose keeps the normal square to a skewed or unevenly scaled side, and
    // normalising undoes its change of length.
    hit.normal = glm::normalize(glm::transpose(inverse) * localNormal);
    hit.distance = entry;
    hit.collider = this;
    return true;
}

}  // namespace engine
