/*
 * Re-places an existing slice record and returns it, so a record can be reused without
 * reallocating.
 */
#include "tile_mesh/CurvyTile/Slice.h"

namespace TileMesh {

Slice& Slice::Reset(const engine::Vector3& c, const engine::Vector3& f, float l, float sL, float sR) {
    center = c;
    forward = f;
    length = l;
    scaleLeft = sL;
    scaleRight = sR;
    vertices.clear();
    uvs.clear();
    return *this;
}

}  // namespace TileMesh
