#pragma once

#include "platform/Math/Vector.h"

namespace TileMesh {

// The frame and angle rules shared by the tile geometry. World up is +y.
class CurvyMath {
public:
    static constexpr float NormalizeLimit = 1e-5f;

    // v / |v| when |v| > 1e-5, else the zero vector.
    static engine::Vector3 Normalize(const engine::Vector3& v) {
        const float length = glm::length(v);
        return length > NormalizeLimit ? v / length : engine::Vector3(0);
    }
    // z along f, x = normalize(cross(up, z)), y = cross(z, x); identity for a zero f. A forward along
    // up has no such x, so x is taken as +x there.
    static engine::Quaternion LookFrame(const engine::Vector3& f);
    // The same frame as its three axes, for callers that only transform a few points; false (and the
    // identity axes) for a zero f. Inline so the axes stay in registers in per-slice loops.
    static bool LookAxes(const engine::Vector3& f, engine::Vector3& x, engine::Vector3& y,
                         engine::Vector3& z) {
        const float length = glm::length(f);
        if (!(length > 0.0f)) {
            x = engine::Vector3(1, 0, 0);
            y = engine::Vector3(0, 1, 0);
            z = engine::Vector3(0, 0, 1);
            return false;
        }
        z = f / length;
        // cross(up, z) with up = (0, 1, 0).
        x = engine::Vector3(z.z, 0, -z.x);
        const float xLength = glm::length(x);
        x = xLength > 1e-6f ? x / xLength : engine::Vector3(1, 0, 0);
        y = glm::cross(z, x);
        return true;
    }
    // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(const engine::Vector3& a, const engine::Vector3& b);
    // Angle from a to b, negative when cross(a, b) points down (a turn to the right).
    static float SignedAngle(const engine::Vector3& a, const engine::Vector3& b);
    // SignedAngle from an Angle(a, b) already taken, so callers needing both take one arc cosine.
    static float SignedAngle(const engine::Vector3& a, const engine::Vector3& b, float angle) {
        return glm::cross(a, b).y < 0.0f ? -angle : angle;
    }
    // Spherical interpolation of two directions (t clamped), lengths interpolated linearly. Opposite
    // directions turn about world up where they can.
    static engine::Vector3 Slerp(const engine::Vector3& a, const engine::Vector3& b, float t);
    static bool Approximately(float a, float b);
};

}  // namespace TileMesh
