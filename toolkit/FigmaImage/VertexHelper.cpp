/*
 * Collects a canvas element's vertices and triangles, then splits them into one array per
 * attribute for the mesh. A rebuild calls Clear, adds vertices and triangles, and finishes with
 * FillMesh.
 */
#include "toolkit/FigmaImage/VertexHelper.h"

#include <cmath>

#include "platform/Math/Mathf.h"

namespace Toolkit::Vectrix {

void VertexHelper::Clear() {
    _vertices.clear();
    _indices.clear();
}

// The arguments are vertex positions in AddVert order and are not checked here.
void VertexHelper::AddTriangle(int32_t a, int32_t b, int32_t c) {
    _indices.insert(_indices.end(), {a, b, c});
}

// Clamping first keeps 1.5 at 255 instead of overflowing the byte; 0.5 becomes 127.5 and rounds to
// 128.
std::array<uint8_t, 4> VertexHelper::ToColor32(const engine::Color& color) {
    std::array<uint8_t, 4> bytes{};
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(std::lround(engine::Mathf::Clamp01(color[i]) * 255.0f));
    return bytes;
}

void VertexHelper::FillMesh(engine::Mesh& mesh) const {
    const std::size_t count = _vertices.size();
    std::vector<engine::Vector3> positions(count), normals(count);
    std::vector<engine::Vector4> tangents(count);
    std::vector<engine::Color> colors(count);
    std::vector<engine::Vector2> uv0(count), uv1(count), uv2(count);
    for (std::size_t i = 0; i < count; ++i) {
        const UIVertex& vertex = _vertices[i];
        positions[i] = vertex.position;
        normals[i] = vertex.normal;
        tangents[i] = vertex.tangent;
        for (int c = 0; c < 4; ++c)
            colors[i][c] = static_cast<float>(vertex.color[c]) / 255.0f;
        uv0[i] = {vertex.uv0.x, vertex.uv0.y};
        uv1[i] = {vertex.uv1.x, vertex.uv1.y};
        uv2[i] = {vertex.uv1.z, vertex.uv1.w};
    }
    // Old contents go first, and vertices are set before the triangles that index them.
    mesh.Clear();
    mesh.SetVertices(positions);
    mesh.SetColors(colors);
    mesh.SetUVs(0, uv0);
    mesh.SetUVs(1, uv1);
    mesh.SetUVs(2, uv2);
    mesh.SetNormals(normals);
    mesh.SetTangents(tangents);
    mesh.SetTriangles(_indices, 0);
}

}  // namespace Toolkit::Vectrix
