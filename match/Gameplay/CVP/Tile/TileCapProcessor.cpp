/*
 * Turns cap modes and lengths into two signed offsets, positive outward and negative inward, and
 * applies them to a length or a list of points. Setters only store values and mark the offsets
 * stale; the next query recalculates them and later ones reuse them. The limit on the offsets
 * comes from SetLength, not from the points passed in, so with the length still at 0 the caps
 * shrink to nothing.
 */
#include "match/Gameplay/CVP/Tile/TileCapProcessor.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/Log/Debug.h"

namespace Match {

namespace {

float CapOffset(TileCapMode mode, float length) {
    if (mode == TileCapMode::Extend) return length;
    if (mode == TileCapMode::Inset) return -length;
    return 0;
}

// Moves point by distance along the direction from `from` to `to`; points closer than 0.001 give no
// direction.
engine::Vector3 MoveAlong(const engine::Vector3& point, const engine::Vector3& from,
                          const engine::Vector3& to, float distance) {
    const engine::Vector3 d = to - from;
    const float length = glm::length(d);
    // Also keeps the division below from a zero length. A one-point path ends here, since its
    // neighbour is the point itself, so an Extend cap adds a copy of that point.
    if (length < 0.001f) return point;
    return point + d / length * distance;
}

}  // namespace

TileCapProcessor& TileCapProcessor::SetLength(float length) {
    _originalLength = length;
    _isDirty = true;
    return *this;
}

TileCapProcessor& TileCapProcessor::SetCaps(TileCapMode startMode, TileCapMode endMode) {
    _config.startMode = startMode;
    _config.endMode = endMode;
    _isDirty = true;
    return *this;
}

TileCapProcessor& TileCapProcessor::SetCapLengths(float startLength, float endLength) {
    _config.startCapLength = std::max(startLength, 0.0f);
    _config.endCapLength = std::max(endLength, 0.0f);
    _isDirty = true;
    return *this;
}

void TileCapProcessor::Recalculate() {
    _startCapOffset = CapOffset(_config.startMode, _config.startCapLength);
    _endCapOffset = CapOffset(_config.endMode, _config.endCapLength);
    // Insets use up length just as extensions do: Extend 6 and Inset 2 total 8, not 4.
    const float total = std::abs(_startCapOffset) + std::abs(_endCapOffset);
    if (total > 0 && total > _originalLength) {
        // One factor for both keeps their ratio and signs. Length 6 with Extend 8 and Inset 4
        // totals 12, so the factor is 0.5, the offsets are 4 and -2 and the adjusted length is 8.
        const float factor = _originalLength / total;
        _startCapOffset *= factor;
        _endCapOffset *= factor;
        engine::Debug::LogWarning(fmt::format(
            "[TileCapProcessor] Caps exceed available length. Reduced proportionally by {:.2f}", factor));
    }
    _isDirty = false;
}

float TileCapProcessor::GetAdjustedLength() {
    EnsureCalculated();
    return _originalLength + _startCapOffset + _endCapOffset;
}

float TileCapProcessor::GetStartOffset() {
    EnsureCalculated();
    return _startCapOffset;
}

float TileCapProcessor::GetEndOffset() {
    EnsureCalculated();
    return _endCapOffset;
}

float TileCapProcessor::GetCenterOffset() {
    EnsureCalculated();
    return (_startCapOffset + _endCapOffset) * 0.5f;
}

std::vector<engine::Vector3> TileCapProcessor::GetProcessedPositions(
    const std::vector<engine::Vector3>& points) {
    if (points.empty()) return {};
    EnsureCalculated();
    // Points at y 0 and 10 with length 10, Inset 2 at the start and Extend 3 at the end become 2,
    // 10 and 13.
    std::vector<engine::Vector3> result = points;
    if (_config.startMode != TileCapMode::None && _config.startCapLength > 0) {
        const engine::Vector3& first = result.front();
        const engine::Vector3& second = result.size() > 1 ? result[1] : result.front();
        // Both ends move outward for Extend and inward for Inset.
        const engine::Vector3 p = MoveAlong(first, second, first, _startCapOffset);
        if (_config.startMode == TileCapMode::Inset) {
            result.front() = p;
        } else if (_config.startMode == TileCapMode::Extend) {
            // The insert invalidates the references first and second, so p has to be computed
            // before it.
            result.insert(result.begin(), p);
        }
    }
    if (_config.endMode != TileCapMode::None && _config.endCapLength > 0) {
        // Read after the start cap was applied, so on a short path the neighbour may be the moved
        // or added start point; it lies on the same line, and the direction holds.
        const engine::Vector3& last = result.back();
        const engine::Vector3& before = result.size() > 1 ? result[result.size() - 2] : result.back();
        const engine::Vector3 p = MoveAlong(last, before, last, _endCapOffset);
        if (_config.endMode == TileCapMode::Inset) {
            result.back() = p;
        } else if (_config.endMode == TileCapMode::Extend) {
            result.push_back(p);
        }
    }
    return result;
}

}  // namespace Match
