/*
 * Turns directions into rotations, degree angles and blended directions for the tile geometry.
 * Vectors too short to divide by get a fallback result, and cosines are clamped before the arc
 * cosine because rounding just past 1 would otherwise give NaN.
 */
#include "tile_mesh/CurvyTile/CurvyMath.h"

#include <cmath>

#include "platform/Math/Mathf.h"

namespace TileMesh {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

Quaternion CurvyMath::LookFrame(const Vector3& f) {
    Vector3 x, y, z;
    if (!LookAxes(f, x, y, z)) return {1, 0, 0, 0};
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float CurvyMath::Angle(const Vector3& a, const Vector3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float CurvyMath::SignedAngle(const Vector3& a, const Vector3& b) {
    return SignedAngle(a, b, Angle(a, b));
}

Vector3 CurvyMath::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A zero vector has no direction to turn from, and nearly parallel ones leave no usable
    // perpendicular below, so both cases blend linearly.
    if (lengthA < 1e-12f || lengthB < 1e-12f) return a + (b - a) * t;
    const Vector3 unitA = a / lengthA;
    const Vector3 unitB = b / lengthB;
    const float cosine = Mathf::Clamp(glm::dot(unitA, unitB), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (angle < 1e-6f) return a + (b - a) * t;
    // The part of unitB perpendicular to unitA; with unitA it spans the plane of the turn.
    Vector3 ortho = unitB - unitA * cosine;
    if (glm::length(ortho) < 1e-6f) {
        // Opposite directions: any perpendicular is a shortest path; prefer the turn about up.
        ortho = glm::cross(Vector3(0, 1, 0), unitA);
        if (glm::length(ortho) < 1e-6f) ortho = glm::cross(Vector3(1, 0, 0), unitA);
    }
    ortho = glm::normalize(ortho);
    const float turned = angle * t;
    // For example, lengths 1 and 3 at 90 degrees with t = 0.5 give a vector at 45 degrees with
    // length 2.
    return (unitA * std::cos(turned) + ortho * std::sin(turned)) * (lengthA + (lengthB - lengthA) * t);
}

bool CurvyMath::Approximately(float a, float b) {
    return Mathf::Approximately(a, b);
}

}  // namespace TileMesh
