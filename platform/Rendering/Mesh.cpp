#include "platform/Rendering/Mesh.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "platform/Log/Debug.h"

namespace engine {
namespace {

using Float4 = Mesh::Float4;

template <typename T>
void CopyInto(std::vector<T>& target, std::span<const T> source) {
    target.assign(source.begin(), source.end());
}

Float4 ToFloat4(const Vector3& v) {
    return Float4{v.x, v.y, v.z, 0.0f};
}

Vector3 ToVector3(const Float4& v) {
    return Vector3(v[0], v[1], v[2]);
}

float Dot3(const Float4& product) {
    return product[0] + product[1] + product[2];
}

Float4 Cross(const Float4& a, const Float4& b) {
    const Float4 aYZX = __builtin_shufflevector(a, a, 1, 2, 0, 3);
    const Float4 bYZX = __builtin_shufflevector(b, b, 1, 2, 0, 3);
    const Float4 aZXY = __builtin_shufflevector(a, a, 2, 0, 1, 3);
    const Float4 bZXY = __builtin_shufflevector(b, b, 2, 0, 1, 3);
    return aYZX * bZXY - aZXY * bYZX;
}

Vector3 AnyPerpendicular(const Vector3& normal) {
    const Vector3 axis = std::fabs(normal.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    const Vector3 perpendicular = axis - normal * glm::dot(normal, axis);
    const float length = glm::length(perpendicular);
    return length > 0.0f ? perpendicular / length : Vector3(1, 0, 0);
}

}  // namespace

Mesh::Mesh(std::string name) : Object(std::move(name)), _subMeshes(1) {}

void Mesh::Clear() {
    _vertices.clear();
    for (auto& channel : _uvs)
        channel.clear();
    _normals.clear();
    _tangents.clear();
    _colors.clear();
    _subMeshes.resize(1);
    _subMeshes.front().clear();
    _highestIndex = -1;
    _bounds = Bounds();
}

bool Mesh::SetVertices(std::span<const Vector3> vertices) {
    if (_highestIndex >= static_cast<int32_t>(vertices.size())) {
        Debug::LogErrorFormat("Mesh.SetVertices: {} vertices are fewer than the triangles of \"{}\" use",
                              vertices.size(), name());
        return false;
    }
    CopyInto(_vertices, vertices);
    RecalculateBounds();
    return true;
}

void Mesh::UpdateHighestIndex() {
    _highestIndex = -1;
    for (const auto& subMesh : _subMeshes) {
        for (const int32_t index : subMesh)
            _highestIndex = std::max(_highestIndex, index);
    }
}

bool Mesh::CheckCount(std::size_t count, const char* what) const {
    if (count == 0 || count == _vertices.size()) return true;
    Debug::LogErrorFormat("Mesh.Set{}: {} values for {} vertices of \"{}\"", what, count, _vertices.size(),
                          name());
    return false;
}

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    static const std::vector<Vector2> none;
    return channel >= 0 && channel < UVChannelCount ? _uvs[channel] : none;
}

bool Mesh::SetUVs(int channel, std::span<const Vector2> uvs) {
    if (channel < 0 || channel >= UVChannelCount) {
        Debug::LogErrorFormat("Mesh.SetUVs: channel {} is not in 0..{}", channel, UVChannelCount - 1);
        return false;
    }
    if (!CheckCount(uvs.size(), "UVs")) return false;
    CopyInto(_uvs[channel], uvs);
    return true;
}

bool Mesh::SetNormals(std::span<const Vector3> normals) {
    if (!CheckCount(normals.size(), "Normals")) return false;
    CopyInto(_normals, normals);
    return true;
}

bool Mesh::SetTangents(std::span<const Vector4> tangents) {
    if (!CheckCount(tangents.size(), "Tangents")) return false;
    CopyInto(_tangents, tangents);
    return true;
}

bool Mesh::SetColors(std::span<const Color> colors) {
    if (!CheckCount(colors.size(), "Colors")) return false;
    CopyInto(_colors, colors);
    return true;
}

void Mesh::setSubMeshCount(int32_t count) {
    _subMeshes.resize(static_cast<std::size_t>(std::max(1, count)));
    UpdateHighestIndex();
}

bool Mesh::SetTriangles(std::span<const int32_t> triangles, int32_t subMesh, bool calculateBounds) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogErrorFormat("Mesh.SetTriangles: sub-mesh {} of \"{}\" does not exist ({} sub-meshes)",
                              subMesh, name(), subMeshCount());
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Debug::LogErrorFormat("Mesh.SetTriangles: {} indices are not whole triangles", triangles.size());
        return false;
    }
    // One pass for the extremes keeps the check cheap on large meshes; the error names the first offender.
    int32_t lowest = 0, highest = 0;
    for (const int32_t index : triangles) {
        lowest = std::min(lowest, index);
        highest = std::max(highest, index);
    }
    if (!triangles.empty() && (lowest < 0 || highest >= vertexCount())) {
        const auto bad = std::find_if(triangles.begin(), triangles.end(),
                                      [this](int32_t index) { return index < 0 || index >= vertexCount(); });
        Debug::LogErrorFormat("Mesh.SetTriangles: index {} is outside the {} vertices of \"{}\"", *bad,
                              vertexCount(), name());
        return false;
    }
    CopyInto(_subMeshes[static_cast<std::size_t>(subMesh)], triangles);
    if (!triangles.empty() && highest >= _highestIndex) {
        _highestIndex = highest;
    } else {
        UpdateHighestIndex();
    }
    if (calculateBounds) RecalculateBounds();
    return true;
}

