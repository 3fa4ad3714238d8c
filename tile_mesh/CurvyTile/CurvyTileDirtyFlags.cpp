/*
 * Turns a set of refresh marks into one line of readable text, testing the named bits in the order
 * of the table.
 */
#include "tile_mesh/CurvyTile/CurvyTileDirtyFlags.h"

#include <utility>

namespace TileMesh {

std::string ToString(CurvyTileDirtyFlags flags) {
    if (flags == CurvyTileDirtyFlags::None) return "None";
    // Masking first means bits beyond the named ones do not prevent "All".
    if ((flags & CurvyTileDirtyFlags::All) == CurvyTileDirtyFlags::All) return "All";
    static constexpr std::pair<CurvyTileDirtyFlags, const char*> names[] = {
        {CurvyTileDirtyFlags::Positions, "Positions"},
        {CurvyTileDirtyFlags::CrossSection, "CrossSection"},
        {CurvyTileDirtyFlags::CapConfig, "CapConfig"},
        {CurvyTileDirtyFlags::FillRange, "FillRange"},
        {CurvyTileDirtyFlags::SliceParams, "SliceParams"},
        {CurvyTileDirtyFlags::Colliders, "Colliders"},
    };
    std::string text;
    // The value 5 holds bits 1 and 4, so the text becomes "Positions, CapConfig".
    for (const auto& [flag, name] : names) {
        if (!HasAny(flags, flag)) continue;
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

}  // namespace TileMesh
