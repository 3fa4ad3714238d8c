#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace Rhythm {

class RhythmContext;
class SongNote;
class TileContext;

// The per-match judging and scoring object; the match layer overrides its hooks.
class RhythmMatch {
public:
    virtual ~RhythmMatch() = default;

    RhythmContext* context = nullptr;

    int32_t score() const { return _score; }

    virtual void Init(RhythmContext* gameContext);
    virtual void Reset();
    // Adds 10 for a touch within 0.1 of the tile's time.
    virtual void CalculateScore(TileContext& tile);
    virtual void AddScore(int32_t points);
    virtual void OnTileMissed(TileContext& tile);
    // (delay, duration) of the death animation; none lets the driver use its own.
    virtual std::optional<std::pair<float, float>> GetDeathTiming(const SongNote& note);
    virtual void OnStopMissedEffect();

    void SetScore(int32_t newScore);

protected:
    void RaiseScoreChange() const;

    int32_t _score = 0;
};

}  // namespace Rhythm
