/*
 * Converts between song time, scroll distance and screen position for the tiles, and decides which
 * tile a touch, a miss or the auto player applies to. Most answers come from the rhythm context,
 * and many methods fall back to a neutral result when there is none. A touch runs through
 * BeginTileTouch, which moves a tile from None to Touching, and then EndTileTouch, which moves it
 * to End. Tiles are judged against perfectPos, the line's place as a fraction of the visible span.
 * When that line moves, tiles already on screen keep their old line in perfectLinePos, so time
 * distances have to be corrected per tile.
 */
#include "match/Gameplay/CVP/CV3GameConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/Log/Debug.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace Match {

namespace {

// Restores the touch-start marker however the status change returns.
class TouchStartScope {
public:
    // Holds the marker by reference, so the marker must outlive the scope. The destructor leaves
    // it empty rather than putting back an earlier value, so these scopes are not meant to nest.
    TouchStartScope(std::optional<int32_t>& marker, int32_t index) : _marker(marker) { _marker = index; }
    ~TouchStartScope() { _marker.reset(); }
    TouchStartScope(const TouchStartScope&) = delete;
    TouchStartScope& operator=(const TouchStartScope&) = delete;

private:
    std::optional<int32_t>& _marker;
};

// The context's note at an index, or none outside the list (its own lookup throws there).
std::shared_ptr<Rhythm::SongNote> NoteAt(const Rhythm::RhythmContext& context, int32_t index) {
    const auto& notes = context.songNotes();
    if (!notes || index < 0 || index >= notes->noteCount()) return nullptr;
    return notes->GetNoteAt(index);
}

// The note and live tile of a touch; the context warns about a missing one.
std::pair<std::shared_ptr<Rhythm::SongNote>, std::shared_ptr<Rhythm::TileContext>> TouchDetail(
    const Rhythm::RhythmContext& context, int32_t noteIdx) {
    if (!NoteAt(context, noteIdx)) {
        engine::Debug::LogWarning(fmt::format("Invalid touch: SongNote not found <{}>", noteIdx));
        return {};
    }
    return context.GetNoteDetail(noteIdx);
}

// A touch difference of -1 marks a tile nobody has touched. The comparison allows for float
// rounding: -1.0000005 still counts as untouched, -0.99 does not.
bool IsUntouched(float diff) {
    return std::abs(diff - -1.0f) <= 1e-6f * std::max(1.0f, std::abs(diff));
}

}  // namespace

