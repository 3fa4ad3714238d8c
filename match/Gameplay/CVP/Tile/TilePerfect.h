#pragma once

#include <cstdint>

#include "match/Gameplay/CVP/Tile/CVPTile.h"
#include "platform/Input/IPointerUpHandler.h"
#include "rhythm_engine/Rhythm/Core/ITileProgress.h"

namespace Match {

// The spacebar tile: centred across the lanes and hit by the second of two fingers down on it at once.
class TilePerfect : public CVPTile, public Rhythm::ITileProgress, public engine::IPointerUpHandler {
public:
    CVPTileKind TileKind() const override { return CVPTileKind::Spacebar; }
    // Whether the stage that follows this tile is show time.
    bool IsNoteShowTime() const override { return _isNoteShowTime; }
    int32_t touchCount() const { return _touchCount; }

    void OnAttach(Rhythm::TileContext& tile) override;
    void RefreshTileStatus() override;
    void OnInputBegin(const Rhythm::InputData& data) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // A progress view, so that the first finger's touch does not end the tile; it has no fill to show.
    void RefreshTileProgress() override {}

protected:
    float ColliderWidth() const override;

private:
    int32_t _touchCount = 0;
    bool _isNoteShowTime = false;
};

}  // namespace Match
