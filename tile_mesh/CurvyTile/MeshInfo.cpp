#include "tile_mesh/CurvyTile/MeshInfo.h"

#include <algorithm>

#include "platform/Rendering/Mesh.h"
#include "tile_mesh/CurvyTile/CrossSection.h"
#include "tile_mesh/CurvyTile/CurvyMath.h"

namespace TileMesh {
namespace {

// Each point of the slice, repeated once per hard-edged copy. The copy count is a template argument so
// that the inner loops unroll completely.
template <int32_t Copies>
void CopyPoints(const Slice& e, int32_t n, engine::Vector3* vertexOut, engine::Vector2* uvOut) {
    const engine::Vector3* points = e.vertices.data();
    const engine::Vector2* pointUVs = e.uvs.data();
    for (int32_t i = 0; i < n; ++i) {
        const engine::Vector3 point = points[i];
        const engine::Vector2 uv = pointUVs[i];
        for (int32_t k = 0; k < Copies; ++k) {
            vertexOut[i * Copies + k] = point;
            uvOut[i * Copies + k] = uv;
        }
    }
}

// The triangles joining the slice whose first vertex is base to the slice before it.
template <int32_t Copies>
void StitchPoints(int32_t base, int32_t n, int32_t* out) {
    const auto add = [&out](int32_t a, int32_t b, int32_t c) {
        out[0] = a;
        out[1] = b;
        out[2] = c;
        out += 3;
    };
    for (int32_t i = 0; i < n; ++i) {
        const int32_t c = base + i * Copies;
        const int32_t d = c - n * Copies;
        // Copy 1 of a point and copy 0 of the next bound one quad, so every profile edge is hard;
        // the arithmetic wraps the last point onto the first, closing the profile.
        add(c - (Copies - 1), c, d);
        add(d + 1, c + 1, d + Copies);
        if constexpr (Copies == 4) {
            // Copies 2 and 3 carry the back faces.
            add(c + 2, c - 1, d + 2);
            add(c + 3, d + 3, d + 6);
        }
    }
}

}  // namespace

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
    const int32_t count = static_cast<int32_t>(slices.size());
    const int32_t n = g.nPoints();
    const int32_t faces = dualFace ? 2 : 1;
    const int32_t newVertexCount = count * n * 2 * faces;
    const int32_t newTriangleCount = std::max(0, (6 * count - 6) * n * faces);
    // Like Clear, but the lists are sized for the whole ribbon at once and then overwritten, so a
    // rebuild of the same size neither grows nor zero-fills them.
    vertexCount = 0;
    uvCount = 0;
    triangleCount = 0;
    EnsureCapacity(newVertexCount, newTriangleCount);
    vertices.resize(static_cast<std::size_t>(newVertexCount));
    uvs.resize(static_cast<std::size_t>(newVertexCount));
    triangles.resize(static_cast<std::size_t>(newTriangleCount));
    // Distances and frames first, in a loop of independent square roots and divisions that overlap;
    // the vertices of each slice then follow without waiting on them.
    _axes.resize(2 * slices.size());
    const Slice* previous = nullptr;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        Slice& slice = *slices[i];
        if (previous) slice.pos = previous->pos + slice.GetDistance(*previous);
        engine::Vector3 axisZ;
        CurvyMath::LookAxes(slice.forward, _axes[2 * i], _axes[2 * i + 1], axisZ);
        previous = &slice;
    }
    g.UpdateUV();
    g.MakePointTerms(_terms);
    for (std::size_t i = 0; i < slices.size(); ++i)
        AppendSlice(*slices[i], g, _axes[2 * i], _axes[2 * i + 1]);
}

void MeshInfo::AppendSlice(Slice& e, CrossSection& g) {
    g.UpdateUV();
    engine::Vector3 axisX, axisY, axisZ;
    CurvyMath::LookAxes(e.forward, axisX, axisY, axisZ);
    g.MakePointTerms(_terms);
    AppendSlice(e, g, axisX, axisY);
}

void MeshInfo::AppendSlice(Slice& e, CrossSection& g, const engine::Vector3& axisX,
                           const engine::Vector3& axisY) {
    const int32_t n = g.nPoints();
    const int32_t copies = dualFace ? 4 : 2;
    const int32_t base = vertexCount;
    const int32_t added = n * copies;
    g.PlaceVertices(e, axisX, axisY, _terms);
    // Written through pointers into lists that AppendSlices has already sized (a lone call grows
    // them here): the per-element growth checks of push_back cost more than the copying itself.
    if (vertices.size() < static_cast<std::size_t>(base + added)) {
        vertices.resize(static_cast<std::size_t>(base + added));
        uvs.resize(static_cast<std::size_t>(base + added));
    }
    if (dualFace) {
        CopyPoints<4>(e, n, vertices.data() + base, uvs.data() + base);
    } else {
        CopyPoints<2>(e, n, vertices.data() + base, uvs.data() + base);
    }
    vertexCount += added;
    uvCount += added;
    if (base == 0) return;
    const std::size_t first = static_cast<std::size_t>(triangleCount);
    if (triangles.size() < first + static_cast<std::size_t>(added) * 3)
        triangles.resize(first + static_cast<std::size_t>(added) * 3);
    if (dualFace) {
        StitchPoints<4>(base, n, triangles.data() + first);
    } else {
        StitchPoints<2>(base, n, triangles.data() + first);
    }
    triangleCount += added * 3;
}

void MeshInfo::ApplyToMesh(engine::Mesh& mesh) const {
    // A ribbon regenerated at the same size keeps its topology, so the mesh keeps its triangles and
    // their storage instead of being cleared and given the same list again.
    const auto& current = mesh.GetTriangles(0);
    const bool sameTopology = mesh.subMeshCount() == 1 && mesh.vertexCount() == vertexCount &&
                              std::equal(current.begin(), current.end(), triangles.begin(), triangles.end());
    if (sameTopology) {
        // What clearing would have dropped and nothing here sets again.
        mesh.SetColors({});
        for (int channel = 1; channel < engine::Mesh::UVChannelCount; ++channel)
            mesh.SetUVs(channel, {});
        mesh.SetVertices(vertices);
        mesh.SetUVs(0, uvs);
    } else {
        mesh.Clear();
        mesh.SetVertices(vertices);
        mesh.SetUVs(0, uvs);
        mesh.SetTriangles(triangles, 0, false);
    }
    mesh.RecalculateNormalsAndTangents();
}

}  // namespace TileMesh
