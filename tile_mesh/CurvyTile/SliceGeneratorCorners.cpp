// Corner styles, fans, arcs and the removal of overlapping fan slices.
#include <algorithm>
#include <cmath>

#include "platform/Math/Mathf.h"
#include "tile_mesh/CurvyTile/CurvyMath.h"
#include "tile_mesh/CurvyTile/SliceGenerator.h"

namespace TileMesh {

using engine::Mathf;
using engine::Vector3;

namespace {

// Guards the division of a width by the half-angle sine, which would send the meeting point off
// towards infinity as the legs fold together.
constexpr float MinHalfAngleSine = 1e-6f;
const Vector3 Up(0, 1, 0);
const Vector3 Forward(0, 0, 1);

// Steps of stepDegree that fit in an angle; none for a step that is not positive.
int StepCount(float angle, float stepDegree) {
    return stepDegree > 0 ? static_cast<int>(std::floor(angle / stepDegree)) : 0;
}

// Zero counts as neither sign.
bool OppositeSigns(float a, float b) {
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

// Points to the left side of a slice facing d, in agreement with WidthSegment: (0, 0, 1) gives (1,
// 0, 0).
Vector3 Perpendicular(const Vector3& d) {
    return {d.z, 0, -d.x};
}

}  // namespace

// A single slice at the pivot serves the whole bend, based on the chord from a to c. With a at (0,
// 0, 0), b at (0, 0, 10) and c at (10, 0, 10) the chord direction is about (0.71, 0, 0.71),
// halfway between the legs.
SliceGenerator::PositionDirection SliceGenerator::HandleStraightCorner(const Vector3& a, const Vector3& b,
                                                                       const Vector3& c,
                                                                       int& currentSliceIndex,
                                                                       const PivotControl& pivotB,
                                                                       const Vector3& prevDirection) {
    const Vector3 f = GetEffectiveForward(CurvyMath::Normalize(c - a), pivotB);
    AddSubSlice2(currentSliceIndex, a, prevDirection, b, f);
    AddSliceCF(currentSliceIndex, b, f, 1);
    return {b, f};
}

SliceGenerator::PositionDirection SliceGenerator::HandleUniformCurve(const Vector3& a, const Vector3& b,
                                                                     const Vector3& c, int& currentSliceIndex,
                                                                     const PivotControl& pivotB,
                                                                     const Vector3& prevDirection) {
    const Vector3 ba = CurvyMath::Normalize(a - b);
    const Vector3 bc = CurvyMath::Normalize(c - b);
    const Vector3 x0 = FindCrossPoint(b, ba, bc);
    const Vector3 x = b + (x0 - b) * (1 + innerCurve);
    const auto [f1, dAB] = CalculatePerpendicularSlice(a, b, x);
    const auto [f2, dBC] = CalculatePerpendicularSlice(b, c, x);
    // The calls from here on must follow the path, since each one takes the next slice index.
    AddSubSlice2(currentSliceIndex, a, prevDirection, f1, dAB);
    AddSliceCF(currentSliceIndex, f1, dAB, 1);
    if (pivotB.useExplicitRotation) AddSliceCF(currentSliceIndex, b, pivotB.rotation * Forward, 1);
    CreateFanSubdivision(currentSliceIndex, x, f1, f2, subAngle, true, true);
    AddSliceCF(currentSliceIndex, f2, dBC, 1);
    return {f2, dBC};
}

// Pins the slices of the bend to the inner meeting point q and spreads their other ends along an
// arc round the pivot on the outer side. innerCurve moves x, which only places f1 and f2, and
// leaves q alone. The returned position is f2 even when its slice was left out.
SliceGenerator::PositionDirection SliceGenerator::HandleStretchCurve(const Vector3& a, const Vector3& b,
                                                                     const Vector3& c, int& currentSliceIndex,
                                                                     const PivotControl& pivotB,
                                                                     const Vector3& prevDirection) {
    const Vector3 dAB = CurvyMath::Normalize(b - a);
    const Vector3 dBC = CurvyMath::Normalize(c - b);
    const float alpha = CurvyMath::SignedAngle(-dAB, dBC);
    const CrossPoints cross = FindCrossPoint2(b, -dAB, dBC);
    const Vector3 x = b + (cross.inner - b) * (1 + innerCurve);
    const Vector3 q = alpha > 0 ? cross.right : cross.left;
    const auto [f1, legAB] = CalculatePerpendicularSlice(a, b, x);
    const auto [f2, legBC] = CalculatePerpendicularSlice(b, c, x);
    AddSubSlice2(currentSliceIndex, a, prevDirection, f1, legAB);

    const auto diagonal = [](DiagonalMode mode, bool automatic) {
        if (mode == DiagonalMode::ForceOn) return true;
        if (mode == DiagonalMode::ForceOff) return false;
        return automatic;
    };
    const bool left = diagonal(leftDiagonalMode, glm::distance(b, f1) < 0.5f * glm::distance(a, b));
    const bool right = diagonal(rightDiagonalMode, glm::distance(b, f2) < 0.5f * glm::distance(b, c));
    if (!left) AddSliceCF(currentSliceIndex, f1, legAB, 1);
    if (pivotB.useExplicitRotation) AddSliceCF(currentSliceIndex, b, pivotB.rotation * Forward, 1);

    Vector3 e1, e2;
    // The sign of alpha tells which edge is the outer one: the left edge above zero, otherwise the
    // right. e1 and e2 are that edge's points square to each leg at the pivot.
    if (alpha > 0) {
        e1 = b + Perpendicular(dAB) * leftWidth;
        e2 = b + Perpendicular(dBC) * leftWidth;
    } else {
        e1 = b - Perpendicular(dAB) * rightWidth;
        e2 = b - Perpendicular(dBC) * rightWidth;
    }
    // The arc excludes e1 and e2: a 90 degree turn with a subAngle of 15 adds six slices between
    // them.
    for (const auto& [position, direction] : GenerateArc(b, e1, e2, subAngle))
        AddSliceAB(currentSliceIndex, q, position, alpha > 0);
    if (!right) AddSliceCF(currentSliceIndex, f2, legBC, 1);
    return {f2, legBC};
}

Vector3 SliceGenerator::FindCrossPoint(const Vector3& b, const Vector3& ba, const Vector3& bc) const {
    const Vector3 bisector = CurvyMath::Normalize(ba + bc);
    const float angle = CurvyMath::Angle(ba, bc);
    const float w = CurvyMath::SignedAngle(ba, bc, angle) > 0 ? leftWidth : rightWidth;
    const float halfSine = std::fabs(std::sin(angle * Mathf::Deg2Rad / 2));
    // A reversal or a zero-length leg has no inner meeting point; the corner collapses onto the pivot.
    if (halfSine < MinHalfAngleSine) return b;
    return b + bisector * w / halfSine;
}

// h flips the bisector so that left and right stay on their own sides whichever way the path
// turns. For e = -90 and both widths 1, h is -1 and s about 0.707, so left lies 1.41 along the
// bisector and is the inner point, and right lies 1.41 the opposite way.
SliceGenerator::CrossPoints SliceGenerator::FindCrossPoint2(const Vector3& b, const Vector3& ba,
                                                            const Vector3& bc) const {
    const Vector3 bisector = CurvyMath::Normalize(ba + bc);
    const float e = CurvyMath::SignedAngle(ba, bc);
    const float h = e < 0 ? -1.0f : 1.0f;
    const float s = std::sin(std::fabs(e) * Mathf::Deg2Rad / 2);
    if (s < MinHalfAngleSine) return {b, b, b, s};
    const Vector3 left = b - bisector * h * leftWidth / s;
    const Vector3 right = b + bisector * h * rightWidth / s;
    return {left, right, e < 0 ? left : right, s};
}

// Drops a perpendicular from throughPoint onto the line through p1 and p2: for (0, 0, 0), (0, 0,
// 10) and the point (1, 0, 9) the foot is (0, 0, 9). The foot is not limited to the segment. If d
// is zero the result stays at p1.
SliceGenerator::PositionDirection SliceGenerator::CalculatePerpendicularSlice(const Vector3& p1,
                                                                              const Vector3& p2,
                                                                              const Vector3& throughPoint) {
    const Vector3 d = CurvyMath::Normalize(p2 - p1);
    const float lengthSquared = glm::dot(d, d);
    const float along = lengthSquared > 0 ? glm::dot(throughPoint - p1, d) / lengthSquared : 0.0f;
    return {p1 + d * along, d};
}

// Spaces slices evenly round x between p1 and p2, leaving the ends to the caller;
// HandleUniformCurve adds them itself. Passing false for left or right replaces that half of the
// fan by a slice at its middle. The radius comes from p1 alone. With both flags true and an arc
// narrower than one step, no slice is added and the result is x with a zero direction.
SliceGenerator::PositionDirection SliceGenerator::CreateFanSubdivision(int& currentSliceIndex,
                                                                       const Vector3& x, const Vector3& p1,
                                                                       const Vector3& p2, float stepDegree,
                                                                       bool left, bool right) {
    const Vector3 d1 = CurvyMath::Normalize(p1 - x);
    const Vector3 d2 = CurvyMath::Normalize(p2 - x);
    const float phi = CurvyMath::Angle(d1, d2);
    // Flips the tangent with the sense of the turn, so that forward leads from p1 towards p2 in
    // bends to either side.
    const float sigma = CurvyMath::SignedAngle(d1, d2, phi) < 0 ? 1.0f : -1.0f;
    const float r = glm::distance(x, p1);
    const int m = StepCount(phi, stepDegree);

    _currentFan.clear();
    PositionDirection last{x, Vector3(0)};
    const auto add = [&](float t) {
        const Vector3 v = CurvyMath::Slerp(d1, d2, t);
        const Vector3 forward(-v.z * sigma, 0, v.x * sigma);
        AddSliceCF(currentSliceIndex, x + v * r, forward, 1);
        // AddSliceCF has already advanced the index, so the slice just written is one below it.
        _currentFan.push_back(currentSliceIndex - 1);
        last = {x + v * r, forward};
    };
    if (!left) add(0.5f);
    for (int i = 1; i <= m; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(m + 1);
        if ((!left && t < 0.5f) || (!right && t > 0.5f)) continue;
        add(t);
    }
    if (!right) add(0.5f);
    StoreCurrentFan();
    return last;
}

SliceGenerator::ArcSequence::ArcSequence(const Vector3& center, const Vector3& p1, const Vector3& p2,
                                         float stepDegree)
    : _center(center),
      _from(CurvyMath::Normalize(p1 - center)),
      _to(CurvyMath::Normalize(p2 - center)),
      _radius(glm::distance(center, p1)),
      _count(StepCount(CurvyMath::Angle(_from, _to), stepDegree)) {}

// Dividing by _count + 1 keeps both ends out: six points in 90 degrees stand at sevenths, about
// 12.9 degrees apart.
SliceGenerator::PositionDirection SliceGenerator::ArcSequence::At(int i) const {
    const Vector3 v =
        CurvyMath::Slerp(_from, _to, static_cast<float>(i + 1) / static_cast<float>(_count + 1));
    return {_center + v * _radius, v};
}

// Tests the last slice of each fan against the whole next fan. On a crossing it removes that
// slice, the first slice of the next fan and the loose slices between them. With fans {3, 4, 5}
// and {8, 9, 10} and 5 crossing 9, slices 5 to 8 go and the fans become {3, 4} and {5, 6}. Each
// pass handles one pair and then starts over, for ten pairs at most.
void SliceGenerator::RemoveOverlappingSlices() {
    if (_slices.size() < 6 || _fanGroups.size() < 2) return;
    for (int pass = 0; pass < 10; ++pass) {
        bool removed = false;
        for (std::size_t k = 0; k + 1 < _fanGroups.size() && !removed; ++k) {
            const auto& fanA = _fanGroups[k];
            const auto& fanB = _fanGroups[k + 1];
            // A fan emptied by an earlier pass stays in the list and is passed over here.
            if (fanA.empty() || fanB.empty()) continue;
            const int count = static_cast<int>(_slices.size());
            const int a = fanA.back();
            const bool crosses = std::any_of(fanB.begin(), fanB.end(), [&](int b) {
                return a < count && b < count && SlicesIntersect(a, b);
            });
            if (!crosses) continue;

            const int firstOfNext = fanB.front();
            std::vector<int> doomed = FindSlicesBetweenFans(a, firstOfNext);
            doomed.push_back(a);
            doomed.push_back(firstOfNext);
            // Highest index first, so that erasing one slice does not shift those still to go.
            std::sort(doomed.begin(), doomed.end(), std::greater<>());
            doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
            for (const int index : doomed) {
                // Has to precede the index shift below; otherwise the fan would keep this number,
                // which then belongs to the slice that followed.
                RemoveSliceFromAllFans(index);
                if (index >= static_cast<int>(_slices.size())) continue;
                // Back to the pool rather than dropped, so a later generation of the same size reuses it.
                _slicePool.push_back(std::move(_slices[static_cast<std::size_t>(index)]));
                _slices.erase(_slices.begin() + index);
                AdjustFanIndicesAfterRemoval(index);
            }
            removed = true;
        }
        if (!removed) return;
    }
}

// The sides come from forward crossed with world up, so the segment is horizontal whatever the
// slope of the path.
std::pair<Vector3, Vector3> SliceGenerator::WidthSegment(const Slice& slice) const {
    const Vector3 n = CurvyMath::Normalize(glm::cross(slice.forward, Up));
    return {slice.center - n * leftWidth, slice.center + n * rightWidth};
}

bool SliceGenerator::SlicesIntersect(int index1, int index2) const {
    const int count = static_cast<int>(_slices.size());
    if (index1 < 0 || index2 < 0 || index1 >= count || index2 >= count) return false;
    const auto [p1, q1] = WidthSegment(*_slices[static_cast<std::size_t>(index1)]);
    const auto [p2, q2] = WidthSegment(*_slices[static_cast<std::size_t>(index2)]);
    return LineSegmentsIntersectXZ(p1, q1, p2, q2);
}

// The ends of each segment must lie strictly on opposite sides of the other, so touching or
// collinear segments do not cross. For (-1, 0) to (1, 0) and (0, -1) to (0, 1) in x and z, o1 to
// o4 are 2, -2, -2 and 2: a crossing.
bool SliceGenerator::LineSegmentsIntersectXZ(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                                             const Vector3& q2) {
    const auto k = [](const Vector3& u, const Vector3& v) { return u.z * v.x - u.x * v.z; };
    const float o1 = k(q1 - p1, p2 - p1);
    const float o2 = k(q1 - p1, q2 - p1);
    const float o3 = (p1.x - p2.x) * (q2.z - p2.z) - (p1.z - p2.z) * (q2.x - p2.x);
    const float o4 = (q1.x - p2.x) * (q2.z - p2.z) - (q1.z - p2.z) * (q2.x - p2.x);
    return OppositeSigns(o1, o2) && OppositeSigns(o3, o4);
}

std::vector<int> SliceGenerator::FindSlicesBetweenFans(int endSliceIdx, int startSliceIdx) const {
    std::vector<int> between;
    const int low = std::min(endSliceIdx, startSliceIdx);
    const int high = std::max(endSliceIdx, startSliceIdx);
    // Both bounds are excluded and members of any fan are skipped, which leaves only loose slices.
    for (int index = low + 1; index < high; ++index) {
        const bool inFan =
            std::any_of(_fanGroups.begin(), _fanGroups.end(), [index](const std::vector<int>& fan) {
                return std::find(fan.begin(), fan.end(), index) != fan.end();
            });
        if (!inFan) between.push_back(index);
    }
    return between;
}

void SliceGenerator::RemoveSliceFromAllFans(int sliceIdx) {
    for (auto& fan : _fanGroups) {
        // A reverse iterator's base() points one element further on, hence the step with std::next
        // before converting it for erase.
        const auto last = std::find(fan.rbegin(), fan.rend(), sliceIdx);
        if (last != fan.rend()) fan.erase(std::next(last).base());
    }
}

void SliceGenerator::AdjustFanIndicesAfterRemoval(int removedIndex) {
    for (auto& fan : _fanGroups) {
        for (int& index : fan) {
            // After slice 5 is removed, an index of 9 becomes 8 and an index of 3 stays.
            if (index > removedIndex) --index;
        }
    }
}

}  // namespace TileMesh
