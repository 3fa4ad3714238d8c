#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Rendering/Mesh.h"
#include "toolkit/FigmaImage/UIVertex.h"

namespace Toolkit::Vectrix {

// The vertices and triangles a canvas element builds before they go into its mesh.
class VertexHelper {
public:
    void Clear();
    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddTriangle(int32_t a, int32_t b, int32_t c);

    int32_t currentVertCount() const { return static_cast<int32_t>(_vertices.size()); }
    int32_t currentIndexCount() const { return static_cast<int32_t>(_indices.size()); }
    const std::vector<UIVertex>& vertices() const { return _vertices; }
    const std::vector<int32_t>& indices() const { return _indices; }

    // The engine mesh keeps two floats per texture channel: uv0 goes to channel 0, uv1 to channels 1 (x, y)
    // and 2 (z, w).
    void FillMesh(engine::Mesh& mesh) const;

    // 8 bits per channel, rounded, as the vertex stream carries colours.
    static std::array<uint8_t, 4> ToColor32(const engine::Color& color);

private:
    std::vector<UIVertex> _vertices;
    std::vector<int32_t> _indices;
};

}  // namespace Toolkit::Vectrix
