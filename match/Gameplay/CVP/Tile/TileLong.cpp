/*
 * Fills a hold tile as it scrolls past a fixed world point and ends it at the threshold. The start
 * of the input fixes the point, each update turns it into a fraction of the slide, and
 * RefreshTileProgress compares that fraction with completionThreshold. In auto play the fill comes
 * from the tile context instead.
 */
#include "match/Gameplay/CVP/Tile/TileLong.h"

#include <algorithm>

#include "match/Gameplay/CVP/Tile/CV3TileData.h"
#include "match/Records/CVPGameData.h"
#include "platform/Core/Transform.h"
#include "platform/Haptics/Haptics.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"
#include "rhythm_engine/Rhythm/Game/RhythmGame.h"

namespace Match {

void TileLong::OnAttach(Rhythm::TileContext& tile) {
    CVPTile::OnAttach(tile);
    if (const auto data = tileData(); data && widget) widget->setHeight(data->tileSize.y);
    _isCompleted = false;
    // A view comes back from the pool with the fill of its last tile, which would complete a new hold at
    // its first frame.
    fillAmount = 0;
    RefreshTileStatus();
    RefreshTileProgress();
}

void TileLong::OnInputBegin(const Rhythm::InputData& data) {
    CVPTile::OnInputBegin(data);
    // Later finger positions are not stored, so sliding the finger along the tile does not change
    // the fill.
    _cachedTouchWorldPos = data.worldPosition();
    _touchLocalPos = transform()->InverseTransformPoint(_cachedTouchWorldPos);
}

void TileLong::OnInputUpdate(const Rhythm::InputData& data) {
    CVPTile::OnInputUpdate(data);
    CalculateTouchProgress();
}

void TileLong::OnInputEnd(const Rhythm::InputData& data) {
    CVPTile::OnInputEnd(data);
    Rhythm::RhythmContext* rhythm = context();
    const auto& tile = tileContext();
    if (!rhythm || !tile) return;
    const auto gameData = rhythm->GetGameConfig<CVPGameData>();
    // Only in the first-time tutorial is an early release reported as a miss from here.
    if (!gameData || !gameData->IsFirstTimeTutorial || fillAmount >= completionThreshold) return;
    if (Rhythm::RhythmGame* game = rhythm->game.get()) game->HandleMissedTile(*tile);
}

void TileLong::CalculateTouchProgress() {
    const auto& tile = tileContext();
    if (!tile) return;
    const float y = transform()->InverseTransformPoint(_cachedTouchWorldPos).y;
    const float progress = CalculateDataProgressFromY(y);
    // Kept twice: in the tile context, and in fillAmount for the completion check.
    tile->progress = progress;
    fillAmount = progress;
}

float TileLong::CalculateDataProgressFromY(float y) const {
    const auto data = tileData();
    if (!data || data->slideLength <= 0) return 0;
    // With a slide of 8, y 2 gives 0.25 and y 7.2 reaches the default threshold of 0.9; y below 0
    // gives 0 and above 8 gives 1.
    return std::clamp(y / data->slideLength, 0.0f, 1.0f);
}

void TileLong::RefreshTileProgress() {
    Rhythm::RhythmContext* rhythm = context();
    const auto& tile = tileContext();
    if (!rhythm || !tile || !rhythm->IsPlaying()) return;
    if (rhythm->isAutoPlay) fillAmount = std::min(tile->FillingProgress(), 1.0f);
    // Requiring Touching means a tile in any other status is not completed however full it is, and
    // one already set to End does not complete again.
    if (fillAmount < completionThreshold || tile->Status() != Rhythm::TileStatus::Touching) return;
    // Set before the status, so that whatever reacts to End already reads IsCompleted as true.
    _isCompleted = true;
    tile->SetStatus(Rhythm::TileStatus::End);
    // The hold ends here, without an end record from the input.
    if (holdInput) holdInput->ResetInputState();
}

void TileLong::RefreshTileStatus() {
    CVPTile::RefreshTileStatus();
    const auto& tile = tileContext();
    if (!tile) return;
    // The pulse belongs to the refresh, not to the change of status: another refresh in the same
    // status plays it again.
    if (tile->Status() == Rhythm::TileStatus::Touching || tile->Status() == Rhythm::TileStatus::End)
        engine::Haptics::Play(engine::HapticType::Success);
}

}  // namespace Match
