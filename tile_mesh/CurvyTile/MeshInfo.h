#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math/Vector.h"
#include "tile_mesh/CurvyTile/CrossSection.h"
#include "tile_mesh/CurvyTile/Slice.h"

namespace engine {
class Mesh;
}

namespace TileMesh {

// The ribbon mesh being built: each profile point gets hard-edged vertex copies per slice, and
// consecutive slices are stitched into a tube open at both ends.
class MeshInfo {
public:
    // Also build back faces.
    bool dualFace = false;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    std::vector<int32_t> triangles;
    int32_t vertexCount = 0;
    int32_t uvCount = 0;
    int32_t triangleCount = 0;

    // Never lowers a capacity.
    void EnsureCapacity(int32_t newVertexCount, int32_t newTriangleCount);
    // Counts to 0 and lists emptied; capacity kept.
    void Clear();
    // Rebuilds from the slices in order. Each slice's pos becomes the first slice's pos plus the
    // distance walked along the slice centres, so slices keep their distances along the whole ribbon.
    void AppendSlices(const SliceList& slices, CrossSection& g);
    void AppendSlice(Slice& e, CrossSection& g);
    // Replaces the mesh's vertices, UV channel 0 and sub-mesh 0, then recalculates normals and tangents.
    void ApplyToMesh(engine::Mesh& mesh) const;

private:
    void AppendSlice(Slice& e, CrossSection& g, const engine::Vector3& axisX, const engine::Vector3& axisY);

    // The look-frame x and y axes of each slice of the last AppendSlices, kept for their storage.
    std::vector<engine::Vector3> _axes;
    // The profile's per-point terms for the slices being appended, kept for their storage.
    std::vector<CrossSection::PointTerm> _terms;
};

}  // namespace TileMesh