const std::vector<int32_t>& Mesh::GetTriangles(int32_t subMesh) const {
    static const std::vector<int32_t> none;
    return subMesh >= 0 && subMesh < subMeshCount() ? _subMeshes[static_cast<std::size_t>(subMesh)] : none;
}

int32_t Mesh::triangleIndexCount() const {
    std::size_t count = 0;
    for (const auto& subMesh : _subMeshes)
        count += subMesh.size();
    return static_cast<int32_t>(count);
}

void Mesh::RecalculateNormals() {
    Recalculate(true, false);
}

void Mesh::RecalculateTangents() {
    Recalculate(false, true);
}

void Mesh::RecalculateNormalsAndTangents() {
    Recalculate(true, true);
}

void Mesh::Recalculate(bool normals, bool tangents) {
    const std::size_t count = _vertices.size();
    const bool faceTangents = tangents && _uvs[0].size() == count;
    _sums.assign(count, FaceSums{});
    if (faceTangents) {
        AccumulateFaces<true>(normals);
    } else if (normals) {
        AccumulateFaces<false>(true);
    }
    // Lengths are gathered first and their inverse square roots taken in a separate vector loop, so the
    // square roots and divisions go four at a time instead of dominating the per-vertex work.
    const std::size_t padded = (count + 3) & ~std::size_t{3};
    _lengthsSquared.assign(padded, 0.0f);
    _inverseLengths.resize(padded);
    FaceSums* sums = _sums.data();
    float* lengthsSquared = _lengthsSquared.data();
    const float* inverse = _inverseLengths.data();
    if (normals) {
        _normals.resize(count);
        for (std::size_t v = 0; v < count; ++v)
            lengthsSquared[v] = Dot3(sums[v].normal * sums[v].normal);
        InverseSquareRoots();
        Vector3* out = _normals.data();
        for (std::size_t v = 0; v < count; ++v)
            out[v] = lengthsSquared[v] > 0.0f ? ToVector3(sums[v].normal * inverse[v]) : Vector3(0);
    }
    if (!tangents) return;
    const bool haveNormals = _normals.size() == count;
    const Vector3* normalsIn = _normals.data();
    // Gram-Schmidt: each tangent is made perpendicular to its normal, in place.
    for (std::size_t v = 0; v < count; ++v) {
        const Float4 normal = haveNormals ? ToFloat4(normalsIn[v]) : Float4{};
        Float4& tangent = sums[v].tangent;
        tangent -= normal * Dot3(normal * tangent);
        lengthsSquared[v] = Dot3(tangent * tangent);
    }
    InverseSquareRoots();
    _tangents.resize(count);
    Vector4* out = _tangents.data();
    for (std::size_t v = 0; v < count; ++v) {
        const Vector3 normal = haveNormals ? normalsIn[v] : Vector3(0);
        const Vector3 tangent =
            lengthsSquared[v] > 1e-24f ? ToVector3(sums[v].tangent * inverse[v]) : AnyPerpendicular(normal);
        const float handedness =
            glm::dot(glm::cross(normal, tangent), ToVector3(sums[v].bitangent)) < 0.0f ? -1.0f : 1.0f;
        out[v] = Vector4(tangent, handedness);
    }
}

void Mesh::InverseSquareRoots() {
    const float* lengthsSquared = _lengthsSquared.data();
    float* inverse = _inverseLengths.data();
    for (std::size_t i = 0; i < _lengthsSquared.size(); i += 4) {
#if defined(__SSE__)
        _mm_storeu_ps(inverse + i,
                      _mm_div_ps(_mm_set1_ps(1.0f), _mm_sqrt_ps(_mm_loadu_ps(lengthsSquared + i))));
#else
        for (std::size_t j = i; j < i + 4; ++j)
            inverse[j] = 1.0f / std::sqrt(lengthsSquared[j]);
#endif
    }
}

template <bool WithTangents>
void Mesh::AccumulateFaces(bool normals) {
    const Vector3* positions = _vertices.data();
    const Vector2* uvs = _uvs[0].data();
    FaceSums* sums = _sums.data();
    for (const auto& subMesh : _subMeshes) {
        const int32_t* index = subMesh.data();
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            const int32_t a = index[i], b = index[i + 1], c = index[i + 2];
            const Float4 pa = ToFloat4(positions[a]);
            const Float4 e1 = ToFloat4(positions[b]) - pa, e2 = ToFloat4(positions[c]) - pa;
            if (normals) {
                // The cross product's length is twice the face's area, which weights larger faces more.
                const Float4 face = Cross(e1, e2);
                sums[a].normal += face;
                sums[b].normal += face;
                sums[c].normal += face;
            }
            if constexpr (WithTangents) {
                const Vector2 t1 = uvs[b] - uvs[a], t2 = uvs[c] - uvs[a];
                const float determinant = t1.x * t2.y - t2.x * t1.y;
                if (std::fabs(determinant) < 1e-12f) continue;
                const float r = 1.0f / determinant;
                const Float4 tangent = (e1 * t2.y - e2 * t1.y) * r;
                const Float4 bitangent = (e2 * t1.x - e1 * t2.x) * r;
                sums[a].tangent += tangent;
                sums[b].tangent += tangent;
                sums[c].tangent += tangent;
                sums[a].bitangent += bitangent;
                sums[b].bitangent += bitangent;
                sums[c].bitangent += bitangent;
            }
        }
    }
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    Vector3 lo = _vertices.front(), hi = _vertices.front();
    for (const auto& vertex : _vertices) {
        lo = glm::min(lo, vertex);
        hi = glm::max(hi, vertex);
    }
    _bounds.SetMinMax(lo, hi);
}

}  // namespace engine
