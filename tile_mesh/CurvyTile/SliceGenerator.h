/*
 * Gathers the settings, working storage and results for sweeping one tile's profile along its
 * path. The corner handlers share a running slice index: each first fills the leg leading into the
 * bend, then the bend itself, and hands back the position and direction at which the path leaves
 * it. Slices made by the fan code are also listed by index in fan groups, so taking a slice out of
 * the list means correcting those groups too. The geometric tests work from a slice's centre, its
 * forward and the two widths.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Math/Vector.h"
#include "tile_mesh/CurvyTile/CapConfig.h"
#include "tile_mesh/CurvyTile/CurveType.h"
#include "tile_mesh/CurvyTile/PivotControl.h"
#include "tile_mesh/CurvyTile/Slice.h"

namespace engine {
class Sprite;
}

namespace TileMesh {

// Turns a tile's pivots into the ordered slices its profile is swept along: extended ends, cap
// boundaries, evenly spaced sub-slices on straight runs, one of three corner styles at each bend,
// overlap removal between neighbouring corner fans, and each slice's distance and texture V.
// Slice records are recycled between generations and through a pool shared by every generator.
class SliceGenerator {
public:
    // Decides whether the stretch corner leaves out the perpendicular slice on one side of the
    // bend. ForceOn leaves it out, ForceOff keeps it. Auto leaves it out when it would lie closer
    // to the pivot than half the leg's length: on a leg of 10, a slice 3 from the pivot goes and
    // one 6 away stays.
    enum class DiagonalMode : int32_t { Auto = 0, ForceOn = 1, ForceOff = 2 };

    using PositionDirection = std::pair<engine::Vector3, engine::Vector3>;

    // Points along an arc about a centre, from one end towards the other, the ends excluded. Each
    // enumeration starts afresh.
    class ArcSequence {
    public:
        // Holds a plain pointer to its sequence and works out the point anew at each dereference,
        // so the sequence must outlive the iterator. A range-for over a temporary sequence meets
        // this, because the loop keeps the temporary alive.
        class Iterator {
        public:
            using value_type = PositionDirection;
            using difference_type = std::ptrdiff_t;
            Iterator() = default;
            Iterator(const ArcSequence* arc, int index) : _arc(arc), _index(index) {}
            PositionDirection operator*() const { return _arc->At(_index); }
            Iterator& operator++() {
                ++_index;
                return *this;
            }
            bool operator==(const Iterator& other) const { return _index == other._index; }

        private:
            const ArcSequence* _arc = nullptr;
            int _index = 0;
        };

        // p1 sets both the radius and the starting direction, whereas p2 gives a direction alone;
        // its distance from the centre plays no part. A stepDegree of zero or less yields an empty
        // sequence.
        ArcSequence(const engine::Vector3& center, const engine::Vector3& p1, const engine::Vector3& p2,
                    float stepDegree);
        Iterator begin() const { return {this, 0}; }
        Iterator end() const { return {this, _count}; }
        int count() const { return _count; }
        PositionDirection At(int i) const;

    private:
        engine::Vector3 _center;
        engine::Vector3 _from;
        engine::Vector3 _to;
        float _radius;
        // Derived from _from and _to in the constructor. Members are initialised in declaration
        // order, so it has to stay below them.
        int _count;
    };

    std::vector<engine::Vector3> positions;
    std::vector<PivotControl> pivotControls;
    float subDivision = 1.0f;
    // Both widths are measured from the slice centre. For a forward of (0, 0, 1) the left end lies
    // towards +X and the right end towards -X.
    float leftWidth = 1.0f;
    float rightWidth = 1.0f;
    // In degrees. Fans and arcs get floor(angle / subAngle) slices between their ends; zero or a
    // negative value gives none.
    float subAngle = 15.0f;
    // Pushes the centre of a bend out past the point where the inner edges meet, as a fraction of
    // that point's distance from the pivot. With both widths 1, a value of 0.1 gives a uniform fan
    // a radius of 1.1, so its inner ends stay 0.1 clear of the centre instead of all meeting
    // there.
    float innerCurve = 0.1f;
    CurveType defaultCurveType = CurveType::Uniform;
    CapConfig startCap;
    CapConfig endCap;
    float extrudeCap = 0.0f;
    DiagonalMode leftDiagonalMode = DiagonalMode::Auto;
    DiagonalMode rightDiagonalMode = DiagonalMode::Auto;

    const SliceList& slices() const { return _slices; }
    // The numbers index slices(), so they hold only until that list next changes. A group can be
    // empty once overlap removal has taken its slices.
    const std::vector<std::vector<int>>& fanGroups() const { return _fanGroups; }
    bool uniformCurve() const { return defaultCurveType == CurveType::Uniform; }
    // Passing false selects Stretch, while uniformCurve() answers false for every type other than
    // Uniform.
    void setUniformCurve(bool uniform) {
        defaultCurveType = uniform ? CurveType::Uniform : CurveType::Stretch;
    }

    // The pool every generator takes slices from and returns surplus slices to.
    static SliceList& slicePool() { return _slicePool; }

    void SetPositions(const std::vector<engine::Vector3>& newPositions, float border);
    void ConvertPositionsToPivotControls(const std::vector<engine::Vector3>& newPositions);
    void SetPivotControls(const std::vector<PivotControl>& controls, float border);
    // Pivots are always set together with positions, so there is nothing to rebuild.
    void EnsurePivotControlsFromPositions() {}
    // Start cap from the sprite's bottom border, end cap from its top border; no sprite, no caps.
    void ConfigureCap(const engine::Sprite* sprite);
    void GenerateSlices();
    engine::Vector3 GetEffectiveForward(const engine::Vector3& autoCalculatedForward,
                                        const PivotControl& pivotControl) const;

    // Slice primitives: each writes the slice at index and advances it.
    bool AddSliceCF(int& index, const engine::Vector3& center, const engine::Vector3& forward, float length,
                    float scaleLeft = 1.0f, float scaleRight = 1.0f);
    bool AddSliceAB(int& index, const engine::Vector3& a, const engine::Vector3& b, bool swap);
    void AddSliceLCR(int& index, const engine::Vector3& left, const engine::Vector3& center,
                     const engine::Vector3& right);
    void AddSubSlice2(int& currentSliceIndex, const engine::Vector3& from, const engine::Vector3& fromForward,
                      const engine::Vector3& to, const engine::Vector3& toForward);
    void AddSubSlice(int& currentSliceIndex, const engine::Vector3& from, const engine::Vector3& to);
    void ResizeCachedSlices(int requiredCount);
    void MapUVToSlices();

    // Corners.
    PositionDirection HandleStraightCorner(const engine::Vector3& a, const engine::Vector3& b,
                                           const engine::Vector3& c, int& currentSliceIndex,
                                           const PivotControl& pivotB, const engine::Vector3& prevDirection);
    PositionDirection HandleUniformCurve(const engine::Vector3& a, const engine::Vector3& b,
                                         const engine::Vector3& c, int& currentSliceIndex,
                                         const PivotControl& pivotB, const engine::Vector3& prevDirection);
    PositionDirection HandleStretchCurve(const engine::Vector3& a, const engine::Vector3& b,
                                         const engine::Vector3& c, int& currentSliceIndex,
                                         const PivotControl& pivotB, const engine::Vector3& prevDirection);
    engine::Vector3 FindCrossPoint(const engine::Vector3& b, const engine::Vector3& ba,
                                   const engine::Vector3& bc) const;
    // Where the edges of the two legs meet around a pivot. inner repeats left or right, whichever
    // lies inside the bend. When the legs fold back on themselves all three points are the pivot
    // and halfAngleSine is close to zero.
    struct CrossPoints {
        engine::Vector3 left;
        engine::Vector3 right;
        engine::Vector3 inner;
        float halfAngleSine;
    };
    CrossPoints FindCrossPoint2(const engine::Vector3& b, const engine::Vector3& ba,
                                const engine::Vector3& bc) const;
    static PositionDirection CalculatePerpendicularSlice(const engine::Vector3& p1, const engine::Vector3& p2,
                                                         const engine::Vector3& throughPoint);
    PositionDirection CreateFanSubdivision(int& currentSliceIndex, const engine::Vector3& x,
                                           const engine::Vector3& p1, const engine::Vector3& p2,
                                           float stepDegree, bool left, bool right);
    static ArcSequence GenerateArc(const engine::Vector3& center, const engine::Vector3& p1,
                                   const engine::Vector3& p2, float stepDegree) {
        return {center, p1, p2, stepDegree};
    }

    // Overlap removal between neighbouring fans.
    void RemoveOverlappingSlices();
    bool SlicesIntersect(int index1, int index2) const;
    static bool LineSegmentsIntersectXZ(const engine::Vector3& p1, const engine::Vector3& q1,
                                        const engine::Vector3& p2, const engine::Vector3& q2);
    std::vector<int> FindSlicesBetweenFans(int endSliceIdx, int startSliceIdx) const;
    void RemoveSliceFromAllFans(int sliceIdx);
    void AdjustFanIndicesAfterRemoval(int removedIndex);

    // Analysis of a generated slice list; nothing in the generation uses these.
    static bool ArePointsCollinear(const engine::Vector3& a, const engine::Vector3& b,
                                   const engine::Vector3& c, float tolerance);
    bool IsSlicePartOfFan(int sliceIndex) const;
    std::pair<int, int> FindFanContaining(int sliceIndex) const;
    std::vector<std::vector<int>> FindAllFans() const;
    void RebuildSlicesFromFans(const std::vector<std::vector<int>>& fans);
    bool SlicesActuallyOverlapIn3D(int index1, int index2) const;
    bool SlicesActuallyIntersect(const Slice& slice1, const Slice& slice2) const;
    bool HasSignificantOverlappingArea(const engine::Vector3& left1, const engine::Vector3& right1,
                                       const engine::Vector3& forward1, const engine::Vector3& left2,
                                       const engine::Vector3& right2, const engine::Vector3& forward2) const;
    static float CalculatePolygonOverlapArea(const std::vector<engine::Vector3>& poly1,
                                             const std::vector<engine::Vector3>& poly2);
    static engine::Vector3 GetPolygonCenter(const std::vector<engine::Vector3>& poly);
    static float GetPolygonAvgSize(const std::vector<engine::Vector3>& poly);
    // Gives 1 for (1, 0, 0) with (0, 0, 1) and -1 with the arguments swapped; height is ignored.
    static float CrossProductXZ(const engine::Vector3& a, const engine::Vector3& b) {
        return a.x * b.z - a.z * b.x;
    }
    int FindWorstOverlapSlice(int i, int j) const;
    bool IsCornerOverlap(int i, int j) const;
    int FindCornerBetween(int i, int j) const;
    std::optional<std::pair<int, int>> FindFanRange(int sliceIndex) const;
    std::optional<std::pair<int, int>> FindFanRangeAroundCorner(int cornerIndex, bool beforeCorner) const;
    bool DoSlicesIntersect(const Slice& slice1, const Slice& slice2) const;
    static bool LineSegmentsIntersect(const engine::Vector3& p1, const engine::Vector3& q1,
                                      const engine::Vector3& p2, const engine::Vector3& q2);

private:
    // The two ends of a slice's width segment (scale ignored).
    std::pair<engine::Vector3, engine::Vector3> WidthSegment(const Slice& slice) const;
    void ClearFans();
    void StoreCurrentFan();
    void AddCapPivot(int index, const engine::Vector3& position, PivotControl from,
                     const engine::Vector3& direction);

    SliceList _slices;
    std::vector<std::vector<int>> _fanGroups;
    // Indices of the fan being built. CreateFanSubdivision clears it first and hands it on through
    // StoreCurrentFan at the end.
    std::vector<int> _currentFan;
    // Storage of emptied fans and of the working pivot copies, kept so regeneration does not allocate.
    std::vector<std::vector<int>> _spareFans;
    std::vector<PivotControl> _workControls;
    std::vector<engine::Vector3> _workPositions;

    // One list for the whole program, used without a lock, so generators must not run on several
    // threads at once.
    static inline SliceList _slicePool;
};

}  // namespace TileMesh
