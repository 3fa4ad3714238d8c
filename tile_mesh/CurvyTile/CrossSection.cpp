#include "tile_mesh/CurvyTile/CrossSection.h"

#include "platform/Math/Mathf.h"
#include "tile_mesh/CurvyTile/CurvyMath.h"
#include "tile_mesh/CurvyTile/Slice.h"

namespace TileMesh {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// termOf(i) gives point i's terms: looked up when many slices share them, made on the spot otherwise.
template <typename TermOf>
void Place(Slice& e, const Vector3& axisX, const Vector3& axisY, std::size_t count, float test,
           const TermOf& termOf) {
    e.vertices.resize(count);
    e.uvs.resize(count);
    // Locals, so the stores into the slice's lists cannot make the compiler re-read their sources.
    const Vector3 x = axisX, y = axisY, center = e.center;
    const float length = e.length, v = e.uvV2;
    const float scaleLeft = Mathf::Max(e.scaleLeft, test), scaleRight = Mathf::Max(e.scaleRight, test);
    const float uScaleLeft = Mathf::Clamp01(scaleLeft), uScaleRight = Mathf::Clamp01(scaleRight);
    Vector3* vertexOut = e.vertices.data();
    Vector2* uvOut = e.uvs.data();
    for (std::size_t i = 0; i < count; ++i) {
        const CrossSection::PointTerm t = termOf(i);
        const float s = t.left ? scaleLeft : scaleRight;
        vertexOut[i] = center + x * (t.b * length * s) + y * t.y;
        uvOut[i] = Vector2((t.left ? uScaleLeft : uScaleRight) * t.u + 0.5f, v);
    }
}

}  // namespace

void CrossSection::GenerateUV() {
    const std::size_t count = points.size();
    uvMap.resize(count);
    _uvPoints.clear();
    _generatedUV.clear();
    if (count == 0) return;
    uvMap[0] = 0.0f;
    for (std::size_t i = 1; i < count; ++i)
        uvMap[i] = uvMap[i - 1] + glm::distance(points[i - 1], points[i]);
    const float total = uvMap[count - 1];
    for (std::size_t i = 0; i < count; ++i) {
        if (total > 0.0f) {
            uvMap[i] /= total;
        } else {
            uvMap[i] = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        }
    }
    _uvPoints.assign(points.begin(), points.end());
    _generatedUV.assign(uvMap.begin(), uvMap.end());
}

void CrossSection::GenerateVertices(Slice& e) {
    UpdateUV();
    Vector3 axisX, axisY, axisZ;
    CurvyMath::LookAxes(e.forward, axisX, axisY, axisZ);
    PlaceVertices(e, axisX, axisY);
}

void CrossSection::UpdateUV() {
    // The map only depends on the points; rebuilding it for every slice of a ribbon would repeat the
    // same result, so it is rebuilt when the points or the map changed since it was last made.
    if ((uvMap.size() != points.size() || autoUV) && (points != _uvPoints || uvMap != _generatedUV))
        GenerateUV();
}

CrossSection::PointTerm CrossSection::TermOf(std::size_t i) const {
    float b = points[i].x;
    if (b < 0) b -= border;
    if (b > 0) b += border;
    return {b, points[i].y, uvMap[i] - 0.5f, b < 0};
}

void CrossSection::PlaceVertices(Slice& e, const Vector3& axisX, const Vector3& axisY) const {
    Place(e, axisX, axisY, points.size(), test, [this](std::size_t i) { return TermOf(i); });
}

void CrossSection::MakePointTerms(std::vector<PointTerm>& out) const {
    out.resize(points.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = TermOf(i);
}

void CrossSection::PlaceVertices(Slice& e, const Vector3& axisX, const Vector3& axisY,
                                 const std::vector<PointTerm>& terms) const {
    const PointTerm* term = terms.data();
    Place(e, axisX, axisY, terms.size(), test, [term](std::size_t i) { return term[i]; });
}

}  // namespace TileMesh
