/*
 * Turns a sampled curve into a table of points with accumulated z travel and length fraction, then
 * answers lookups by finding the segment that holds a value and interpolating inside it.
 * CacheZDistanceMapping has to run first, as the lookups only read its table. Without a usable
 * mapping, points are looked up by index and game progress is returned unchanged.
 */
#include "tile_mesh/CurvyTile/CurveCache.h"

#include <cmath>

#include "platform/Log/Debug.h"
#include "platform/Math/Mathf.h"

namespace TileMesh {

using engine::Mathf;
using engine::Vector3;

namespace {

// Fraction of value between lower and upper; 0 when the span is not positive.
float Fraction(float value, float lower, float upper) {
    // Repeated points give a span of zero; returning 0 then selects the lower point and avoids a
    // division by zero.
    const float span = upper - lower;
    return span > 0.0f ? Mathf::Clamp01((value - lower) / span) : 0.0f;
}

}  // namespace

void CurveCache::CacheZDistanceMapping(const std::vector<Vector3>& curvePoints) {
    if (curvePoints.size() < 2) {
        _zMappingCached = false;
        return;
    }
    _cachePoints.clear();
    float totalLength = 0.0f;
    // The full length is needed before the second pass can store each point's share of it.
    for (std::size_t k = 1; k < curvePoints.size(); ++k)
        totalLength += glm::distance(curvePoints[k - 1], curvePoints[k]);
    float zDistance = 0.0f;
    float length = 0.0f;
    _cachePoints.emplace_back(curvePoints[0], 0.0f, 0.0f);
    for (std::size_t k = 1; k < curvePoints.size(); ++k) {
        // Absolute differences keep zDistance from ever falling, even where the curve turns back,
        // so searches over it stay ordered.
        zDistance += std::fabs(curvePoints[k].z - curvePoints[k - 1].z);
        length += glm::distance(curvePoints[k - 1], curvePoints[k]);
        _cachePoints.emplace_back(curvePoints[k], zDistance,
                                  totalLength > 0.0f ? length / totalLength : 0.0f);
    }
    _totalZDistance = zDistance;
    // A curve that never moves in z still has points to read, but no z travel to map progress
    // onto.
    _zMappingCached = totalLength > 0.0f && _totalZDistance > 0.0f;
}

Vector3 CurveCache::GetCurvePointAtProgress(float progress) const {
    if (!IsValid()) return Vector3(0);
    if (progress <= 0.0f) return _cachePoints.front().pos;
    if (progress >= 1.0f) return _cachePoints.back().pos;
    if (_zMappingCached) {
        for (std::size_t k = 1; k < _cachePoints.size(); ++k) {
            if (progress > _cachePoints[k].progress) continue;
            const CachePoint& lower = _cachePoints[k - 1];
            const CachePoint& upper = _cachePoints[k];
            return glm::mix(lower.pos, upper.pos, Fraction(progress, lower.progress, upper.progress));
        }
        return _cachePoints.back().pos;
    }
    // Spaces the points evenly regardless of their distances: with 5 points, progress 0.6 gives q
    // = 2.4, which is 0.4 of the way from point 2 to point 3.
    const float q = static_cast<float>(_cachePoints.size() - 1) * progress;
    const std::size_t i = static_cast<std::size_t>(std::floor(q));
    const std::size_t next = std::min(i + 1, _cachePoints.size() - 1);
    return glm::mix(_cachePoints[i].pos, _cachePoints[next].pos, Mathf::Clamp01(q - static_cast<float>(i)));
}

float CurveCache::GetCurveCenterXAtProgress(float progress) const {
    return IsValid() ? GetCurvePointAtProgress(progress).x : 0.0f;
}

float CurveCache::ConvertYDistanceToCurveProgress(float yDistance) const {
    // Compares with the points' own z coordinates, not the accumulated travel. If z turns back
    // along the curve, the first segment whose end reaches the value wins.
    if (!IsValid() || yDistance <= _cachePoints.front().pos.z) return 0.0f;
    if (yDistance >= _cachePoints.back().pos.z) return 1.0f;
    for (std::size_t k = 1; k < _cachePoints.size(); ++k) {
        if (yDistance > _cachePoints[k].pos.z) continue;
        const CachePoint& lower = _cachePoints[k - 1];
        const CachePoint& upper = _cachePoints[k];
        return Mathf::LerpUnclamped(lower.progress, upper.progress,
                                    Fraction(yDistance, lower.pos.z, upper.pos.z));
    }
    return 1.0f;
}

float CurveCache::ConvertGameProgressToCurveProgress(float gameProgress, float fingerDelta) const {
    if (!_zMappingCached || _totalZDistance <= 0.0f || _cachePoints.empty()) return gameProgress;
    if (_cachePoints.size() < 2) return 1.0f;
    // The finger offset is in units of z travel. For points (0,0,0), (3,0,4), (3,0,9) the travel
    // is 0, 4, 9 and the progress 0, 0.5, 1; game progress 0.5 without offset gives target 4.5, a
    // tenth into the second segment, so 0.55. A negative target is clamped to 0.
    const float target = _totalZDistance * gameProgress + fingerDelta;
    for (std::size_t k = 1; k < _cachePoints.size(); ++k) {
        if (_cachePoints[k].zDistance < target) continue;
        const CachePoint& lower = _cachePoints[k - 1];
        const CachePoint& upper = _cachePoints[k];
        return Mathf::LerpUnclamped(lower.progress, upper.progress,
                                    Fraction(target, lower.zDistance, upper.zDistance));
    }
    // The offset carried the target past the end of the curve.
    return 1.0f;
}

void CurveCache::LogDebugInfo(bool enableDebugLog) const {
    if (!enableDebugLog || _cachePoints.empty()) return;
    engine::Debug::LogFormat("[CurveCacheHelper] Z-distance mapping cached: {0} points, total Z: {1:.2f}",
                             _cachePoints.size(), _totalZDistance);
    for (std::size_t i = 0; i < _cachePoints.size(); ++i) {
        engine::Debug::LogFormat("  Point {0}: Z={1:.2f}, Progress={2:.3f}", i, _cachePoints[i].zDistance,
                                 _cachePoints[i].progress);
    }
}

}  // namespace TileMesh
