#pragma once

#include <memory>

#include "tile_mesh/CurvyTile/Slice.h"

namespace TileMesh {

class CrossSection;

// Slices made between two neighbours, for fill ends and cap boundaries that fall between slices.
class SliceInterpolationExtensions {
public:
    // A new slice a = clamp01(t) of the way from slice1 to slice2 at distance targetPos, with its
    // vertices generated; nearly parallel neighbours keep slice1's direction exactly.
    static std::shared_ptr<Slice> InterpolateToSlice(const Slice& slice1, const Slice& slice2, float t,
                                                     float targetPos, CrossSection& crossSection);
    // The same written into an existing record, reusing its vertex storage.
    static void InterpolateToSlice(const Slice& slice1, const Slice& slice2, float t, float targetPos,
                                   CrossSection& crossSection, Slice& into);
};

}  // namespace TileMesh
