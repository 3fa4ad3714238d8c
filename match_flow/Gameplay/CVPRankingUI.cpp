/*
 * Keeps a column of rows in step with the ranking list. UpdateRanking fits the number of rows to
 * the list, compares the new order with the index each player name held last time, writes the rows
 * and animates those whose participant moved. Rows stay at their index and only the data passes
 * between them, so the player name links an old place to a new one and has to be unique.
 */
#include "match_flow/Gameplay/CVPRankingUI.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/VerticalLayoutGroup.h"

namespace MatchFlow {

namespace {

// Only a starting number, since UpdateRanking rebuilds the rows when the list has another length.
constexpr int32_t kDisplayedRows = 3;

}  // namespace

void CVPRankingUI::CreateRankingDisplay() {
    if (!_rankingContainer || !_rankItemTemplate) return;
    for (int32_t i = 0; i < kDisplayedRows; ++i)
        AddRow();
}

void CVPRankingUI::Initialize(const std::vector<Match::RankData>& rankings) {
    CreateRankingDisplay();
    UpdateRanking(rankings);
}

void CVPRankingUI::AddRow() {
    engine::GameObject* row = engine::Instantiate(_rankItemTemplate, _rankingContainer.get());
    if (RankItem* item = row ? row->GetComponent<RankItem>() : nullptr) _rankItems.emplace_back(item);
}

void CVPRankingUI::RebuildRows(size_t count) {
    for (const auto& item : _rankItems)
        if (item) engine::Object::Destroy(item->gameObject());
    _rankItems.clear();
    for (size_t i = 0; i < count; ++i)
        AddRow();
    // New rows have no earlier places to slide from. With the cache empty, HasPositionChanges
    // returns false and the update that rebuilt them writes without animation.
    _lastRankingCache.clear();
}

void CVPRankingUI::UpdateRanking(const std::vector<Match::RankData>& rankings) {
    if (!_rankingContainer || !_rankItemTemplate) return;
    if (_rankItems.size() != rankings.size()) RebuildRows(rankings.size());
    if (!HasPositionChanges(rankings)) {
        WriteRows(rankings);
    } else {
        // Read before WriteRows puts new names on the rows. World space is used because a
        // participant's old and new contents belong to different rows.
        std::unordered_map<std::string, engine::Vector3> oldPositions;
        for (const auto& item : _rankItems) {
            if (!item || item->PlayerName().empty() || !item->ContentTransform()) continue;
            oldPositions[item->PlayerName()] = item->ContentTransform()->position();
        }
        WriteRows(rankings);
        // The rows' resting places must be current before the offsets are measured.
        if (auto* layout = _rankingContainer->gameObject()->GetComponent<engine::ui::VerticalLayoutGroup>())
            layout->SetLayoutVertical();
        AnimateMovedRows(oldPositions);
    }
    // Replaced last, because AnimateMovedRows still needs the previous order.
    _lastRankingCache.clear();
    for (size_t i = 0; i < rankings.size(); ++i)
        _lastRankingCache[rankings[i].PlayerName] = static_cast<int32_t>(i);
}

bool CVPRankingUI::HasPositionChanges(const std::vector<Match::RankData>& rankings) const {
    for (size_t i = 0; i < rankings.size(); ++i) {
        const auto cached = _lastRankingCache.find(rankings[i].PlayerName);
        // With A cached at 0 and B at 1, the list B, A finds B at 1 while i is 0 and reports a
        // change. A name not in the cache does not count as a move.
        if (cached != _lastRankingCache.end() && cached->second != static_cast<int32_t>(i)) return true;
    }
    return false;
}

void CVPRankingUI::WriteRows(const std::vector<Match::RankData>& rankings) {
    for (size_t i = 0; i < rankings.size() && i < _rankItems.size(); ++i) {
        RankItem* item = _rankItems[i].get();
        if (!item) continue;
        item->SetRank(rankings[i].Rank);
        item->SetPlayerName(rankings[i].PlayerName);
        item->SetScore(rankings[i].Score);
        item->SetAsPlayer(rankings[i].IsPlayer);
    }
}

void CVPRankingUI::AnimateMovedRows(const std::unordered_map<std::string, engine::Vector3>& oldPositions) {
    for (size_t i = 0; i < _rankItems.size(); ++i) {
        RankItem* item = _rankItems[i].get();
        if (!item || !item->ContentTransform()) continue;
        const auto old = oldPositions.find(item->PlayerName());
        const auto cached = _lastRankingCache.find(item->PlayerName());
        if (old == oldPositions.end() || cached == _lastRankingCache.end()) continue;
        if (cached->second == static_cast<int32_t>(i)) continue;
        engine::Transform* content = item->ContentTransform();
        const engine::Vector3 worldOffset = old->second - content->position();
        const engine::Transform* parent = content->parent();
        // The offset is turned into the parent's space because it is applied as a local position.
        const engine::Vector3 offset = parent ? parent->InverseTransformVector(worldOffset) : worldOffset;
        const engine::Vector3 rest = content->localPosition();
        // Only the height is displaced. With a rest height of 0 and an unscaled parent, a
        // participant who was 40 units lower starts at -40 and slides up to 0.
        content->setLocalPosition({rest.x, offset.y, rest.z});
        engine::Tweens::LocalMove(content, rest, _swapAnimationDuration)->SetEase(engine::Ease::OutQuad);
    }
}

}  // namespace MatchFlow
