#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include "match/Gameplay/CVP/NoteIndexSet.h"

#include "platform/Math/Vector.h"
#include "rhythm_engine/Rhythm/Core/RhythmMatch.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace Match {

class CV3GameConfig;

// The generic match data: grades a touched tile with the configuration's windows, remembers the last
// missed tile and the last wrong tap, and answers the death-animation question.
class CV3MatchData : public Rhythm::RhythmMatch {
public:
    int32_t wrongTapShortTileOffset() const { return _wrongTapShortTileOffset; }
    void setWrongTapShortTileOffset(int32_t value) { _wrongTapShortTileOffset = value; }
    const std::shared_ptr<Rhythm::TileContext>& wrongTapReferenceTile() const {
        return _wrongTapReferenceTile;
    }
    void setWrongTapReferenceTile(std::shared_ptr<Rhythm::TileContext> tile) {
        _wrongTapReferenceTile = std::move(tile);
    }
    const engine::Vector3& tapWrongPosition() const { return _tapWrongPosition; }
    void setTapWrongPosition(const engine::Vector3& position) { _tapWrongPosition = position; }
    const std::shared_ptr<Rhythm::TileContext>& missedTile() const { return _missedTile; }
    void setMissedTile(std::shared_ptr<Rhythm::TileContext> tile) { _missedTile = std::move(tile); }
    int32_t tapLane() const { return _tapLane; }
    void setTapLane(int32_t lane) { _tapLane = lane; }

    void SetWrongTapGridOffset(std::shared_ptr<Rhythm::TileContext> referenceTile, int32_t shortTileOffset);
    void SetTapWrongPosition(const engine::Vector3& position) { _tapWrongPosition = position; }
    void SetMissedTile(std::shared_ptr<Rhythm::TileContext> tile) { _missedTile = std::move(tile); }
    void SetTapLane(int32_t lane) { _tapLane = lane; }

    void Reset() override;
    // A new start of the song (the first, a restart or an endless replay): every tile may score its start
    // again, while the score carries over. A rewind is no new start.
    virtual void BeginSongRun();
    void CalculateScore(Rhythm::TileContext& tileContext) override;
    void OnTileMissed(Rhythm::TileContext& tile) override;
    std::optional<std::pair<float, float>> GetDeathTiming(const Rhythm::SongNote& note) override;
    void OnStopMissedEffect() override;

protected:
    std::shared_ptr<CV3GameConfig> GameConfig() const;
    // A tile's start scores once per run of the song, and only when a touch or autoplay made it: statuses
    // the clock derives after a seek, a rewind or a revive carry no touch. Marks the start as scored when it
    // answers true.
    bool TakeScorableStart(const Rhythm::TileContext& tile);

private:
    bool IsAutoPlayTouch(const Rhythm::TileContext& tile) const;

    int32_t _wrongTapShortTileOffset = 0;
    std::shared_ptr<Rhythm::TileContext> _wrongTapReferenceTile;
    engine::Vector3 _tapWrongPosition{0, 0, 0};
    std::shared_ptr<Rhythm::TileContext> _missedTile;
    int32_t _tapLane = 0;
    NoteIndexSet _scoredStarts;
};

}  // namespace Match
