#include "platform/Rendering/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include <glm/gtc/type_ptr.hpp>

#include "platform/Log/Debug.h"

namespace engine {
namespace {

using Float4 = Mesh::Float4;
using Float8 = Mesh::Float8;
static_assert(alignof(Float8) == alignof(Float4));
using Int4 = int32_t __attribute__((vector_size(16)));

constexpr float kSmallestNormal = 1.17549435e-38f;
// Summed tangents shorter than this (squared) have no usable direction.
constexpr float kShortestTangent = 1e-24f;

template <typename T>
void CopyInto(std::vector<T>& target, std::span<const T> source) {
    target.assign(source.begin(), source.end());
}

[[gnu::always_inline]] inline Float4 ToFloat4(const Vector3& v) {
    return Float4{v.x, v.y, v.z, 0.0f};
}

// A UV in the low half, repeated in the high half (subtracting one from another leaves both halves equal).
[[gnu::always_inline]] inline Float4 Pair(const Vector2& v) {
    return Float4{v.x, v.y, v.x, v.y};
}

Vector3 ToVector3(const Float4& v) {
    return Vector3(v[0], v[1], v[2]);
}

[[gnu::always_inline]] inline Float4 Cross(const Float4& a, const Float4& b) {
    const Float4 aYZX = __builtin_shufflevector(a, a, 1, 2, 0, 3);
    const Float4 bYZX = __builtin_shufflevector(b, b, 1, 2, 0, 3);
    const Float4 aZXY = __builtin_shufflevector(a, a, 2, 0, 1, 3);
    const Float4 bZXY = __builtin_shufflevector(b, b, 2, 0, 1, 3);
    return aYZX * bZXY - aZXY * bYZX;
}

// Rows a..d become columns: afterwards a holds the first element of each, b the second, and so on.
[[gnu::always_inline]] inline void Transpose(Float4& a, Float4& b, Float4& c, Float4& d) {
    const Float4 ab01 = __builtin_shufflevector(a, b, 0, 4, 1, 5);
    const Float4 ab23 = __builtin_shufflevector(a, b, 2, 6, 3, 7);
    const Float4 cd01 = __builtin_shufflevector(c, d, 0, 4, 1, 5);
    const Float4 cd23 = __builtin_shufflevector(c, d, 2, 6, 3, 7);
    a = __builtin_shufflevector(ab01, cd01, 0, 1, 4, 5);
    b = __builtin_shufflevector(ab01, cd01, 2, 3, 6, 7);
    c = __builtin_shufflevector(ab23, cd23, 0, 1, 4, 5);
    d = __builtin_shufflevector(ab23, cd23, 2, 3, 6, 7);
}

[[gnu::always_inline]] inline Float4 InverseSquareRoot(const Float4& v) {
#if defined(__SSE__)
    const Float4 root = _mm_sqrt_ps(v);
#else
    const Float4 root{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
    return Float4{1, 1, 1, 1} / root;
}

// The hardware estimate refined by one Newton-Raphson step: within a few units in the last place of
// the exact value for normal floats, at a fraction of the latency of a square root and a division.
// Zero gives NaN and subnormals are not handled; callers mask or route those lanes elsewhere.
[[gnu::always_inline]] inline Float4 FastInverseSquareRoot(const Float4& v) {
#if defined(__SSE__)
    const Float4 estimate = _mm_rsqrt_ps(v);
    return estimate *
           (Float4{1.5f, 1.5f, 1.5f, 1.5f} - (Float4{0.5f, 0.5f, 0.5f, 0.5f} * v * estimate) * estimate);
#else
    return InverseSquareRoot(v);
#endif
}

[[gnu::always_inline]] inline bool AnyLane(const Int4& mask) {
    return (mask[0] | mask[1] | mask[2] | mask[3]) != 0;
}

[[gnu::always_inline]] inline bool AllLanes(const Int4& mask) {
    return (mask[0] & mask[1] & mask[2] & mask[3]) != 0;
}

// Lanes where the mask is set keep their value; the others become zero.
[[gnu::always_inline]] inline Float4 Mask(const Float4& v, const Int4& mask) {
    return reinterpret_cast<Float4>(reinterpret_cast<Int4>(v) & mask);
}

[[gnu::always_inline]] inline Float4 Select(const Int4& mask, const Float4& whenSet,
                                            const Float4& otherwise) {
    return reinterpret_cast<Float4>((reinterpret_cast<Int4>(whenSet) & mask) |
                                    (reinterpret_cast<Int4>(otherwise) & ~mask));
}

Vector3 AnyPerpendicular(const Vector3& normal) {
    const Vector3 axis = std::fabs(normal.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    const Vector3 perpendicular = axis - normal * glm::dot(normal, axis);
    const float length = glm::length(perpendicular);
    return length > 0.0f ? perpendicular / length : Vector3(1, 0, 0);
}

}  // namespace

[[gnu::always_inline]] inline Mesh::Float4 Mesh::Tangent(const FaceSums& sums) {
    return __builtin_shufflevector(sums.tangentAndBitangent, sums.tangentAndBitangent, 0, 1, 2, 3);
}

[[gnu::always_inline]] inline Mesh::Float4 Mesh::Bitangent(const FaceSums& sums) {
    return __builtin_shufflevector(sums.tangentAndBitangent, sums.tangentAndBitangent, 4, 5, 6, 7);
}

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

template <bool WithTangents>
[[gnu::always_inline]] inline void Mesh::AccumulateFaces(bool normals) {
    const Vector3* positions = _vertices.data();
    const Vector2* uvs = _uvs[0].data();
    FaceSums* sums = _sums.data();
    const auto accumulate = [&](const int32_t* triangle) __attribute__((always_inline)) {
        const int32_t a = triangle[0], b = triangle[1], c = triangle[2];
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
            // The UV edges as one vector: (t1.x, t1.y, t2.x, t2.y).
            const Float4 ua = Pair(uvs[a]);
            const Float4 t = __builtin_shufflevector(Pair(uvs[b]), Pair(uvs[c]), 0, 1, 4, 5) - ua;
            const float determinant = t[0] * t[3] - t[2] * t[1];
            if (std::fabs(determinant) < 1e-12f) return;
            const float r = 1.0f / determinant;
            // Tangent (e1 t2.y - e2 t1.y) and bitangent (e2 t1.x - e1 t2.x) side by side in one
            // eight-float vector, so each vertex takes both in a single add.
            const Float8 edges = __builtin_shufflevector(e1, e2, 0, 1, 2, 3, 4, 5, 6, 7);
            const Float8 swapped = __builtin_shufflevector(e2, e1, 0, 1, 2, 3, 4, 5, 6, 7);
            const Float8 first = __builtin_shufflevector(t, t, 3, 3, 3, 3, 0, 0, 0, 0);
            const Float8 second = __builtin_shufflevector(t, t, 1, 1, 1, 1, 2, 2, 2, 2);
            const Float8 both = (edges * first - swapped * second) * r;
            sums[a].tangentAndBitangent += both;
            sums[b].tangentAndBitangent += both;
            sums[c].tangentAndBitangent += both;
        }
    };
    for (const auto& subMesh : _subMeshes) {
        const int32_t* index = subMesh.data();
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3)
            accumulate(index + i);
    }
}

[[gnu::always_inline]] inline void Mesh::RecalculateBody(bool normals, bool tangents) {
    const std::size_t count = _vertices.size();
    const bool faceTangents = tangents && _uvs[0].size() == count;
    // Padded to whole blocks of four vertices. The sums are all zero between recalculations (each
    // block is cleared as soon as it has been read), which spares a separate pass to clear them.
    const std::size_t padded = (count + 3) & ~std::size_t{3};
    if (_sums.size() != padded) _sums.assign(padded, FaceSums{});
    if (faceTangents) {
        AccumulateFaces<true>(normals);
    } else if (normals) {
        AccumulateFaces<false>(true);
    }
    const bool haveNormals = normals || _normals.size() == count;
    if (normals) _normals.resize(count);
    if (tangents) _tangents.resize(count);
    Vector3* normalsOut = _normals.data();
    Vector4* tangentsOut = _tangents.data();
    // Four vertices at a time, transposed so that each vector holds one coordinate of four vertices:
    // the square roots and divisions, which would otherwise dominate, then go four at once. Normals and
    // tangents are separate loops so that each block's chain of dependent operations stays short and
    // blocks overlap. When tangents follow, the first loop leaves each block's unit normals,
    // transposed, in its first three normal sums.
    FaceSums* blocks = _sums.data();
    for (std::size_t first = 0; first < count; first += 4) {
        FaceSums* sums = blocks + first;
        const std::size_t lanes = std::min<std::size_t>(4, count - first);
        Float4 nx{}, ny{}, nz{};
        if (normals) {
            Float4 unused{};
            nx = sums[0].normal, ny = sums[1].normal, nz = sums[2].normal, unused = sums[3].normal;
            Transpose(nx, ny, nz, unused);
            const Float4 lengthSquared = (nx * nx + ny * ny) + nz * nz;
            const Int4 onFaces = lengthSquared > Float4{};
            // Subnormal lengths are beyond the estimate; such nearly degenerate faces take the exact path.
            const bool subnormal =
                AnyLane(onFaces & (lengthSquared < Float4{kSmallestNormal, kSmallestNormal, kSmallestNormal,
                                                          kSmallestNormal}));
            // Vertices on no face get a zero normal rather than 0 times infinity.
            const Float4 inverse = Mask(
                subnormal ? InverseSquareRoot(lengthSquared) : FastInverseSquareRoot(lengthSquared), onFaces);
            nx *= inverse, ny *= inverse, nz *= inverse;
            Float4 rows[4] = {nx, ny, nz, Float4{}};
            Transpose(rows[0], rows[1], rows[2], rows[3]);
            if (lanes == 4) {
                // Four packed Vector3 are exactly three vectors.
                const Float4 packed[3] = {__builtin_shufflevector(rows[0], rows[1], 0, 1, 2, 4),
                                          __builtin_shufflevector(rows[1], rows[2], 1, 2, 4, 5),
                                          __builtin_shufflevector(rows[2], rows[3], 2, 4, 5, 6)};
                std::memcpy(&normalsOut[first], packed, sizeof(packed));
            } else {
                for (std::size_t j = 0; j < lanes; ++j)
                    std::memcpy(&normalsOut[first + j], &rows[j], sizeof(Vector3));
            }
        } else if (haveNormals) {
            Float4 rows[4]{};
            for (std::size_t j = 0; j < lanes; ++j)
                rows[j] = ToFloat4(normalsOut[first + j]);
            Transpose(rows[0], rows[1], rows[2], rows[3]);
            nx = rows[0], ny = rows[1], nz = rows[2];
        }
        if (tangents) {
            sums[0].normal = nx, sums[1].normal = ny, sums[2].normal = nz;
        } else {
            std::fill(sums, sums + 4, FaceSums{});
        }
    }
    if (!tangents) return;
    for (std::size_t first = 0; first < count; first += 4) {
        FaceSums* sums = blocks + first;
        const std::size_t lanes = std::min<std::size_t>(4, count - first);
        const Float4 nx = sums[0].normal, ny = sums[1].normal, nz = sums[2].normal;
        Float4 tx = Tangent(sums[0]), ty = Tangent(sums[1]), tz = Tangent(sums[2]), tw = Tangent(sums[3]);
        Transpose(tx, ty, tz, tw);
        // Gram-Schmidt: the tangent is made perpendicular to the normal.
        const Float4 along = (nx * tx + ny * ty) + nz * tz;
        tx -= nx * along, ty -= ny * along, tz -= nz * along;
        const Float4 lengthSquared = (tx * tx + ty * ty) + tz * tz;
        // Lanes this short are replaced below, so the estimate never sees a subnormal it would keep.
        const Int4 usable =
            lengthSquared > Float4{kShortestTangent, kShortestTangent, kShortestTangent, kShortestTangent};
        const Float4 inverse = FastInverseSquareRoot(lengthSquared);
        tx *= inverse, ty *= inverse, tz *= inverse;
        Float4 bx = Bitangent(sums[0]), by = Bitangent(sums[1]), bz = Bitangent(sums[2]),
               bw = Bitangent(sums[3]);
        Transpose(bx, by, bz, bw);
        // The handedness is the side of the normal-tangent plane the summed bitangent lies on.
        const Float4 side = ((ny * tz - ty * nz) * bx + (nz * tx - tz * nx) * by) + (nx * ty - tx * ny) * bz;
        Float4 handedness = Select(side < Float4{}, Float4{-1, -1, -1, -1}, Float4{1, 1, 1, 1});
        Transpose(tx, ty, tz, handedness);
        const Float4 rows[4] = {tx, ty, tz, handedness};
        if (lanes == 4 && AllLanes(usable)) {
            std::memcpy(&tangentsOut[first], rows, sizeof(rows));
            std::fill(sums, sums + 4, FaceSums{});
            continue;
        }
        for (std::size_t j = 0; j < lanes; ++j) {
            if (usable[j]) {
                std::memcpy(&tangentsOut[first + j], &rows[j], sizeof(Vector4));
                continue;
            }
            const Vector3 normal = haveNormals ? normalsOut[first + j] : Vector3(0);
            const Vector3 tangent = AnyPerpendicular(normal);
            const bool mirrored = glm::dot(glm::cross(normal, tangent), ToVector3(Bitangent(sums[j]))) < 0.0f;
            tangentsOut[first + j] = Vector4(tangent, mirrored ? -1.0f : 1.0f);
        }
        std::fill(sums, sums + 4, FaceSums{});
    }
}

void Mesh::Recalculate(bool normals, bool tangents) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    if (wide) {
        RecalculateWide(normals, tangents);
        return;
    }
#endif
    RecalculateBody(normals, tangents);
}

