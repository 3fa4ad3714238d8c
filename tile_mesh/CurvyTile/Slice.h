#pragma once

#include <memory>
#include <vector>

#include "platform/Math/Vector.h"

namespace TileMesh {

// One placement of the profile along a ribbon.
class Slice {
public:
    engine::Vector3 center{0, 0, 0};
    // Facing direction; need not be unit length.
    engine::Vector3 forward{0, 0, 0};
    // Stretch of profile x.
    float length = 0.0f;
    float scaleLeft = 1.0f;
    float scaleRight = 1.0f;
    // Distance along the ribbon.
    float pos = 0.0f;
    // Texture V of the whole-ribbon mapping, and the V written into the mesh.
    float uvV = 0.0f;
    float uvV2 = 0.0f;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;

    // Places the slice anew and empties its vertices (keeping their storage); pos and V stay.
    Slice& Reset(const engine::Vector3& c, const engine::Vector3& f, float l, float sL, float sR);
    float GetDistance(const Slice& slice) const { return glm::distance(center, slice.center); }
};

// Slices are shared records: a generator's list, its pool and a tile's visible list refer to the same ones.
using SliceList = std::vector<std::shared_ptr<Slice>>;

}  // namespace TileMesh
