// Analysis of a generated slice list: density-based fan detection, overlap measures and corner search.
#include <algorithm>
#include <cmath>

#include "platform/Log/Debug.h"
#include "platform/Math/Mathf.h"
#include "tile_mesh/CurvyTile/CurvyMath.h"
#include "tile_mesh/CurvyTile/SliceGenerator.h"

namespace TileMesh {

using engine::Debug;
using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float FanTurnDegrees = 20.0f;
// Segments belong to a range while they point within this angle of a fixed reference segment.
constexpr float FanSpreadDegrees = 45.0f;

}  // namespace

// The cross product's length is twice the triangle's area, so tolerance limits an area and not a
// distance. With a at the origin, b at (10, 0, 0) and c at (5, 0, 0.1) the length is 1, and the
// points pass only for a tolerance above 1.
bool SliceGenerator::ArePointsCollinear(const Vector3& a, const Vector3& b, const Vector3& c,
                                        float tolerance) {
    const Vector3 cross = glm::cross(b - a, c - a);
    return glm::dot(cross, cross) < tolerance * tolerance;
}

// Judges by crowding, not direction: slices per unit of pos, in a window of up to five neighbours
// either side, must be more than twice the average of the whole list. With 21 slices over 20 units
// the average is 1.05; a window of 11 slices over 3 units gives 3.67 and qualifies, over 8 units
// it gives 1.38 and does not. The first and last slices never qualify.
bool SliceGenerator::IsSlicePartOfFan(int sliceIndex) const {
    const int n = static_cast<int>(_slices.size());
    if (sliceIndex <= 0 || sliceIndex >= n - 1) return false;
    const int start = sliceIndex < 6 ? 0 : sliceIndex - 5;
    const int end = std::min(n - 1, sliceIndex + 5);
    const int windowCount = end - start + 1;
    const float windowSpan = _slices[end]->pos - _slices[start]->pos;
    if (windowCount <= 2 || windowSpan <= 0) return false;
    const float totalSpan = _slices[n - 1]->pos - _slices[0]->pos;
    if (totalSpan <= 0) return false;
    const float density = static_cast<float>(windowCount) / windowSpan;
    const float average = static_cast<float>(n) / totalSpan;
    return density / average > 2.0f;
}

// Grows outwards while the next neighbour qualifies, without testing sliceIndex itself, so the
// caller has to do that first. Both ends are inclusive, and with no qualifying neighbour they are
// sliceIndex itself.
std::pair<int, int> SliceGenerator::FindFanContaining(int sliceIndex) const {
    const int n = static_cast<int>(_slices.size());
    int start = sliceIndex;
    while (start > 0 && IsSlicePartOfFan(start - 1))
        --start;
    int end = sliceIndex;
    while (end < n - 1 && IsSlicePartOfFan(end + 1))
        ++end;
    return {start, end};
}

std::vector<std::vector<int>> SliceGenerator::FindAllFans() const {
    Debug::Log("=== FindAllFans STARTED ===");
    const int n = static_cast<int>(_slices.size());
    std::vector<bool> visited(static_cast<std::size_t>(n), false);
    std::vector<std::vector<int>> fans;
    for (int i = 0; i < n; ++i) {
        if (visited[static_cast<std::size_t>(i)] || !IsSlicePartOfFan(i)) continue;
        Debug::LogFormat("Slice {0} is part of fan - analyzing neighborhood", i);
        const auto [start, end] = FindFanContaining(i);
        const int size = end - start + 1;
        Debug::LogFormat("Fan found: slices {0} to {1} (size: {2})", start, end, size);
        std::vector<int> fan;
        // Marking the whole run keeps the outer loop from reporting it again from its next slice.
        for (int k = start; k <= end; ++k) {
            visited[static_cast<std::size_t>(k)] = true;
            fan.push_back(k);
        }
        if (size > 2) fans.push_back(std::move(fan));
    }
    return fans;
}

// Drops the slices that IsSlicePartOfFan accepts but no given fan lists; the others stay in order.
// Given the result of FindAllFans, it therefore removes just the crowded runs of one or two
// slices, which that method does not return. Indices outside the list are ignored.
void SliceGenerator::RebuildSlicesFromFans(const std::vector<std::vector<int>>& fans) {
    const int n = static_cast<int>(_slices.size());
    std::vector<bool> keep(static_cast<std::size_t>(n), false);
    for (const auto& fan : fans) {
        for (const int index : fan) {
            if (index >= 0 && index < n) keep[static_cast<std::size_t>(index)] = true;
        }
    }
    // The flags must be complete before the loop below moves any slice, since IsSlicePartOfFan
    // reads pos from neighbouring slices.
    for (int i = 0; i < n; ++i) {
        if (!IsSlicePartOfFan(i)) keep[static_cast<std::size_t>(i)] = true;
    }
    SliceList kept;
    for (int i = 0; i < n; ++i) {
        auto& slice = _slices[static_cast<std::size_t>(i)];
        if (keep[static_cast<std::size_t>(i)]) {
            kept.push_back(std::move(slice));
        } else {
            _slicePool.push_back(std::move(slice));
        }
    }
    _slices = std::move(kept);
}

