/*
 * Edge setters and hit tests for rectangles whose size may be negative. Point tests handle an
 * inverted span directly, while overlap tests first normalize copies of both rectangles.
 */
#include "platform/Math/Rect.h"

namespace engine {
namespace {

// The same rectangle with a non-negative width and height.
Rect Normalized(Rect rect) {
    // Moves the origin to the opposite edge: x = 5, width = -3 becomes x = 2, width = 3.
    if (rect.width < 0.0f) {
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0.0f) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}

bool InsideSpan(float value, float min, float size) {
    // The origin edge stays the inclusive one: min 5 with size -3 accepts values above 2 up to 5.
    if (size < 0.0f) return value <= min && value > min + size;
    return value >= min && value < min + size;
}

}  // namespace

void Rect::setXMin(float value) {
    // Read before x changes, because xMax is derived from x. A value beyond that edge leaves a
    // negative width.
    const float oldXMax = xMax();
    x = value;
    width = oldXMax - x;
}

void Rect::setYMin(float value) {
    const float oldYMax = yMax();
    y = value;
    height = oldYMax - y;
}

bool Rect::Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(Vector2 point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    return InsideSpan(point.x, x, width) && InsideSpan(point.y, y, height);
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return Normalized(*this).Overlaps(Normalized(other));
}

}  // namespace engine