// Returns the first window that fits, so the windows must be in ascending order. Early and late
// touches are treated alike: with windows 0.1 and 0.3, a difference of -0.2 gives 1, 0.1 gives 0,
// and 0.5 gives -1, as does a missing difference.
int32_t CV3GameConfig::WalkWindows(const std::vector<float>& windows, std::optional<float> touchDiffTime) {
    if (!touchDiffTime) return -1;
    const float magnitude = std::abs(*touchDiffTime);
    for (size_t i = 0; i < windows.size(); ++i) {
        if (magnitude <= windows[i]) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t CV3GameConfig::GetPerfectTolerance(std::optional<float> touchDiffTime,
                                           const Rhythm::TileContext* /*tileContext*/) const {
    return WalkWindows(perfectOffsetTolerance, touchDiffTime);
}

bool CV3GameConfig::IsTileTouchable(const Rhythm::TileContext& tile) const {
    if (tile.Status() != Rhythm::TileStatus::None && tile.Status() != Rhythm::TileStatus::Swipe) {
        engine::Debug::LogWarning(fmt::format("[IsTileTouchable] Tile {} status is not None or Swipe: {}",
                                              tile.index, ToString(tile.Status())));
        return false;
    }
    if (!context) return false;
    // In edit mode the time window does not apply, but the status check above still does.
    if (context->IsEditMode()) return true;
    const auto note = NoteAt(*context, tile.index);
    if (!note) {
        engine::Debug::LogWarning(fmt::format("[IsTileTouchable] Tile {} has no note", tile.index));
        return false;
    }
    // The distance is measured in short tiles and is positive while the note is still ahead. At
    // visual speed 2 a short tile lasts 0.5 s, so a note 0.25 s ahead gives 0.5 and needs an
    // earlyTap of at least 0.5.
    const float d = context->GetTimeDistanceToNote(*note) / shortTileDuration();
    return -lateTap <= d && d <= earlyTap;
}

float CV3GameConfig::VisualSpeed() const {
    return context ? context->visualSpeed() : 1.0f;
}

int32_t CV3GameConfig::laneCount() const {
    return context ? context->nLanes() : nLanes;
}

// One short tile passes per unit of visual speed each second, so speed 2 gives 0.5 s. At speed 0
// the result is infinite, and callers that divide or multiply by it have to expect that.
float CV3GameConfig::shortTileDuration() const {
    return 1.0f / VisualSpeed();
}

// The latency as a share of a short tile: audioSpeed turns it into song time, and multiplying by
// the visual speed is the same as dividing by shortTileDuration. A latency of 0.05 at audio speed
// 1 and visual speed 2 gives 0.1.
float CV3GameConfig::touchLatencyPercentage() const {
    if (!context) return 0;
    return context->touchLatency() * context->audioSpeed * context->visualSpeed();
}

float CV3GameConfig::laneWidth() const {
    return screenWidth / static_cast<float>(laneCount());
}

// Comes to 1, rounding aside, for any ordinary visual speed. At speed 0 it is zero times infinity,
// which is not a number; GetLongNoteNormalizedDuration tests for that.
float CV3GameConfig::unitTickRate() const {
    return VisualSpeed() * shortTileDuration();
}

// Measured in lane widths, with lanes counted from 1. For four lanes, lane 1 gives -1.5 and lane 4
// gives 1.5.
float CV3GameConfig::GetLaneOffsetFromCenter1N(float lane_1_N) const {
    return lane_1_N - 1 + 0.5f - static_cast<float>(laneCount()) * 0.5f;
}

// Takes the audio time, the distance at that time and the tile height together, so a caller
// placing several tiles can pass one snapshot to GetY. The context must already have its
// visualSpeedMeta, which is dereferenced here.
CV3GameConfig::Scroll CV3GameConfig::CurrentScroll() const {
    if (!context) return {};
    const float now = context->audioTime();
    return {now, context->GetDistanceAtTime(now),
            Rhythm::VisualSpeedMeta::DistanceReader(*context->visualSpeedMeta), shortTileHeight};
}

float CV3GameConfig::GetY(float timeDist) const {
    return GetY(timeDist, CurrentScroll());
}

float CV3GameConfig::CalculateYDistanceToNote(int32_t noteIndex) const {
    if (!context || !NoteAt(*context, noteIndex)) return 0;
    return context->GetPositionDistanceToNote(noteIndex) * shortTileHeight;
}

// Subtracts the scroll distance at the note's start from that at its end instead of multiplying
// duration by speed, so a speed change in the middle of a hold is included. Notes without a
// duration have no slide.
float CV3GameConfig::GetSlideLengthForNote(const Rhythm::SongNote& note) const {
    const float duration = note.duration();
    if (duration <= 0 || !context) return 0;
    return (context->GetDistanceAtTime(note.time + duration) - context->GetDistanceAtTime(note.time)) *
           shortTileHeight;
}

std::pair<engine::Vector2, float> CV3GameConfig::GetTileSize(const Rhythm::SongNote& note) const {
    const float slide = GetSlideLengthForNote(note);
    return {{laneWidth(), shortTileHeight + slide}, slide};
}

float CV3GameConfig::GetLongNoteNormalizedDuration(float timeDuration) const {
    const float unit = unitTickRate();
    // A stopped scroll (visual speed 0) has no unit to measure in.
    if (!std::isfinite(unit) || unit <= 0) return 0;
    return timeDuration / unit;
}

// Lanes are tried from 1 upwards and both edges count, so an x on the border of two lanes goes to
// the lower one. An x outside every lane also gives 1.
int32_t CV3GameConfig::GetLaneFromX(float x) const {
    const int32_t lanes = laneCount();
    const float half = laneWidth() / 2;
    for (int32_t lane = 1; lane <= lanes; ++lane) {
        const float centre = GetXFromLane1N(static_cast<float>(lane));
        if (centre - half <= x && x <= centre + half) return lane;
    }
    return 1;
}

// Shifts the note's time distance from the tile's own line to the current one. With a tile line of
// 0.3, perfectPos at 0.2 and a visible time of 2 s, a note due right now gives 0.2 s, the time it
// still needs to reach the current line.
float CV3GameConfig::GetTimeDistanceToTile(const Rhythm::TileContext& tile) const {
    if (!context) return 0;
    return context->GetTimeDistanceToNote(tile.index) + (LineOf(tile) - perfectPos) * tileTotalVisibleTime();
}

// Applies the same line correction, but only for a tile that has a frozen line. Without a context
// it uses this config's own depart time and no correction.
float CV3GameConfig::GetRewindEndTime(const Rhythm::SongNote& note) const {
    const float depart = context ? context->gameDepartTime() : gameDepartTime;
    float end = note.time + depart;
    if (!context) return end;
    if (const auto tile = context->GetTileContext(note.index); tile && tile->perfectLinePos) {
        end += (*tile->perfectLinePos - perfectPos) * tileTotalVisibleTime();
    }
    return end;
}

// Returns the touch difference in short tiles, or none when the touch is refused: no context, edit
// mode, no note or tile, or a tile that was already touched or is not in None.
std::optional<float> CV3GameConfig::BeginTileTouch(int32_t noteIdx, std::optional<float> touchDiff) {
    if (!context || context->IsEditMode()) return {};
    const auto [note, tile] = TouchDetail(*context, noteIdx);
    if (!note || !tile) return {};
    if (!IsUntouched(tile->stTouchDiff)) {
        engine::Debug::LogWarning(fmt::format("Invalid touch: Tile has been touched <{}>", noteIdx));
        return {};
    }
    if (tile->Status() != Rhythm::TileStatus::None) {
        engine::Debug::LogWarning(fmt::format("Invalid status, touched before? <{}> ?", tile->index));
        return {};
    }
    // Stored before the status changes, so code that runs during the change can already read it.
    // The marker names this tile for just as long as SetStatus runs.
    tile->stTouchDiff = touchDiff.value_or(context->GetTimeDistanceToNote(*note) / shortTileDuration());
    {
        const TouchStartScope scope(_touchStartIndex, tile->index);
        tile->SetStatus(Rhythm::TileStatus::Touching);
    }
    return tile->stTouchDiff;
}

// Accepts only a tile that BeginTileTouch or UpdateNoteStatusFromTime has put into Touching, and
// only once.
std::optional<float> CV3GameConfig::EndTileTouch(int32_t noteIdx) {
    if (!context || context->IsEditMode()) return {};
    const auto [note, tile] = TouchDetail(*context, noteIdx);
    if (!note || !tile) return {};
    if (tile->edTouchDiff != -1.0f) {
        engine::Debug::LogWarning(fmt::format("Invalid touch: Tile has been touched <{}>", noteIdx));
        return {};
    }
    if (tile->Status() != Rhythm::TileStatus::Touching) {
        engine::Debug::LogWarning(
            fmt::format("Invalid status, ended or not yet touch? <{}> status = ({}), expect {}", tile->index,
                        ToString(tile->Status()), ToString(Rhythm::TileStatus::Touching)));
        return {};
    }
    tile->SetStatus(Rhythm::TileStatus::End);
    // Measured from the end of the note, positive when released early. With a note 1.0 s past, a
    // duration of 1.2 s and a short tile of 0.5 s, the release is 0.2 s early and gives 0.4.
    tile->edTouchDiff = (context->GetTimeDistanceToNote(*note) + note->duration()) / shortTileDuration();
    return tile->edTouchDiff;
}

// Sets a tile's state from the song time alone, without a touch. With a short tile of 0.5 s and a
// duration of 1 s, a note 0.5 s past becomes Touching, and one 1.3 s past becomes End, because its
// end is more than 0.25 s behind. A note still ahead returns to None with both differences at -1,
// which lets BeginTileTouch accept it again.
void CV3GameConfig::UpdateNoteStatusFromTime(Rhythm::TileContext& tile, const Rhythm::SongNote& note) {
    if (!context) return;
    const float t = context->GetTimeDistanceToNote(note);
    const bool passed = t + note.duration() <= -0.5f * shortTileDuration();
    tile.stTouchDiff = passed || t < 0 ? 0.0f : -1.0f;
    tile.edTouchDiff = passed ? 0.0f : -1.0f;
    const Rhythm::TileStatus before = tile.Status();
    tile.SetStatus(passed  ? Rhythm::TileStatus::End
                   : t < 0 ? Rhythm::TileStatus::Touching
                           : Rhythm::TileStatus::None);
    if (tile.Status() != before) context->OnTileStatusChange(tile);
}

// Gives 0 for a tile without a transform, which looks like a real position, so the callers here
// check hasView first.
float CV3GameConfig::ViewY(const Rhythm::TileContext& tile) {
    const engine::Transform* transform = tile.viewTrans();
    return transform ? transform->position().y : 0.0f;
}

// Late and early tiles compete by absolute distance; on a tie the one met first in the tile map
// stays.
std::shared_ptr<Rhythm::TileContext> CV3GameConfig::GetClosestActiveTile() const {
    if (!context) return nullptr;
    std::shared_ptr<Rhythm::TileContext> closest;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& [index, tile] : context->tileMap()) {
        if (!tile->hasView() || tile->Status() != Rhythm::TileStatus::None) continue;
        const float distance = std::abs(GetTimeDistanceToTile(*tile));
        if (!closest || distance < best) {
            closest = tile;
            best = distance;
        }
    }
    return closest;
}

std::shared_ptr<Rhythm::TileContext> CV3GameConfig::GetMissedTile() const {
    if (!context || !context->IsPlaying() || context->IsRewinding()) return nullptr;
    auto tile = context->GetFirstActiveTileContext();
    if (!tile || !tile->note || tile->Status() != Rhythm::TileStatus::None) return nullptr;
    // The miss comes one short tile after the note has crossed the rest of the visible span below
    // its line. With a short tile of 1 s, a line at 0.25 and 4 s visible, that is more than 2 s
    // after the note's time.
    const float limit = -(shortTileDuration() + LineOf(*tile) * tileTotalVisibleTime());
    return context->GetTimeDistanceToNote(*tile->note) < limit ? tile : nullptr;
}

// Offers the first active tile once its view has come down to the perfect line, and nothing while
// the game is in one of the listed states, even if the context still reports that it is playing.
std::shared_ptr<Rhythm::TileContext> CV3GameConfig::GetAutoPlayTarget() const {
    if (!context || !context->isAutoPlay || !context->IsPlaying() || context->IsEditMode() ||
        context->IsRewinding())
        return nullptr;
    const std::string& state = context->GameState();
    for (const char* blocked : {Rhythm::GameEvent::GAME_DIE, Rhythm::GameEvent::GAME_PAUSE,
                                Rhythm::GameEvent::GAME_STOP, Rhythm::GameEvent::GAME_END_ROUND,
                                Rhythm::GameEvent::GAME_REVIVE, Rhythm::GameEvent::GAME_REWIND}) {
        if (state == blocked) return nullptr;
    }
    auto tile = context->GetFirstActiveTileContext();
    if (!tile || !tile->hasView() || tile->Status() != Rhythm::TileStatus::None) return nullptr;
    return ViewY(*tile) <= currentPerfectY() ? tile : nullptr;
}

// With perfectPos at 0.25 and 4 s visible, a tile is on screen from 3 s before the line to 1 s
// after it.
bool CV3GameConfig::IsOnScreen(const Rhythm::TileContext& tile) const {
    const float d = GetTimeDistanceToTile(tile);
    const float total = tileTotalVisibleTime();
    return -perfectPos * total <= d && d <= (1 - perfectPos) * total;
}

// Works in two passes. If the touched lane has an open tile within one tile height of the finger,
// the touch is not a wrong one and the result is none; otherwise the best on-screen tile from the
// other lanes is chosen.
std::shared_ptr<Rhythm::TileContext> CV3GameConfig::FindWrongTileTarget(
    const engine::Vector3& worldPos) const {
    if (!context || !context->IsPlaying() || context->IsEditMode()) return nullptr;
    const int32_t lane = GetLaneFromX(worldPos.x);
    for (const auto& [index, tile] : context->tileMap()) {
        if (!tile->hasView() || !tile->note || tile->note->lane != lane) continue;
        if (tile->Status() != Rhythm::TileStatus::None && tile->Status() != Rhythm::TileStatus::Touching)
            continue;
        if (IsOnScreen(*tile) && std::abs(ViewY(*tile) - worldPos.y) < shortTileHeight) return nullptr;
    }
    std::shared_ptr<Rhythm::TileContext> best;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const auto& [index, tile] : context->tileMap()) {
        if (!tile->hasView() || !tile->note || tile->note->lane == lane) continue;
        if (tile->Status() != Rhythm::TileStatus::None || !IsOnScreen(*tile)) continue;
        const float d = GetTimeDistanceToTile(*tile);
        // The lowest score wins, and height difference weighs three times as much as time. Tiles
        // still ahead cost a little more than late ones: at a height difference of 1, a tile 0.5 s
        // late scores 3.5 and one 0.5 s ahead scores 3.6.
        const float score = 3 * std::abs(worldPos.y - ViewY(*tile)) + std::abs(d) * (d < 0 ? 1.0f : 1.2f);
        if (!best || score < bestScore) {
            best = tile;
            bestScore = score;
        }
    }
    return best;
}