#if defined(__x86_64__) || defined(__i386__)
// The same loops compiled for AVX2 and FMA: three-operand forms and fused multiply-adds cut the
// instruction count of the face sums, while the build itself stays portable.
__attribute__((target("avx2,fma"))) void Mesh::RecalculateWide(bool normals, bool tangents) {
    RecalculateBody(normals, tangents);
}
#endif

void Mesh::RecalculateBounds() {
    const std::size_t count = _vertices.size();
    if (count == 0) {
        _bounds = Bounds();
        return;
    }
    // Four vertices are twelve floats, three whole vectors: lane k of vector j holds coordinate
    // (4j + k) mod 3, so the extremes of each coordinate are gathered from the lanes at the end.
    const float* floats = glm::value_ptr(_vertices.front());
    Float4 lo[3], hi[3];
    for (int j = 0; j < 3; ++j) {
        const Vector3& first = _vertices.front();
        lo[j] = hi[j] = Float4{first[(4 * j) % 3], first[(4 * j + 1) % 3], first[(4 * j + 2) % 3],
                               first[(4 * j + 3) % 3]};
    }
    std::size_t v = 0;
    for (; v + 4 <= count; v += 4) {
        for (int j = 0; j < 3; ++j) {
            Float4 chunk;
            std::memcpy(&chunk, floats + 3 * v + 4 * j, sizeof(chunk));
            lo[j] = chunk < lo[j] ? chunk : lo[j];
            hi[j] = chunk > hi[j] ? chunk : hi[j];
        }
    }
    Vector3 low = _vertices.front(), high = low;
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < 4; ++k) {
            const int axis = (4 * j + k) % 3;
            low[axis] = std::min(low[axis], lo[j][k]);
            high[axis] = std::max(high[axis], hi[j][k]);
        }
    }
    for (; v < count; ++v) {
        low = glm::min(low, _vertices[v]);
        high = glm::max(high, _vertices[v]);
    }
    _bounds.SetMinMax(low, high);
}

}  // namespace engine
