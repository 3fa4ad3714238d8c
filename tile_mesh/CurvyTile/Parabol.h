#pragma once

namespace TileMesh {

// A jump curve y(t) = y0 + v0 t + g t^2 / 2 from one height at t = 0 to another at t = 1.
class Parabol {
public:
    float g = 0.0f;
    float v0 = 0.0f;
    float y0 = 0.0f;

    // Starts at hA, ends at hB, peaks at max(hA, hB) + hJump. A negative jump that would dip below the
    // higher end is treated as a jump of the difference alone (the peak at the higher end).
    static Parabol Calculate(float hA, float hB, float hJump);
    float GetY(float t) const { return y0 + v0 * t + g * t * t / 2; }
    float GetVY(float t) const { return v0 + g * t; }
};

}  // namespace TileMesh