bool CV3GameConfig::IsWrongTileInRange(const Rhythm::TileContext& targetTile,
                                       const engine::Vector3& worldPos) const {
    if (!targetTile.hasView() || !targetTile.note) return false;
    // The view's position is the middle of the tile's head, so the lower edge is half a short tile
    // below it and the slide extends upwards. With a tile height of 2, a slide of 3 and y at 5,
    // the range is 4 to 9.
    const float bottom = ViewY(targetTile) - shortTileHeight / 2;
    const float height = GetTileSize(*targetTile.note).first.y;
    return bottom <= worldPos.y && worldPos.y <= bottom + height;
}

// Needs a tile already in Touching, so it belongs after BeginTileTouch. It works out where on the
// visible span the tile is now and moves the line there if that is more than half a short tile
// away. With 4 s and 4 tiles visible and the line at 0.25, a tile touched 0.8 s early is at 0.45,
// which is over the 0.125 allowed.
bool CV3GameConfig::HandlePerfectPositionAdjustment(const Rhythm::TileContext& tile) {
    if (!context || context->isAutoPlay || tile.Status() != Rhythm::TileStatus::Touching) return false;
    const float total = tileTotalVisibleTime();
    const float p = (context->GetTimeDistanceToNote(tile.index) + total * LineOf(tile)) / total;
    if (std::abs(p - perfectPos) <= 0.5f / nShortTileVisible()) return false;
    SetPerfectPos(std::clamp(p, 0.0f, 1.0f));
    return true;
}

