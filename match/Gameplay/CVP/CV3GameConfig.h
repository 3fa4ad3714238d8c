#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "match/Gameplay/CVP/Tile/TileCapMode.h"
#include "platform/Math/Vector.h"
#include "rhythm_engine/Rhythm/Core/RhythmConfig.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"
#include "rhythm_engine/Rhythm/System/VisualSpeedMeta.h"

namespace Match {

// The generic game layer's tuning: short-tile size, perfect line, touchable window, timing windows and
// points per grade, and the geometry between song time, scroll distance, lanes and playfield positions.
// It records touch starts and ends and answers the tile lookups. A shared asset; main thread only.
class CV3GameConfig : public Rhythm::RhythmConfig {
public:
    float shortTileHeight = 4.8f;
    bool endlessMode = false;
    bool adjustPerfectPos = false;
    float perfectPos = 0.25f;
    TileCapMode defaultStartCapMode = TileCapMode::None;
    TileCapMode defaultEndCapMode = TileCapMode::None;
    float earlyTap = 1;
    float lateTap = 1;
    std::vector<float> perfectOffsetTolerance{0.2f, 0.4f, 9999};
    std::vector<int32_t> perfectScore{3, 2, 1};

    // The grade (0 Perfect .. 3 Miss) of a touch difference in short-tile durations; -1 for none.
    virtual int32_t GetPerfectTolerance(std::optional<float> touchDiffTime,
                                        const Rhythm::TileContext* tileContext) const;
    virtual bool IsTileTouchable(const Rhythm::TileContext& tile) const;

    // The lanes of the match, as the context's configuration holds them.
    int32_t laneCount() const;

    // Derived values; recomputed on every read since the visual speed changes during the song.
    float nShortTileVisible() const { return screenHeight / shortTileHeight; }
    float shortTileDuration() const;
    float tileTotalVisibleTime() const { return shortTileDuration() * nShortTileVisible(); }
    float tileBeginVisibleTime() const { return tileTotalVisibleTime() * (1 - perfectPos); }
    float tileEndVisibleTime() const { return tileTotalVisibleTime() * perfectPos; }
    float touchLatencyPercentage() const;
    float laneWidth() const;
    float laneHeight() const { return screenHeight; }
    float shortTileWidth() const { return laneWidth(); }
    engine::Vector2 shortTileSize() const { return {laneWidth(), shortTileHeight}; }
    float currentPerfectY() const { return GetPerfectY(perfectPos); }
    float perfectLineYFromCenter() const { return GetPerfectY(perfectPos); }
    float unitTickRate() const;

    // Geometry.
    float GetPerfectY(float p) const { return (p - 0.5f) * screenHeight; }
    float GetX(float offsetFromCenter) const { return laneWidth() * offsetFromCenter; }
    float GetLaneOffsetFromCenter1N(float lane_1_N) const;
    float GetXFromLane1N(float lane_1_N) const { return GetX(GetLaneOffsetFromCenter1N(lane_1_N)); }
    // The scroll now: the song time and the distance scrolled by then, the speed track's distances read
    // for this frame's tiles and the height of a unit of distance (0 without a context, so that GetY is).
    struct Scroll {
        float now = 0;
        float distance = 0;
        Rhythm::VisualSpeedMeta::DistanceReader distances;
        float unitHeight = 0;
    };
    // Read once for the many GetY of one frame; GetY is 0 without a context.
    Scroll CurrentScroll() const;
    float GetY(float timeDist) const;
    // Inline: the placing of the live tiles asks once per tile and frame.
    static float GetY(float timeDist, const Scroll& scroll) {
        const float time = scroll.now + timeDist;
        return (scroll.distances(time) - scroll.distance) * scroll.unitHeight;
    }
    float GetDistanceY(float timeDist) const { return GetY(timeDist); }
    float CalculateYDistanceToNote(int32_t noteIndex) const;
    float GetSlideLengthForNote(const Rhythm::SongNote& note) const;
    // (size, slide length).
    std::pair<engine::Vector2, float> GetTileSize(const Rhythm::SongNote& note) const;
    float GetLongNoteNormalizedDuration(float timeDuration) const;
    int32_t GetLaneFromX(float x) const;
    float GetTimeDistanceToTile(const Rhythm::TileContext& tile) const;
    float GetRewindEndTime(const Rhythm::SongNote& note) const;

    // Touches.
    // Begins a touch judged by its timing against the note, or at touchDiff (short-tile durations) when
    // given, whatever its timing.
    std::optional<float> BeginTileTouch(int32_t noteIdx, std::optional<float> touchDiff = std::nullopt);
    std::optional<float> EndTileTouch(int32_t noteIdx);
    void UpdateNoteStatusFromTime(Rhythm::TileContext& tile, const Rhythm::SongNote& note);
    // True only while BeginTileTouch hands the tile its Touching status: scoring takes a start from a touch
    // and never one the clock derived.
    bool IsTouchStarting(int32_t noteIdx) const { return _touchStartIndex == noteIdx; }

    // Tile queries.
    std::shared_ptr<Rhythm::TileContext> GetClosestActiveTile() const;
    std::shared_ptr<Rhythm::TileContext> GetMissedTile() const;
    std::shared_ptr<Rhythm::TileContext> GetAutoPlayTarget() const;
    std::shared_ptr<Rhythm::TileContext> FindWrongTileTarget(const engine::Vector3& worldPos) const;
    // The target's height is its note's tile size, as its view's geometry holds it.
    bool IsWrongTileInRange(const Rhythm::TileContext& targetTile, const engine::Vector3& worldPos) const;

    // The perfect line.
    bool HandlePerfectPositionAdjustment(const Rhythm::TileContext& tile);
    void SetPerfectPos(float value);
    void FreezeOnScreenTiles(float timeShift);

protected:
    // A live tile's line: its frozen one, else the current one.
    float LineOf(const Rhythm::TileContext& tile) const { return tile.perfectLinePos.value_or(perfectPos); }
    bool IsOnScreen(const Rhythm::TileContext& tile) const;
    static int32_t WalkWindows(const std::vector<float>& windows, std::optional<float> touchDiffTime);
    static float ViewY(const Rhythm::TileContext& tile);

private:
    float VisualSpeed() const;

    std::optional<int32_t> _touchStartIndex;
};

}  // namespace Match
