#pragma once

#include <vector>

#include "platform/Math/Vector.h"

namespace TileMesh {

class Slice;

// The 2D profile swept along a ribbon: x across (negative on the left), y height, one U per point.
class CrossSection {
public:
    // What placing one profile point needs that is the same for every slice.
    struct PointTerm {
        // x pushed out by the border.
        float b;
        float y;
        // The point's U less the profile centre.
        float u;
        // Takes the slice's left scale.
        bool left;
    };

    std::vector<engine::Vector2> points{{0, 0}, {0.1f, 0}, {0.2f, 0.25f}, {0.8f, 0.25f}, {0.9f, 0}, {1, 0}};
    // Rebuilt from the points whenever autoUV is set or the counts differ.
    std::vector<float> uvMap{0, 0.1f, 0.2f, 0.3f, 0.7f, 0.8f, 0.9f, 1};
    bool autoUV = true;
    bool lockY = true;
    // Pushes every non-zero x outwards by this amount.
    float border = 0.0f;
    // The smallest side scale used when placing vertices.
    float test = 0.5f;

    int nPoints() const { return static_cast<int>(points.size()); }
    void SetCrossSectionPoints(const std::vector<engine::Vector2>& sourcePoints) { points = sourcePoints; }
    // U of each point: its distance along the profile over the profile's length. A profile of no
    // length spreads U evenly over its points.
    void GenerateUV();
    // Fills the slice's vertices and UVs (V is its uvV2).
    void GenerateVertices(Slice& e);
    // The first step of GenerateVertices: rebuilds the map when it is due.
    void UpdateUV();
    // The rest of GenerateVertices, for a ribbon builder that updates the map once and takes every
    // slice's look-frame axes (CurvyMath::LookAxes of its forward) beforehand, so that their square
    // roots and divisions overlap instead of each slice waiting for its own.
    void PlaceVertices(Slice& e, const engine::Vector3& axisX, const engine::Vector3& axisY) const;
    // The per-point terms of PlaceVertices, for a builder that places many slices with one profile.
    void MakePointTerms(std::vector<PointTerm>& out) const;
    // PlaceVertices with terms from MakePointTerms of the unchanged profile.
    void PlaceVertices(Slice& e, const engine::Vector3& axisX, const engine::Vector3& axisY,
                       const std::vector<PointTerm>& terms) const;

private:
    PointTerm TermOf(std::size_t i) const;

    // The points and the map of the last GenerateUV.
    std::vector<engine::Vector2> _uvPoints;
    std::vector<float> _generatedUV;
};

}  // namespace TileMesh
