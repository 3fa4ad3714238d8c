#pragma once

#include <cstdint>
#include <string>

namespace TileMesh {

// Work a curved tile still has to do on its next refresh.
enum class CurvyTileDirtyFlags : int32_t {
    None = 0,
    Positions = 1,
    CrossSection = 2,
    CapConfig = 4,
    FillRange = 8,
    SliceParams = 16,
    Colliders = 32,
    All = 63,
};

constexpr CurvyTileDirtyFlags operator|(CurvyTileDirtyFlags a, CurvyTileDirtyFlags b) {
    return static_cast<CurvyTileDirtyFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr CurvyTileDirtyFlags operator&(CurvyTileDirtyFlags a, CurvyTileDirtyFlags b) {
    return static_cast<CurvyTileDirtyFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr CurvyTileDirtyFlags& operator|=(CurvyTileDirtyFlags& a, CurvyTileDirtyFlags b) {
    return a = a | b;
}
// True when any of the flags in b is set in a.
constexpr bool HasAny(CurvyTileDirtyFlags a, CurvyTileDirtyFlags b) {
    return (a & b) != CurvyTileDirtyFlags::None;
}

// "None", "All", or the set flags' names joined by ", " (as log lines print them).
std::string ToString(CurvyTileDirtyFlags flags);

}  // namespace TileMesh
