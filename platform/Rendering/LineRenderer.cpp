/*
 * Holds a line's points and works out its width; access to a single point goes through CheckIndex,
 * while whole-list calls replace or resize the vector.
 */
#include "platform/Rendering/LineRenderer.h"

#include <algorithm>

#include "platform/Log/Debug.h"

namespace engine {

void LineRenderer::setPositionCount(int32_t count) {
    // Points below the new count keep their values; shrinking drops those at the end.
    _positions.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3(0));
}

void LineRenderer::SetPosition(int32_t index, const Vector3& position) {
    if (!CheckIndex(index)) return;
    _positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
    if (!CheckIndex(index)) return Vector3(0);
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    _positions.assign(positions.begin(), positions.end());
}

float LineRenderer::WidthAt(float t) const {
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // Widths 1 and 3 with a multiplier of 2 give 1.5 * 2 = 3 at t 0.25.
    return (startWidth + (endWidth - startWidth) * clamped) * widthMultiplier;
}

bool LineRenderer::CheckIndex(int32_t index) const {
    if (index >= 0 && index < positionCount()) return true;
    Debug::LogErrorFormat("[LineRenderer] position index {} is out of range (0..{})", index,
                          positionCount() - 1);
    return false;
}

}  // namespace engine
