/*
 * Scores tile starts, at most once each per run of the song, and keeps the wrong-tap position and
 * missed tile that a death sequence needs. CalculateScore asks TakeScorableStart whether a touch
 * or autoplay made the start, then turns the tile's touch difference into points through the
 * configuration. BeginSongRun empties the set of scored starts, on its own at a song start or as
 * part of Reset.
 */
#include "match/Gameplay/CVP/CV3MatchData.h"

#include <glm/geometric.hpp>

#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace Match {

void CV3MatchData::SetWrongTapGridOffset(std::shared_ptr<Rhythm::TileContext> referenceTile,
                                         int32_t shortTileOffset) {
    _wrongTapReferenceTile = std::move(referenceTile);
    _wrongTapShortTileOffset = shortTileOffset;
}

void CV3MatchData::BeginSongRun() {
    _scoredStarts.Clear(context);
}

void CV3MatchData::Reset() {
    Rhythm::RhythmMatch::Reset();
    _wrongTapShortTileOffset = 0;
    _wrongTapReferenceTile.reset();
    _tapWrongPosition = {0, 0, 0};
    _missedTile.reset();
    _tapLane = 0;
    BeginSongRun();
}

std::shared_ptr<CV3GameConfig> CV3MatchData::GameConfig() const {
    return context ? context->GetGameConfig<CV3GameConfig>() : nullptr;
}

bool CV3MatchData::IsAutoPlayTouch(const Rhythm::TileContext& tile) const {
    if (!context || !context->isAutoPlay || !context->IsPlaying() || context->IsRewinding() ||
        context->IsEditMode() || !tile.note)
        return false;
    // Autoplay touches a tile on the frame its time is reached; a tile already further past was given its
    // status by the clock.
    const float late = context->audioTime() - tile.note->time;
    // Scaled to song time: a 0.016 s frame at speed 1.25 covers 0.02 s, so a tile 0.018 s late
    // still counts.
    const float frame = engine::Time::deltaTime() * context->audioSpeed;
    return late >= 0 && late <= frame + 1e-4f;
}

bool CV3MatchData::TakeScorableStart(const Rhythm::TileContext& tile) {
    const auto config = GameConfig();
    const bool touched = config && config->IsTouchStarting(tile.index);
    if (!touched && !IsAutoPlayTouch(tile)) return false;
    // Reached only once the origin is accepted, so a status derived by the clock does not use up
    // the tile's one score.
    return _scoredStarts.Insert(tile.index);
}

void CV3MatchData::CalculateScore(Rhythm::TileContext& tileContext) {
    if (tileContext.Status() != Rhythm::TileStatus::Touching) return;
    const auto config = GameConfig();
    if (!config || !TakeScorableStart(tileContext)) return;
    const int32_t grade = config->GetPerfectTolerance(tileContext.stTouchDiff, &tileContext);
    // With scores {3, 2, 1}, grade 1 adds 2 points, while grade 3 or -1 lies outside the list and
    // adds none.
    if (grade < 0 || grade >= static_cast<int32_t>(config->perfectScore.size())) {
        engine::Debug::LogWarning("PerfectTolerance does not Match with perfectScore list");
        return;
    }
    AddScore(config->perfectScore[static_cast<size_t>(grade)]);
}

void CV3MatchData::OnTileMissed(Rhythm::TileContext& tile) {
    _missedTile = tile.weak_from_this().lock();
}

std::optional<std::pair<float, float>> CV3MatchData::GetDeathTiming(const Rhythm::SongNote& /*note*/) {
    // Reset leaves this position at zero, which stands for no wrong tap; the length is squared, so
    // the limit is about 0.00001 units.
    const bool noWrongTap = glm::dot(_tapWrongPosition, _tapWrongPosition) < 1e-10f;
    if (noWrongTap) return std::pair<float, float>{0.1f, 1.5f};
    return std::pair<float, float>{1.5f, 0.0f};
}

void CV3MatchData::OnStopMissedEffect() {
    if (_missedTile) _missedTile->SetStatus(Rhythm::TileStatus::None);
}

}  // namespace Match
