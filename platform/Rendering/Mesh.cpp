#include "platform/Rendering/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/Log/Debug.h"

namespace engine {
namespace {

template <typename T>
void CopyInto(std::vector<T>& target, std::span<const T> source) {
    target.assign(source.begin(), source.end());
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
    _bounds = Bounds();
}

bool Mesh::SetVertices(std::span<const Vector3> vertices) {
    for (const auto& subMesh : _subMeshes) {
        for (const int32_t index : subMesh) {
            if (index >= static_cast<int32_t>(vertices.size())) {
                Debug::LogErrorFormat(
                    "Mesh.SetVertices: {} vertices are fewer than the triangles of \"{}\" use",
                    vertices.size(), name());
                return false;
            }
        }
    }
    CopyInto(_vertices, vertices);
    RecalculateBounds();
    return true;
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
    const std::size_t count = _vertices.size();
    _normals.assign(count, Vector3(0));
    const Vector3* positions = _vertices.data();
    Vector3* normals = _normals.data();
    for (const auto& subMesh : _subMeshes) {
        const int32_t* index = subMesh.data();
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            const int32_t a = index[i], b = index[i + 1], c = index[i + 2];
            // The cross product's length is twice the face's area, which weights larger faces more.
            const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (std::size_t v = 0; v < count; ++v) {
        const float lengthSquared = glm::dot(normals[v], normals[v]);
        normals[v] = lengthSquared > 0.0f ? normals[v] * (1.0f / std::sqrt(lengthSquared)) : Vector3(0);
    }
}

void Mesh::RecalculateTangents() {
    const std::size_t count = _vertices.size();
    const bool haveUVs = _uvs[0].size() == count;
    const bool haveNormals = _normals.size() == count;
    _tangentSums.assign(count, Vector3(0));
    _bitangents.assign(count, Vector3(0));
    _tangents.resize(count);
    const Vector3* positions = _vertices.data();
    Vector3* tangentSums = _tangentSums.data();
    Vector3* bitangents = _bitangents.data();
    if (haveUVs) {
        const Vector2* uvs = _uvs[0].data();
        for (const auto& subMesh : _subMeshes) {
            const int32_t* index = subMesh.data();
            for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
                const int32_t a = index[i], b = index[i + 1], c = index[i + 2];
                const Vector3 e1 = positions[b] - positions[a], e2 = positions[c] - positions[a];
                const Vector2 t1 = uvs[b] - uvs[a], t2 = uvs[c] - uvs[a];
                const float determinant = t1.x * t2.y - t2.x * t1.y;
                if (std::fabs(determinant) < 1e-12f) continue;
                const float r = 1.0f / determinant;
                const Vector3 tangent = (e1 * t2.y - e2 * t1.y) * r;
                const Vector3 bitangent = (e2 * t1.x - e1 * t2.x) * r;
                tangentSums[a] += tangent;
                tangentSums[b] += tangent;
                tangentSums[c] += tangent;
                bitangents[a] += bitangent;
                bitangents[b] += bitangent;
                bitangents[c] += bitangent;
            }
        }
    }
    const Vector3* normals = haveNormals ? _normals.data() : nullptr;
    Vector4* tangents = _tangents.data();
    for (std::size_t v = 0; v < count; ++v) {
        const Vector3 normal = normals ? normals[v] : Vector3(0);
        // Gram-Schmidt: the tangent is made perpendicular to the normal.
        Vector3 tangent = tangentSums[v] - normal * glm::dot(normal, tangentSums[v]);
        const float lengthSquared = glm::dot(tangent, tangent);
        tangent =
            lengthSquared > 1e-24f ? tangent * (1.0f / std::sqrt(lengthSquared)) : AnyPerpendicular(normal);
        const float handedness = glm::dot(glm::cross(normal, tangent), bitangents[v]) < 0.0f ? -1.0f : 1.0f;
        tangents[v] = Vector4(tangent, handedness);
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
