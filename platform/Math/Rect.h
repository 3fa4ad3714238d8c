#pragma once

#include "platform/Math/Vector.h"

namespace engine {

// An axis-aligned rectangle: position (x, y) of its minimum corner and its size. Used for screen safe areas
// and UI layout; y grows upwards as in screen space.
class Rect {
public:
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Moving one edge keeps the opposite edge where it is.
    void setXMin(float value);
    void setYMin(float value);
    void setXMax(float value) { width = value - x; }
    void setYMax(float value) { height = value - y; }

    Vector2 position() const { return {x, y}; }
    void setPosition(Vector2 value) {
        x = value.x;
        y = value.y;
    }
    Vector2 size() const { return {width, height}; }
    void setSize(Vector2 value) {
        width = value.x;
        height = value.y;
    }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    void setCenter(Vector2 value) {
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }

    // Minimum edges inclusive, maximum edges exclusive. With allowInverse a negative width or height counts
    // as the rectangle spanning the other way.
    bool Contains(Vector2 point) const;
    bool Contains(Vector2 point, bool allowInverse) const;
    // True when the interiors intersect; touching edges do not overlap.
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
