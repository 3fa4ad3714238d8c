/*
 * Lays a four-by-four vertex grid over a quad and writes its nine cells into the mesh filter's
 * mesh. Rebuild runs on Awake and on request, taking positions from Cuts and texture coordinates
 * straight from uvBorder. The mesh is overwritten in place, so every holder of that shared mesh
 * sees the new shape.
 */
#include "platform/Rendering/NineSliceMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/Core/GameObject.h"
#include "platform/Rendering/Mesh.h"
#include "platform/Rendering/MeshFilter.h"

namespace engine {

void NineSliceMesh::Awake() {
    Rebuild();
}

std::shared_ptr<Mesh> NineSliceMesh::mesh() const {
    const auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

std::array<float, 4> NineSliceMesh::Cuts(float length, float pivot, float low, float high) {
    const float extent = std::abs(length);
    low = std::max(low, 0.0f);
    high = std::max(high, 0.0f);
    // Borders of 0.5 and 0.5 on a length of 0.6 scale to 0.3 each; with pivot 0.5 the cuts are
    // -0.3, 0, 0, 0.3, and the middle collapses instead of folding over.
    if (low + high > extent && low + high > 0) {
        const float scale = extent / (low + high);
        low *= scale;
        high *= scale;
    }
    const float start = -pivot * extent;
    return {start, start + low, start + extent - high, start + extent};
}

void NineSliceMesh::Rebuild() {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) return;
    if (!filter->sharedMesh())
        filter->setSharedMesh(std::make_shared<Mesh>(gameObject()->name() + " (sliced)"));
    Mesh& target = *filter->sharedMesh();

    const std::array<float, 4> xs = Cuts(_size.x, pivot.x, border.x, border.y);
    const std::array<float, 4> ys = Cuts(_size.y, pivot.y, border.z, border.w);
    const std::array<float, 4> us{0, uvBorder.x, 1 - uvBorder.y, 1};
    const std::array<float, 4> vs{0, uvBorder.z, 1 - uvBorder.w, 1};

    std::array<Vector3, 16> vertices;
    std::array<Vector2, 16> uvs;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            vertices[row * 4 + column] = {xs[column], ys[row], 0};
            uvs[row * 4 + column] = {us[column], vs[row]};
        }
    }
    // Two triangles per cell, wound to face the camera looking along +z.
    std::array<int32_t, 54> triangles;
    std::size_t at = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The middle cell starts at vertex 5 and emits 5, 9, 10 and 5, 10, 6.
            const int32_t corner = row * 4 + column;
            for (const int32_t index : {corner, corner + 4, corner + 5, corner, corner + 5, corner + 1})
                triangles[at++] = index;
        }
    }
    // Vertices must go in before UVs and triangles, since both are checked against the vertex
    // count.
    target.Clear();
    target.SetVertices(vertices);
    target.SetUVs(0, uvs);
    target.SetTriangles(triangles, 0);
    target.RecalculateNormals();
    ++_rebuildCount;
}

}  // namespace engine
