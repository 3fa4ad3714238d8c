#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Core/Object.h"
#include "platform/Math/Vector.h"
#include "platform/Physics/Bounds.h"

namespace engine {

// Triangle geometry: vertex positions with optional UV channels, normals, tangents and colours, and one
// index list per sub-mesh. Setting an array copies into storage the mesh keeps, and Clear keeps that
// storage too, so rebuilding a mesh of the same size does not allocate.
class Mesh final : public Object {
public:
    static constexpr int UVChannelCount = 4;
    // Four floats in one vector register; the per-face sums use it for their arithmetic.
    using Float4 = float __attribute__((vector_size(16)));
    // Two of them, aligned as one so that a pair packs tightly after a Float4 (a typedef, because the
    // alias form ignores a lowered alignment).
    typedef float Float8 __attribute__((vector_size(32), aligned(16)));

    explicit Mesh(std::string name = "");

    // Empties every array and leaves one empty sub-mesh.
    void Clear();

    const std::vector<Vector3>& vertices() const { return _vertices; }
    int32_t vertexCount() const { return static_cast<int32_t>(_vertices.size()); }
    // Rejected, with a logged error, when the triangles refer to vertices beyond the new count.
    bool SetVertices(std::span<const Vector3> vertices);

    // Channel 0 is the main texture's UV. An empty list removes the channel; otherwise the count must
    // match the vertex count.
    const std::vector<Vector2>& uv() const { return _uvs[0]; }
    const std::vector<Vector2>& GetUVs(int channel) const;
    bool SetUVs(int channel, std::span<const Vector2> uvs);

    const std::vector<Vector3>& normals() const { return _normals; }
    bool SetNormals(std::span<const Vector3> normals);
    // xyz is the tangent, w the handedness (+1 or -1) of the bitangent.
    const std::vector<Vector4>& tangents() const { return _tangents; }
    bool SetTangents(std::span<const Vector4> tangents);
    const std::vector<Color>& colors() const { return _colors; }
    bool SetColors(std::span<const Color> colors);

    int32_t subMeshCount() const { return static_cast<int32_t>(_subMeshes.size()); }
    // At least 1; new sub-meshes start empty, removed ones lose their triangles.
    void setSubMeshCount(int32_t count);
    // Three indices per triangle, each below the vertex count; otherwise rejected with a logged error.
    bool SetTriangles(std::span<const int32_t> triangles, int32_t subMesh, bool calculateBounds = true);
    const std::vector<int32_t>& GetTriangles(int32_t subMesh) const;
    // Indices of every sub-mesh.
    int32_t triangleIndexCount() const;

    // Each vertex's normal is the area-weighted average of the faces that use it; vertices on no face get
    // a zero normal. Vertices are not merged, so duplicated vertices keep hard edges.
    void RecalculateNormals();
    // From the UV channel 0 and the normals; vertices without usable UVs get a tangent perpendicular
    // to their normal.
    void RecalculateTangents();
    // Both of the above in one pass over the triangles, with the same results.
    void RecalculateNormalsAndTangents();
    void RecalculateBounds();
    const Bounds& bounds() const { return _bounds; }

private:
    struct FaceSums {
        Float4 normal{};
        Float8 tangentAndBitangent{};
    };
    static Float4 Tangent(const FaceSums& sums);
    static Float4 Bitangent(const FaceSums& sums);

    bool CheckCount(std::size_t count, const char* what) const;
    void UpdateHighestIndex();
    void Recalculate(bool normals, bool tangents);
    void RecalculateWide(bool normals, bool tangents);
    // Inlined into both Recalculate variants, so each is compiled for its own instruction set.
    void RecalculateBody(bool normals, bool tangents);
    template <bool WithTangents>
    void AccumulateFaces(bool normals);

    std::vector<Vector3> _vertices;
    std::array<std::vector<Vector2>, UVChannelCount> _uvs;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Color> _colors;
    std::vector<std::vector<int32_t>> _subMeshes;
    // The highest index any sub-mesh uses (-1 for none), so a vertex change checks it in constant time.
    int32_t _highestIndex = -1;
    // Scratch of the recalculations, kept for its storage.
    std::vector<FaceSums> _sums;
    Bounds _bounds;
};

}  // namespace engine
