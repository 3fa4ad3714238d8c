#include "tile_mesh/CurvyTile/MeshInfo.h"

#include "platform/Rendering/Mesh.h"
#include "tile_mesh/CurvyTile/CrossSection.h"

namespace TileMesh {

void MeshInfo::EnsureCapacity(int32_t newVertexCount, int32_t newTriangleCount) {
    if (newVertexCount > 0) {
        vertices.reserve(static_cast<std::size_t>(newVertexCount));
        uvs.reserve(static_cast<std::size_t>(newVertexCount));
    }
    if (newTriangleCount > 0) triangles.reserve(static_cast<std::size_t>(newTriangleCount));
}

void MeshInfo::Clear() {
    vertexCount = 0;
    uvCount = 0;
    triangleCount = 0;
    vertices.clear();
    uvs.clear();
    triangles.clear();
}

void MeshInfo::AppendSlices(const SliceList& slices, CrossSection& g) {
    Clear();
    const int32_t count = static_cast<int32_t>(slices.size());
    const int32_t n = g.nPoints();
    const int32_t faces = dualFace ? 2 : 1;
    EnsureCapacity(count * n * 2 * faces, (6 * count - 6) * n * faces);
    const Slice* previous = nullptr;
    for (const auto& slice : slices) {
        if (previous) slice->pos = previous->pos + slice->GetDistance(*previous);
        AppendSlice(*slice, g);
        previous = slice.get();
    }
}

void MeshInfo::AddTriangle(int32_t a, int32_t b, int32_t c) {
    triangles.push_back(a);
    triangles.push_back(b);
    triangles.push_back(c);
}

void MeshInfo::AppendSlice(Slice& e, CrossSection& g) {
    const int32_t n = g.nPoints();
    const int32_t copies = dualFace ? 4 : 2;
    const int32_t base = vertexCount;
    g.GenerateVertices(e);
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t k = 0; k < copies; ++k) {
            vertices.push_back(e.vertices[static_cast<std::size_t>(i)]);
            uvs.push_back(e.uvs[static_cast<std::size_t>(i)]);
            ++vertexCount;
            ++uvCount;
            if (base == 0) continue;
            const int32_t c = base + i * copies + k;
            const int32_t d = c - n * copies;
            // Copy 1 of a point and copy 0 of the next bound one quad, so every profile edge is hard;
            // the arithmetic wraps the last point onto the first, closing the profile.
            switch (k) {
                case 0:
                    AddTriangle(c - (copies - 1), c, d);
                    break;
                case 1:
                    AddTriangle(d, c, d + copies - 1);
                    break;
                case 2:
                    AddTriangle(c, c - 3, d);
                    break;
                default:
                    AddTriangle(c, d, d + 3);
                    break;
            }
            triangleCount += 3;
        }
    }
}

void MeshInfo::ApplyToMesh(engine::Mesh& mesh) const {
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetUVs(0, uvs);
    mesh.SetTriangles(triangles, 0);
    mesh.RecalculateNormalsAndTangents();
}

}  // namespace TileMesh