// Compares centres and directions only. With both widths 1 the centres must be less than 1 apart,
// and the forwards within about 45 degrees, a cosine above 0.7.
bool SliceGenerator::SlicesActuallyOverlapIn3D(int index1, int index2) const {
    const int n = static_cast<int>(_slices.size());
    if (index1 < 0 || index2 < 0 || index1 >= n || index2 >= n) return false;
    const Slice& a = *_slices[static_cast<std::size_t>(index1)];
    const Slice& b = *_slices[static_cast<std::size_t>(index2)];
    return glm::distance(a.center, b.center) < 0.5f * (leftWidth + rightWidth) &&
           glm::dot(CurvyMath::Normalize(a.forward), CurvyMath::Normalize(b.forward)) > 0.7f;
}

bool SliceGenerator::SlicesActuallyIntersect(const Slice& slice1, const Slice& slice2) const {
    const auto [left1, right1] = WidthSegment(slice1);
    const auto [left2, right2] = WidthSegment(slice2);
    return HasSignificantOverlappingArea(left1, right1, slice1.forward, left2, right2, slice2.forward);
}

// Widens each slice into a quad reaching g ahead and g behind, and asks whether the estimated
// overlap exceeds a tenth of the smaller quad. forward needs unit length for the quad to match the
// area computed here. With both widths 1 each quad is 2 by 2, the limit is 0.4, and the estimate
// passes it once the centres are closer than about 0.78.
bool SliceGenerator::HasSignificantOverlappingArea(const Vector3& left1, const Vector3& right1,
                                                   const Vector3& forward1, const Vector3& left2,
                                                   const Vector3& right2, const Vector3& forward2) const {
    const float g = (leftWidth + rightWidth) / 2;
    const auto quad = [g](const Vector3& left, const Vector3& right, const Vector3& forward) {
        return std::vector<Vector3>{left - forward * g, right - forward * g, right + forward * g,
                                    left + forward * g};
    };
    const float overlap =
        CalculatePolygonOverlapArea(quad(left1, right1, forward1), quad(left2, right2, forward2));
    const float smaller =
        std::min(2 * g * glm::distance(left1, right1), 2 * g * glm::distance(left2, right2));
    return overlap > 0.1f * smaller;
}

// An estimate, not a clipped area: only the centre distance and each polygon's mean
// centre-to-vertex distance count. Two 2 by 2 squares have a size of 1.414 each; with centres
// 0.707 apart t is 0.5 and the result 0.5, and on the same centre the result is 2 although they
// share 4.
float SliceGenerator::CalculatePolygonOverlapArea(const std::vector<Vector3>& poly1,
                                                  const std::vector<Vector3>& poly2) {
    const float c = glm::distance(GetPolygonCenter(poly1), GetPolygonCenter(poly2));
    const float s1 = GetPolygonAvgSize(poly1);
    const float s2 = GetPolygonAvgSize(poly2);
    const float m = (s1 + s2) / 2;
    if (m <= 0 || c > m) return 0.0f;
    const float t = Mathf::Clamp01(1 - c / m);
    return s1 * s2 * t * t;
}

Vector3 SliceGenerator::GetPolygonCenter(const std::vector<Vector3>& poly) {
    if (poly.empty()) return Vector3(0);
    Vector3 sum(0);
    for (const auto& vertex : poly)
        sum += vertex;
    return sum / static_cast<float>(poly.size());
}

float SliceGenerator::GetPolygonAvgSize(const std::vector<Vector3>& poly) {
    if (poly.empty()) return 0.0f;
    const Vector3 center = GetPolygonCenter(poly);
    float sum = 0.0f;
    for (const auto& vertex : poly)
        sum += glm::distance(vertex, center);
    return sum / static_cast<float>(poly.size());
}

// Returns whichever of i and j intersects more of the other slices. Equal counts go to i, and an
// index out of range counts as zero.
int SliceGenerator::FindWorstOverlapSlice(int i, int j) const {
    const int n = static_cast<int>(_slices.size());
    const auto crossings = [&](int index) {
        int count = 0;
        if (index < 0 || index >= n) return count;
        for (int k = 0; k < n; ++k) {
            if (k != index && SlicesActuallyIntersect(*_slices[static_cast<std::size_t>(index)],
                                                      *_slices[static_cast<std::size_t>(k)]))
                ++count;
        }
        return count;
    };
    return crossings(i) < crossings(j) ? j : i;
}

// Compares the first segment after i with the last one before j and nothing between: for 4 and 8,
// segments 4-5 and 7-8. A path that bends and returns to its old direction gives false.
bool SliceGenerator::IsCornerOverlap(int i, int j) const {
    const int n = static_cast<int>(_slices.size());
    if (j - i <= 2 || i < 0 || j >= n) return false;
    const auto& c = _slices;
    const Vector3 first = CurvyMath::Normalize(c[i + 1]->center - c[i]->center);
    const Vector3 last = CurvyMath::Normalize(c[j]->center - c[j - 1]->center);
    return CurvyMath::Angle(first, last) > 30.0f;
}

