/*
 * Turns a path of pivots into the ordered slices along which a ribbon's profile is swept. The
 * setters only store input; GenerateSlices does the work on copies of it, lengthening the ends,
 * inserting cap points, then walking the points to emit slices for straight runs and corners. A
 * running index is the write cursor into the slice list, so records of the last run are
 * overwritten before new ones are taken from the pool. Texture V is assigned last, from distances
 * along the finished list.
 */
#include "tile_mesh/CurvyTile/SliceGenerator.h"

#include <cmath>

#include "platform/Math/Mathf.h"
#include "platform/Rendering/Sprite.h"
#include "tile_mesh/CurvyTile/CurvyMath.h"
#include "tile_mesh/CurvyTile/CurvyTileExtension.h"

namespace TileMesh {

using engine::Mathf;
using engine::Vector3;

namespace {

// Points nearer than this to the first point of a group are handled together as one corner.
constexpr float SkipDistance = 0.01f;
// Squared cross-product limit below which three points count as one straight run.
constexpr float CollinearLimit = 1e-4f * 1e-4f;

}  // namespace

// Rebuilds the pivots as well, so both lists describe the same path; slices change only when
// GenerateSlices runs.
void SliceGenerator::SetPositions(const std::vector<Vector3>& newPositions, float border) {
    extrudeCap = border;
    ConvertPositionsToPivotControls(newPositions);
    positions = newPositions;
}

// Each new pivot has no explicit rotation and the Auto curve type, so facings and corner styles
// set earlier are dropped.
void SliceGenerator::ConvertPositionsToPivotControls(const std::vector<Vector3>& newPositions) {
    pivotControls.clear();
    for (const auto& position : newPositions)
        pivotControls.emplace_back(position);
}

void SliceGenerator::SetPivotControls(const std::vector<PivotControl>& controls, float border) {
    pivotControls = controls;
    extrudeCap = border;
    positions.clear();
    for (const auto& control : pivotControls)
        positions.push_back(control.position);
}

// A cap keeps the sprite's proportions through two ratios. A 100 by 200 sprite with a bottom
// border of 20 gives 20/100 = 0.2, height against width, and 20/200 = 0.1, the share of the
// texture's height. Without a sprite both caps return to their defaults.
void SliceGenerator::ConfigureCap(const engine::Sprite* sprite) {
    if (!sprite) {
        startCap = CapConfig();
        endCap = CapConfig();
        return;
    }
    const float w = sprite->rect().width;
    const float h = sprite->rect().height;
    const engine::Vector4& border = sprite->border();  // left, bottom, right, top
    startCap = CapConfig(border.y / w, border.y / h);
    endCap = CapConfig(border.w / w, border.w / h);
}

// An explicit rotation wins over the path's direction; its facing is the rotated +z axis.
Vector3 SliceGenerator::GetEffectiveForward(const Vector3& autoCalculatedForward,
                                            const PivotControl& pivotControl) const {
    return pivotControl.useExplicitRotation ? pivotControl.rotation * Vector3(0, 0, 1)
                                            : autoCalculatedForward;
}

// The inserted pivot takes over an explicit facing from the end it belongs to, and otherwise looks
// along the path. Its curve type stays Auto.
void SliceGenerator::AddCapPivot(int index, const Vector3& position, PivotControl from,
                                 const Vector3& direction) {
    PivotControl cap(position);
    cap.useExplicitRotation = from.useExplicitRotation;
    cap.rotation = from.useExplicitRotation ? from.rotation : CurvyMath::LookFrame(direction);
    _workControls.insert(_workControls.begin() + index, cap);
}

// With fewer than two pivots there is no direction to follow, and the slices of the previous run
// stay as they are.
void SliceGenerator::GenerateSlices() {
    if (pivotControls.size() < 2) return;
    ClearFans();

    // Working copies: extension and caps must not move the pivots themselves.
    _workControls.assign(pivotControls.begin(), pivotControls.end());
    _workPositions.clear();
    for (const auto& control : _workControls)
        _workPositions.push_back(control.position);
    // c[i] and p[i] describe the same point, so every insertion or move below is made in both
    // lists.
    auto& c = _workControls;
    auto& p = _workPositions;

    // The ends move outward before the caps are placed, so caps are measured from the lengthened
    // ends. For pivots at z = 0 and 10, a border of 1 gives -1 and 11; with width 2 and a cap
    // ratio of 0.25 the cap points then land at -0.5 and 10.5.
    if (p.size() > 1 && extrudeCap > 0) {
        const std::size_t last = p.size() - 1;
        const Vector3 s = CurvyMath::Normalize(p[1] - p[0]);
        const Vector3 e = CurvyMath::Normalize(p[last] - p[last - 1]);
        p[0] -= s * extrudeCap;
        p[last] += e * extrudeCap;
        c[0].position = p[0];
        c[last].position = p[last];
    }
    const float width = leftWidth + rightWidth;
    if (startCap.hasCap() && p.size() > 1) {
        const Vector3 d = CurvyMath::Normalize(p[1] - p[0]);
        const Vector3 q = p[0] + d * startCap.heightWidthRatio * width;
        p.insert(p.begin() + 1, q);
        AddCapPivot(1, q, c[0], d);
    }
    if (endCap.hasCap() && p.size() > 1) {
        const int k = static_cast<int>(p.size()) - 1;
        const Vector3 d = CurvyMath::Normalize(p[k] - p[k - 1]);
        const Vector3 q = p[k] - d * endCap.heightWidthRatio * width;
        p.insert(p.begin() + k, q);
        // Only p has grown so far, so c[k] is still the end pivot; the insertion then moves it to
        // k + 1, level with its position.
        AddCapPivot(k, q, c[k], d);
    }

    const int count = static_cast<int>(p.size());
    int index = 0;
    // The first direction comes from the first point that does not coincide with the start.
    Vector3 firstDirection(0);
    for (int k = 1; k < count && firstDirection == Vector3(0); ++k)
        firstDirection = CurvyMath::Normalize(p[k] - p[0]);
    Vector3 f = GetEffectiveForward(firstDirection, c[0]);
    AddSliceCF(index, p[0], f, 1);
    Vector3 a = p[0];
    Vector3 prev = f;
    int i = 1;
    // At the top of each pass a is the point where the last corner or run ended, prev is the
    // direction there, and i is the first point not yet handled.
    while (i < count) {
        const Vector3 b = p[i];
        // j ends as the first point beyond the group around b. For z = 0, 5, 5.004 and 10 with i =
        // 1, it becomes 3, and 5.004 serves as the corner.
        int j = i + 1;
        while (j - 1 < count - 1 && glm::distance(b, p[j]) < SkipDistance)
            ++j;
        if (j == count) {
            // The end: points skipped here lie within reach of b, so the last point takes the slice and
            // faces away from the last point before that group (or keeps the previous direction).
            const Vector3 end = p[count - 1];
            Vector3 direction = CurvyMath::Normalize(end - p[i - 1]);
            if (direction == Vector3(0)) direction = prev;
            f = GetEffectiveForward(direction, c[count - 1]);
            AddSubSlice2(index, a, prev, end, f);
            AddSliceCF(index, end, f, 1);
            break;
        }
        const Vector3 pivotPoint = p[j - 1];
        const Vector3 next = p[j];
        const PivotControl& pivot = c[j - 1];
        // The cross product's length is twice the area of the triangle of the three points, so it
        // vanishes when they lie on one line, including a path that doubles back.
        const Vector3 bend = glm::cross(pivotPoint - a, next - a);
        if (glm::dot(bend, bend) < CollinearLimit) {
            f = GetEffectiveForward(CurvyMath::Normalize(next - pivotPoint), pivot);
            // The run ending at point 1 gets no sub-slices. With a start cap that run is the cap
            // itself, and MapUVToSlices reads the cap's length from slice 1.
            if (j - 1 > 1) AddSubSlice2(index, a, prev, pivotPoint, f);
            AddSliceCF(index, pivotPoint, f, 1);
            a = pivotPoint;
            prev = f;
        } else {
            // A pivot's own style overrides the default. Whatever is neither Straight nor Stretch
            // after this goes to HandleUniformCurve.
            const CurveType style = pivot.curveType == CurveType::Auto ? defaultCurveType : pivot.curveType;
            if (style == CurveType::Straight) {
                const auto [position, direction] =
                    HandleStraightCorner(a, pivotPoint, next, index, pivot, prev);
                a = position;
                prev = direction;
            } else {
                const auto corner = style == CurveType::Stretch
                                        ? HandleStretchCurve(a, pivotPoint, next, index, pivot, prev)
                                        : HandleUniformCurve(a, pivotPoint, next, index, pivot, prev);
                a = corner.first;
                // The curve ends away from the pivot, so the direction is taken afresh from its
                // end point towards the next point.
                prev = CurvyMath::Normalize(next - a);
            }
        }
        i = j;
    }

    // index now equals the number of slices written; leftovers of a longer previous run must go
    // before distances are measured. V comes last because it depends on the final list.
    ResizeCachedSlices(index);
    RemoveOverlappingSlices();
    MapUVToSlices();
}

// Writes at index and advances it, growing the list only when the cursor has reached its end.
// Reset leaves pos and V alone, so they hold old values until MapUVToSlices runs.
bool SliceGenerator::AddSliceCF(int& index, const Vector3& center, const Vector3& forward, float length,
                                float scaleLeft, float scaleRight) {
    if (index >= static_cast<int>(_slices.size()))
        _slices.push_back(CurvyTileExtension::TakeLastOrNew(_slicePool));
    _slices[static_cast<std::size_t>(index)]->Reset(center, forward, length, scaleLeft, scaleRight);
    ++index;
    return true;
}

// Spans a to b with one slice, its centre dividing the span as the widths do. Widths 1 and 3 with
// a at x = 0 and b at x = 8 put the centre at x = 2 with length 8/4 = 2; swapped, the centre is at
// x = 6 and the facing is reversed.
bool SliceGenerator::AddSliceAB(int& index, const Vector3& a, const Vector3& b, bool swap) {
    const float width = leftWidth + rightWidth;
    // Without any width the slice is centred.
    const float share = width > 0 ? Mathf::Clamp01(leftWidth / width) : 0.5f;
    const float t = swap ? Mathf::Clamp01(1.0f - share) : share;
    const Vector3 d = swap ? a - b : b - a;
    const float span = glm::distance(a, b);
    // (z, y, -x) is the span turned a quarter turn about y. It keeps the span's length, which is
    // allowed because a slice's forward need not be a unit vector.
    return AddSliceCF(index, a + (b - a) * t, Vector3(d.z, d.y, -d.x), width > 0 ? span / width : span);
}

// Keeps the given centre and puts the unevenness into the side scales: distances of 1 and 3 give
// length 4 with scales 0.25 and 0.75. Coinciding points share evenly, which avoids dividing by
// zero.
void SliceGenerator::AddSliceLCR(int& index, const Vector3& left, const Vector3& center,
                                 const Vector3& right) {
    const Vector3 n = CurvyMath::Normalize(right - left);
    const float dL = glm::distance(center, left);
    const float dR = glm::distance(center, right);
    const float total = dL + dR;
    AddSliceCF(index, center, Vector3(n.z, n.y, -n.x), total, total > 0 ? dL / total : 0.5f,
               total > 0 ? dR / total : 0.5f);
}

void SliceGenerator::AddSubSlice2(int& currentSliceIndex, const Vector3& from, const Vector3& fromForward,
                                  const Vector3& to, const Vector3& toForward) {
    const float dist = glm::distance(from, to);
    // A spacing that is not positive would ask for endless sub-slices: the run keeps its end slices only.
    if (!(subDivision > 0) || subDivision >= dist) return;
    // Rounding up keeps the spacing at or below subDivision: a run of 10 with spacing 3 gives m =
    // 4 and slices at 2.5, 5 and 7.5. The two end slices are left to the caller.
    const int m = static_cast<int>(std::ceil(dist / subDivision));
    const Vector3 u = CurvyMath::Normalize(to - from);
    const Vector3 a = CurvyMath::Normalize(fromForward);
    const Vector3 b = CurvyMath::Normalize(toForward);
    for (int i = 1; i < m; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(m);
        AddSliceCF(currentSliceIndex, from + u * dist * t, a + (b - a) * Mathf::Clamp01(t), 1);
    }
}

void SliceGenerator::AddSubSlice(int& currentSliceIndex, const Vector3& from, const Vector3& to) {
    const Vector3 facing = CurvyMath::Normalize(to - from);
    AddSubSlice2(currentSliceIndex, from, facing, to, facing);
}

void SliceGenerator::ResizeCachedSlices(int requiredCount) {
    const std::size_t required = static_cast<std::size_t>(std::max(0, requiredCount));
    if (_slices.size() > required) {
        // Surplus records move to the pool for reuse, leaving null pointers that the resize then
        // removes.
        for (std::size_t i = required; i < _slices.size(); ++i)
            _slicePool.push_back(std::move(_slices[i]));
        _slices.resize(required);
        return;
    }
    while (_slices.size() < required)
        _slices.push_back(CurvyTileExtension::TakeLastOrNew(_slicePool));
}

// Caps keep their fixed share of V and only the body between them stretches. With slices at 0,
// 0.5, 6, 11.5 and 12 and both cap shares 0.1, V becomes 0, 0.1, 0.5, 0.9 and 1.
void SliceGenerator::MapUVToSlices() {
    const int n = static_cast<int>(_slices.size());
    if (n == 0) return;
    _slices[0]->pos = 0;
    for (int i = 1; i < n; ++i)
        _slices[i]->pos = _slices[i - 1]->pos + _slices[i]->GetDistance(*_slices[i - 1]);
    const float total = _slices[n - 1]->pos;
    const bool hasStart = startCap.hasCap() && n > 1;
    const bool hasEnd = endCap.hasCap() && n > 1;
    const float a = hasStart ? startCap.v : 0.0f;
    const float s = hasStart ? _slices[1]->pos : 0.0f;
    const float b = hasEnd ? 1.0f - endCap.v : 1.0f;
    const float e = hasEnd ? total - _slices[n - 2]->pos : 0.0f;
    const float body = total - s - e;
    const int first = hasStart ? 1 : 0;
    const int last = hasEnd ? n - 2 : n - 1;
    for (int i = first; i <= last; ++i) {
        // Caps covering the whole ribbon leave no body to stretch: its slices sit at the start cap's V.
        const float v = body > 0 ? a + (b - a) * (_slices[i]->pos - s) / body : a;
        _slices[i]->uvV = v;
        _slices[i]->uvV2 = v;
    }
    // With caps the loop leaves out the end slices, so they are pinned here. A lone slice is both
    // first and last and ends up with V = 1.
    _slices[0]->uvV = _slices[0]->uvV2 = 0.0f;
    _slices[n - 1]->uvV = _slices[n - 1]->uvV2 = 1.0f;
}

// Moves the fans aside instead of freeing them, so StoreCurrentFan can reuse their storage in the
// next run.
void SliceGenerator::ClearFans() {
    for (auto& fan : _fanGroups)
        _spareFans.push_back(std::move(fan));
    _fanGroups.clear();
    _currentFan.clear();
}

void SliceGenerator::StoreCurrentFan() {
    if (!_currentFan.empty()) {
        if (_spareFans.empty()) {
            _fanGroups.emplace_back();
        } else {
            _fanGroups.push_back(std::move(_spareFans.back()));
            _spareFans.pop_back();
        }
        // Copying rather than moving lets both lists keep their storage; an empty fan never
        // becomes a group.
        _fanGroups.back().assign(_currentFan.begin(), _currentFan.end());
    }
    _currentFan.clear();
}

}  // namespace TileMesh