void CV3GameConfig::SetPerfectPos(float value) {
    if (!adjustPerfectPos) return;
    // Keeps the line three quarters of a tile from either end; with 4 tiles visible it stays
    // between 0.1875 and 0.8125. std::clamp needs its lower bound not to exceed the upper, so at
    // least 1.5 tiles must be visible.
    const float margin = 0.75f / nShortTileVisible();
    value = std::clamp(value, margin, 1 - margin);
    if (value == perfectPos) return;
    const float timeShift = (perfectPos - value) * tileTotalVisibleTime();
    // Has to run before perfectPos changes, because it hands the old line to the tiles on screen
    // and uses it to work out which those are.
    FreezeOnScreenTiles(timeShift);
    perfectPos = value;
    // A line that moves up leaves a gap between frozen and new tiles, so nothing can overlap. When
    // it moves down, the unfrozen tiles come closer, and the code below looks for those that would
    // run into the frozen ones.
    if (timeShift < 0 || !context) return;
    float end = 0;
    std::vector<int32_t> unfrozen;
    for (const auto& [index, tile] : context->tileMap()) {
        if (!tile->perfectLinePos) {
            unfrozen.push_back(index);
            continue;
        }
        const float duration = tile->note ? tile->note->duration() : 0.0f;
        end = std::max(end, context->GetTimeDistanceToNote(index) +
                                *tile->perfectLinePos * tileTotalVisibleTime() + duration);
    }
    for (const int32_t index : unfrozen) {
        // Both sides are times above the bottom of the visible span. If the last frozen tile ends
        // at 2.5 s and a short tile lasts 0.5 s, unfrozen tiles below 3.0 s lose their view.
        if (context->GetTimeDistanceToNote(index) + perfectPos * tileTotalVisibleTime() <
            end + shortTileDuration())
            context->DetachView(index);
    }
}

// A tile that already has a frozen line keeps it, so repeated moves of the line do not shift it
// again.
void CV3GameConfig::FreezeOnScreenTiles(float timeShift) {
    if (!context) return;
    const float limit = tileTotalVisibleTime() * (1 - perfectPos) + 0.5f * shortTileDuration();
    std::vector<int32_t> remembered;
    for (const auto& [index, tile] : context->tileMap()) {
        if (tile->perfectLinePos) continue;
        const float t = context->GetTimeDistanceToNote(index);
        // With 4 s visible, the line at 0.25 and a short tile of 1 s, tiles less than 3.5 s ahead
        // are frozen. If the line then moves down by 0.4 s, tiles from 3.5 s up to 3.9 s would
        // suddenly be in view, so they are detached instead.
        if (t < limit) {
            tile->perfectLinePos = perfectPos;
        } else if (timeShift >= 0 && t < limit + timeShift) {
            remembered.push_back(index);
        }
    }
    // Detaching waits until the walk is over, so the tile map is not being iterated while views
    // are removed.
    for (const int32_t index : remembered)
        context->DetachView(index);
}

}  // namespace Match