// Returns the first slice strictly between i and j that turns by more than 15 degrees, not the
// sharpest, or -1. A bend spread over smaller steps yields none: a 90 degree fan in steps of about
// 13 stays under the limit at each slice.
int SliceGenerator::FindCornerBetween(int i, int j) const {
    const int n = static_cast<int>(_slices.size());
    for (int a = std::max(i + 1, 1); a < j && a < n - 1; ++a) {
        const Vector3 incoming = CurvyMath::Normalize(_slices[a]->center - _slices[a - 1]->center);
        const Vector3 outgoing = CurvyMath::Normalize(_slices[a + 1]->center - _slices[a]->center);
        const float angle = CurvyMath::Angle(incoming, outgoing);
        if (angle > 15.0f) {
            Debug::LogFormat("Corner found at {0} with angle {1:.1f}°", a, angle);
            return a;
        }
    }
    Debug::LogFormat("No corner found between {0} and {1} (checked angles < 15°)", i, j);
    return -1;
}

// Extends both ways against the segments into and out of sliceIndex, not against the previous
// segment. A gradual curve therefore ends the range once it has turned more than 45 degrees away,
// while a straight run beside the bend is included.
std::optional<std::pair<int, int>> SliceGenerator::FindFanRange(int sliceIndex) const {
    const int n = static_cast<int>(_slices.size());
    if (sliceIndex <= 0 || sliceIndex >= n - 1) return std::nullopt;
    const auto segment = [this](int k) { return _slices[k + 1]->center - _slices[k]->center; };
    const Vector3 incoming = segment(sliceIndex - 1);
    const Vector3 outgoing = segment(sliceIndex);
    if (CurvyMath::Angle(incoming, outgoing) < FanTurnDegrees) return std::nullopt;
    int start = sliceIndex;
    while (start > 0 && CurvyMath::Angle(segment(start - 1), incoming) <= FanSpreadDegrees)
        --start;
    int end = sliceIndex;
    while (end < n - 1 && CurvyMath::Angle(segment(end), outgoing) <= FanSpreadDegrees)
        ++end;
    if (end - start + 1 <= 2) return std::nullopt;
    return std::make_pair(start, end);
}

std::optional<std::pair<int, int>> SliceGenerator::FindFanRangeAroundCorner(int cornerIndex,
                                                                            bool beforeCorner) const {
    const int n = static_cast<int>(_slices.size());
    if (cornerIndex <= 0 || cornerIndex >= n - 1) return std::nullopt;
    const auto& c = _slices;
    // With the corner at 6, and segments 4-5 and 3-4 within reach of segment 5-6 but 2-3 not, the
    // result is {3, 5}. The corner itself is left out, and a range of one slice gives no result.
    if (beforeCorner) {
        const Vector3 reference = c[cornerIndex]->center - c[cornerIndex - 1]->center;
        int start = cornerIndex - 1;
        for (int k = cornerIndex - 1; k > 0; --k) {
            if (CurvyMath::Angle(c[k]->center - c[k - 1]->center, reference) > FanSpreadDegrees) break;
            start = k - 1;
        }
        if (start >= cornerIndex - 1) return std::nullopt;
        return std::make_pair(start, cornerIndex - 1);
    }
    // The reference points back along the outgoing leg, so forward segments seldom stay within reach.
    const Vector3 reference = c[cornerIndex]->center - c[cornerIndex + 1]->center;
    int end = cornerIndex + 1;
    for (int k = cornerIndex + 1; k < n - 1; ++k) {
        if (CurvyMath::Angle(c[k + 1]->center - c[k]->center, reference) > FanSpreadDegrees) break;
        end = k + 1;
    }
    if (end <= cornerIndex + 1) return std::nullopt;
    return std::make_pair(cornerIndex + 1, end);
}

// Works in three bands of centre distance. With both widths 1, slices more than 2.4 apart do not
// intersect, those less than 1.6 apart do, and in between the width segments have to meet.
bool SliceGenerator::DoSlicesIntersect(const Slice& slice1, const Slice& slice2) const {
    const float width = leftWidth + rightWidth;
    const float distance = glm::distance(slice1.center, slice2.center);
    if (distance > 1.2f * width) return false;
    const auto [p1, q1] = WidthSegment(slice1);
    const auto [p2, q2] = WidthSegment(slice2);
    return LineSegmentsIntersect(p1, q1, p2, q2) || distance < 0.8f * width;
}

// Solves p1 + t * r = p2 + u * s in XZ. Both t and u must lie in 0 to 1, ends included, so a
// shared end counts here, unlike in LineSegmentsIntersectXZ. Parallel segments give false even
// when they lie on each other, as den is then near zero.
bool SliceGenerator::LineSegmentsIntersect(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                                           const Vector3& q2) {
    const Vector3 r = q1 - p1;
    const Vector3 s = q2 - p2;
    const float den = r.x * s.z - r.z * s.x;
    if (std::fabs(den) < 1e-4f) return false;
    const Vector3 w = p2 - p1;
    const float t = (w.x * s.z - w.z * s.x) / den;
    const float u = (r.z * w.x - r.x * w.z) / den;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

}  // namespace TileMesh
