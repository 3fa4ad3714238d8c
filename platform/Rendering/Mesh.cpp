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
    for (const int32_t index : triangles) {
        if (index < 0 || index >= vertexCount()) {
            Debug::LogErrorFormat("Mesh.SetTriangles: index {} is outside the {} vertices of \"{}\"", index,
                                  vertexCount(), name());
            return false;
        }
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
    _normals.assign(_vertices.size(), Vector3(0));
    for (const auto& subMesh : _subMeshes) {
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            const int32_t a = subMesh[i], b = subMesh[i + 1], c = subMesh[i + 2];
            // The cross product's length is twice the face's area, which weights larger faces more.
            const Vector3 face = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            _normals[a] += face;
            _normals[b] += face;
            _normals[c] += face;
        }
    }
    for (auto& normal : _normals) {
        const float length = glm::length(normal);
        normal = length > 0.0f ? normal / length : Vector3(0);
    }
}

void Mesh::RecalculateTangents() {
    const std::vector<Vector2>& uvs = _uvs[0];
    const bool haveUVs = uvs.size() == _vertices.size();
    const bool haveNormals = _normals.size() == _vertices.size();
    _tangents.assign(_vertices.size(), Vector4(0));
    _bitangents.assign(_vertices.size(), Vector3(0));
    if (haveUVs) {
        for (const auto& subMesh : _subMeshes) {
            for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
                const int32_t a = subMesh[i], b = subMesh[i + 1], c = subMesh[i + 2];
                const Vector3 e1 = _vertices[b] - _vertices[a], e2 = _vertices[c] - _vertices[a];
                const Vector2 t1 = uvs[b] - uvs[a], t2 = uvs[c] - uvs[a];
                const float determinant = t1.x * t2.y - t2.x * t1.y;
                if (std::fabs(determinant) < 1e-12f) continue;
                const float r = 1.0f / determinant;
                const Vector3 tangent = (e1 * t2.y - e2 * t1.y) * r;
                const Vector3 bitangent = (e2 * t1.x - e1 * t2.x) * r;
                for (const int32_t v : {a, b, c}) {
                    _tangents[v] += Vector4(tangent, 0.0f);
                    _bitangents[v] += bitangent;
                }
            }
        }
    }
    for (std::size_t v = 0; v < _vertices.size(); ++v) {
        const Vector3 normal = haveNormals ? _normals[v] : Vector3(0);
        Vector3 tangent(_tangents[v]);
        // Gram-Schmidt: the tangent is made perpendicular to the normal.
        tangent -= normal * glm::dot(normal, tangent);
        const float length = glm::length(tangent);
        tangent = length > 1e-12f ? tangent / length : AnyPerpendicular(normal);
        const float handedness = glm::dot(glm::cross(normal, tangent), _bitangents[v]) < 0.0f ? -1.0f : 1.0f;
        _tangents[v] = Vector4(tangent, handedness);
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
