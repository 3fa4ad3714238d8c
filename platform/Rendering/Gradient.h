#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/Math/Vector.h"

namespace engine {

struct GradientColorKey {
    Color color{1, 1, 1, 1};  // alpha is not read: alpha keys carry it
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// A colour that varies over [0, 1], from colour keys and alpha keys blended linearly between neighbours
// and held beyond the first and last key. Kept in fixed storage, so setting keys every frame allocates
// nothing. Starts white and opaque at both ends.
class Gradient {
public:
    static constexpr std::size_t MaxKeys = 8;

    Gradient();

    // Replaces both key lists, each sorted by time (keys of equal time keep their order; times are taken
    // into [0, 1], NaN as 0). More than MaxKeys of either kind is refused with a logged error, leaving
    // the keys as they were. An empty list reads as white, or as opaque.
    bool SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys);

    std::span<const GradientColorKey> colorKeys() const { return {_colorKeys.data(), _colorCount}; }
    std::span<const GradientAlphaKey> alphaKeys() const { return {_alphaKeys.data(), _alphaCount}; }

    // The colour at time (taken into [0, 1]); where two keys share a time, the later one holds from it.
    Color Evaluate(float time) const;

private:
    std::array<GradientColorKey, MaxKeys> _colorKeys{};
    std::size_t _colorCount = 0;
    std::array<GradientAlphaKey, MaxKeys> _alphaKeys{};
    std::size_t _alphaCount = 0;
};

}  // namespace engine
