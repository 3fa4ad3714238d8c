#pragma once

#include <vector>

#include "tile_mesh/CurvyTile/CachePoint.h"

namespace TileMesh {

// Arc-length lookups on a sampled curve: progress by length, by z coordinate, or by distance along z.
class CurveCache {
public:
    bool IsValid() const { return _cachePoints.size() >= 2; }
    float TotalZDistance() const { return _totalZDistance; }
    const std::vector<CachePoint>& cachePoints() const { return _cachePoints; }
    bool zMappingCached() const { return _zMappingCached; }

    void Reset(const std::vector<engine::Vector3>& curvePoints) { CacheZDistanceMapping(curvePoints); }
    // Fewer than 2 points only clears the mapping flag; an earlier point array stays.
    void CacheZDistanceMapping(const std::vector<engine::Vector3>& curvePoints);
    float GetCurveCenterXAtProgress(float progress) const;
    engine::Vector3 GetCurvePointAtProgress(float progress) const;
    float ConvertYDistanceToCurveProgress(float yDistance) const;
    float ConvertGameProgressToCurveProgress(float gameProgress, float fingerDelta) const;
    void LogDebugInfo(bool enableDebugLog) const;

private:
    std::vector<CachePoint> _cachePoints;
    float _totalZDistance = 0.0f;
    bool _zMappingCached = false;
};

}  // namespace TileMesh
