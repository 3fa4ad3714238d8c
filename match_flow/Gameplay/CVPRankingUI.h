#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "match/Records/RankData.h"
#include "match_flow/Gameplay/RankItem.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Ref.h"

namespace MatchFlow {

// The live leaderboard of the HUD: one row per participant, top first. When participants change places,
// the rows take their new data at once and each moved row's content slides from where its participant was.
class CVPRankingUI final : public engine::Behaviour {
public:
    // Scene data: without the container or the template row the leaderboard shows nothing.
    engine::Ref<engine::Transform> _rankingContainer;
    // A row: a template object carrying a RankItem on its root.
    engine::Prefab _rankItemTemplate;
    float _swapAnimationDuration = 0.3f;

    // Adds three rows under the container, keeping any already there.
    void CreateRankingDisplay();
    void UpdateRanking(const std::vector<Match::RankData>& rankings);
    void Initialize(const std::vector<Match::RankData>& rankings);

    const std::vector<engine::Ref<RankItem>>& rankItems() const { return _rankItems; }

private:
    void AddRow();
    void RebuildRows(size_t count);
    void WriteRows(const std::vector<Match::RankData>& rankings);
    bool HasPositionChanges(const std::vector<Match::RankData>& rankings) const;
    void AnimateMovedRows(const std::unordered_map<std::string, engine::Vector3>& oldPositions);

    std::vector<engine::Ref<RankItem>> _rankItems;
    std::unordered_map<std::string, int32_t> _lastRankingCache;
};

}  // namespace MatchFlow
