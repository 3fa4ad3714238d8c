/*
 * Places registered characters on the stage spots by their row in the ranking and tweens them when
 * that row changes. A ranking update compares the rows with the cached ones, snaps or animates the
 * characters, and only then rewrites the cache for the next comparison. Characters and cache share
 * one key, the player index as text, and a row's index is also its spot's index. Spots have to be
 * set before the first ranking arrives, as without them no one is moved.
 */
#include "match_flow/Stage/RankingPositionManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"
#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "platform/Tween/Tweens.h"

namespace MatchFlow {
namespace {

// Must stay the same text that RegisterCharacter and UnregisterCharacter build from the player
// index, or the lookups miss.
std::string KeyOf(const Match::RankData& row) {
    return std::to_string(row.PlayerIndex);
}

}  // namespace

void RankingPositionManager::RegisterCharacter(int32_t playerIndex, engine::Transform* character) {
    if (playerIndex < 0 || !character) {
        engine::Debug::LogWarning(fmt::format("Cannot register character: playerIndex={}, transform={}",
                                              playerIndex,
                                              character ? character->gameObject()->name() : "null"));
        return;
    }
    // Registering an index again replaces its transform and leaves its cached spot as it was.
    _characterTransforms[std::to_string(playerIndex)] = character;
}

void RankingPositionManager::UnregisterCharacter(int32_t playerIndex) {
    const std::string key = std::to_string(playerIndex);
    _characterTransforms.erase(key);
    _lastPositionCache.erase(key);
    // The version rises even if the player had no cached spot, so a new version does not prove
    // that the content differs.
    ++_cacheVersion;
}

void RankingPositionManager::SetRankingPositions(std::vector<engine::Ref<engine::Transform>> positions) {
    _rankingPositions = std::move(positions);
    // A change moves each dancer at most once.
    _lastMoves.reserve(_rankingPositions.size());
}

void RankingPositionManager::ClearAll() {
    // The spots, the effect settings and the list of last moves survive this.
    _characterTransforms.clear();
    ClearCache();
}

void RankingPositionManager::InitializePositions(const Ranking& rankings) {
    if (_rankingPositions.empty()) {
        engine::Debug::LogWarning("Ranking positions not set");
        return;
    }
    if (rankings.empty()) return;
    // Characters are put in place without a tween, and the cache written next is the baseline for
    // the first real comparison.
    UpdateCharacterPositions(rankings, false);
    UpdatePositionCache(rankings);
}

void RankingPositionManager::UpdateRankingPositions(const Ranking& rankings) {
    if (_rankingPositions.empty()) return;
    _lastMoves.clear();
    // This has to run before the cache is rewritten below, or each row would match itself. With
    // player 4 cached at 0 and player 7 at 1, a ranking of 7, 4 yields {7: 1, 4: 0} and both are
    // tweened.
    const PositionMap changes = DetectPositionChanges(rankings);
    if (changes.empty()) {
        UpdateCharacterPositions(rankings, false);
    } else {
        AnimatePositionSwaps(rankings, changes);
    }
    UpdatePositionCache(rankings);
}

void RankingPositionManager::UpdateCharacterPositions(const Ranking& rankings, bool animate) {
    for (size_t k = 0; k < TakingPart(rankings); ++k) {
        const auto it = _characterTransforms.find(KeyOf(rankings[k]));
        if (it != _characterTransforms.end() && it->second) MoveTo(it->second.get(), k, animate);
    }
}

RankingPositionManager::PositionMap RankingPositionManager::DetectPositionChanges(
    const Ranking& rankings) const {
    PositionMap changes;
    for (size_t k = 0; k < TakingPart(rankings); ++k) {
        const std::string key = KeyOf(rankings[k]);
        const auto cached = _lastPositionCache.find(key);
        // A player without a cached spot is not reported, so with an empty cache the update snaps
        // instead of animating.
        if (cached != _lastPositionCache.end() && cached->second != static_cast<int32_t>(k)) {
            changes[key] = cached->second;
        }
    }
    return changes;
}

void RankingPositionManager::AnimatePositionSwaps(const Ranking& rankings, const PositionMap& changes) {
    for (size_t k = 0; k < TakingPart(rankings); ++k) {
        const std::string key = KeyOf(rankings[k]);
        // Only the keys of the changes matter here: a move starts from wherever the character
        // stands and ends at its new row's spot.
        if (!changes.contains(key)) continue;
        const auto it = _characterTransforms.find(key);
        if (it != _characterTransforms.end() && it->second) MoveTo(it->second.get(), k, true);
    }
}

void RankingPositionManager::UpdatePositionCache(const Ranking& rankings) {
    // Clearing first drops players who no longer take part, and raises the version once per
    // rebuild.
    ClearCache();
    for (size_t k = 0; k < TakingPart(rankings); ++k)
        _lastPositionCache[KeyOf(rankings[k])] = static_cast<int32_t>(k);
}

void RankingPositionManager::MoveTo(engine::Transform* character, size_t spot, bool animate) {
    const engine::Transform* target = _rankingPositions[spot].get();
    // An empty spot leaves the character where it is.
    if (!target) return;
    if (!animate) {
        character->setPosition(target->position());
        return;
    }
    const float duration = _vfxConfig ? _vfxConfig->positionSwapDuration : 0.3f;
    const engine::Ease ease = _vfxConfig ? _vfxConfig->positionSwapEase : engine::Ease::OutQuad;
    auto move = engine::Tweens::Move(character, target->position(), duration);
    move->SetEase(ease);
    _lastMoves.push_back(std::move(move));
}

}  // namespace MatchFlow
