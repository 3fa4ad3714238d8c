/*
 * Keeps the match score and announces each write to it through the context, while the miss and
 * death hooks do nothing by default.
 */
#include "rhythm_engine/Rhythm/Core/RhythmMatch.h"

#include <cmath>

#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/ScorePoints.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace Rhythm {

void RhythmMatch::Init(RhythmContext* gameContext) {
    context = gameContext;
}

void RhythmMatch::Reset() {
    _score = 0;
    RaiseScoreChange();
}

void RhythmMatch::CalculateScore(TileContext& tile) {
    // The tile must already be Touching when this runs; a difference of -0.08 or 0.08 scores, 0.12
    // does not.
    if (tile.Status() == TileStatus::Touching && std::abs(tile.stTouchDiff) <= 0.1f) AddScore(10);
}

void RhythmMatch::AddScore(int32_t points) {
    _score = ScorePoints::Add(_score, points);
    RaiseScoreChange();
}

void RhythmMatch::OnTileMissed(TileContext& /*tile*/) {}

std::optional<std::pair<float, float>> RhythmMatch::GetDeathTiming(const SongNote& /*note*/) {
    return {};
}

void RhythmMatch::OnStopMissedEffect() {}

void RhythmMatch::SetScore(int32_t newScore) {
    _score = newScore;
    RaiseScoreChange();
}

void RhythmMatch::RaiseScoreChange() const {
    // Before Init there is no context, so the score changes without an event.
    if (context) context->OnGameScoreChange(_score);
}

}  // namespace Rhythm
