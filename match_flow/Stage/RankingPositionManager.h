#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "match/Records/RankData.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Memory/PoolAllocator.h"
#include "platform/Tween/Tween.h"

namespace Match {
class CVPGameplayVFXConfig;
}  // namespace Match

namespace MatchFlow {

// Moves the dancers between the stage's ranking spots (rank 1 at the first spot) as the ranking changes.
class RankingPositionManager : public engine::Behaviour {
public:
    using Ranking = std::vector<Match::RankData>;
    // On the small-object pool: a ranking change rebuilds the cache and its changes every time.
    using PositionMap =
        std::unordered_map<std::string, int32_t, std::hash<std::string>, std::equal_to<std::string>,
                           engine::PoolAllocator<std::pair<const std::string, int32_t>>>;

    void RegisterCharacter(int32_t playerIndex, engine::Transform* character);
    void UnregisterCharacter(int32_t playerIndex);
    void SetRankingPositions(std::vector<engine::Ref<engine::Transform>> positions);
    void SetVFXConfig(std::shared_ptr<Match::CVPGameplayVFXConfig> config) { _vfxConfig = std::move(config); }
    void ClearCache() {
        _lastPositionCache.clear();
        ++_cacheVersion;
    }
    void ClearAll();

    void InitializePositions(const Ranking& rankings);
    void UpdateRankingPositions(const Ranking& rankings);
    void UpdateCharacterPositions(const Ranking& rankings, bool animate);
    // Key → previous spot of every cached row whose spot changed.
    PositionMap DetectPositionChanges(const Ranking& rankings) const;
    void AnimatePositionSwaps(const Ranking& rankings, const PositionMap& changes);
    void UpdatePositionCache(const Ranking& rankings);

    const PositionMap& lastPositionCache() const { return _lastPositionCache; }
    // Grows with every change of the cache, so that a reader can tell it unchanged without walking it.
    uint64_t positionCacheVersion() const { return _cacheVersion; }
    // The moves started by the last update, for the stage report and tests.
    const std::vector<std::shared_ptr<engine::Tween>>& lastMoves() const { return _lastMoves; }

private:
    size_t TakingPart(const Ranking& rankings) const {
        return std::min(rankings.size(), _rankingPositions.size());
    }
    void MoveTo(engine::Transform* character, size_t spot, bool animate);

    std::vector<engine::Ref<engine::Transform>> _rankingPositions;
    std::shared_ptr<Match::CVPGameplayVFXConfig> _vfxConfig;
    std::unordered_map<std::string, engine::Ref<engine::Transform>> _characterTransforms;
    PositionMap _lastPositionCache;
    uint64_t _cacheVersion = 0;
    std::vector<std::shared_ptr<engine::Tween>> _lastMoves;
};

}  // namespace MatchFlow
