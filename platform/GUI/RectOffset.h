#pragma once

#include <cstdint>

namespace engine {

// Edge sizes in pixels, for a style's padding and margin.
struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    constexpr RectOffset() = default;
    constexpr RectOffset(int32_t left, int32_t right, int32_t top, int32_t bottom)
        : left(left), right(right), top(top), bottom(bottom) {}

    constexpr int32_t horizontal() const { return left + right; }
    constexpr int32_t vertical() const { return top + bottom; }

    bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
