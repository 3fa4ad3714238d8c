#pragma once

#include <vector>

#include "match/Gameplay/CVP/Tile/TileCapConfig.h"
#include "platform/Math/Vector.h"

namespace Match {

// Applies tile caps to a path length and to a path's points. Setters chain; queries recalculate lazily.
class TileCapProcessor {
public:
    TileCapProcessor& SetLength(float length);
    TileCapProcessor& SetCaps(TileCapMode startMode, TileCapMode endMode);
    // Negative lengths count as 0.
    TileCapProcessor& SetCapLengths(float startLength, float endLength);

    const TileCapConfig& config() const { return _config; }

    float GetAdjustedLength();
    float GetStartOffset();
    float GetEndOffset();
    float GetCenterOffset();
    // A new list: the first and last points moved (Inset) or added (Extend) by the cap offsets.
    std::vector<engine::Vector3> GetProcessedPositions(const std::vector<engine::Vector3>& points);

private:
    void Recalculate();
    void EnsureCalculated() {
        if (_isDirty) Recalculate();
    }

    TileCapConfig _config;
    float _originalLength = 0;
    float _startCapOffset = 0;
    float _endCapOffset = 0;
    bool _isDirty = true;
};

}  // namespace Match
