#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Math/Vector.h"
#include "platform/Rendering/Gradient.h"
#include "platform/Rendering/Renderer.h"

namespace engine {

// Draws a polyline through its positions, coloured along its length by a gradient and as wide as its
// widths. Kept as state.
class LineRenderer final : public Renderer {
public:
    // Widths at the first and last position, blended in between, scaled by widthMultiplier.
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    // Positions in world space, else in the object's local space.
    bool useWorldSpace = true;

    // A copy of the gradient; set it back with setColorGradient for a change to show.
    const Gradient& colorGradient() const { return _colorGradient; }
    void setColorGradient(const Gradient& gradient) { _colorGradient = gradient; }
    // The gradient's ends.
    Color startColor() const { return _colorGradient.Evaluate(0); }
    Color endColor() const { return _colorGradient.Evaluate(1); }

    int32_t positionCount() const { return static_cast<int32_t>(_positions.size()); }
    // New positions start at the origin; a negative count is taken as 0.
    void setPositionCount(int32_t count);
    // An index outside [0, positionCount) is logged as an error and ignored (reads give the origin).
    void SetPosition(int32_t index, const Vector3& position);
    Vector3 GetPosition(int32_t index) const;
    // Replaces every position; the count follows.
    void SetPositions(std::span<const Vector3> positions);
    std::span<const Vector3> positions() const { return _positions; }

    // The width at a point along the line, from 0 at the first position to 1 at the last.
    float WidthAt(float t) const;

private:
    bool CheckIndex(int32_t index) const;

    Gradient _colorGradient;
    std::vector<Vector3> _positions;
};

}  // namespace engine
