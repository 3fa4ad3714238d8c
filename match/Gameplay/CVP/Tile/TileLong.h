#pragma once

#include "match/Gameplay/CVP/Tile/CVPTile.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "rhythm_engine/Input/HoldInput.h"
#include "rhythm_engine/Rhythm/Core/ITileProgress.h"
#include "tile_mesh/Widget2D/Widget2D.h"

namespace Match {

// A hold tile. The hold point stays where the finger went down while the tile scrolls under it, so the
// fill grows with the scrolling; held to completionThreshold the tile ends by itself and counts as
// completed, released earlier it ends uncompleted.
class TileLong : public CVPTile, public Rhythm::ITileProgress {
public:
    engine::Ref<TileMesh::Widget2D> widget;
    engine::Ref<Rhythm::HoldInput> holdInput;
    float fillAmount = 0;
    float completionThreshold = 0.9f;

    CVPTileKind TileKind() const override { return CVPTileKind::Long; }
    bool IsCompleted() const override { return _isCompleted; }
    // Where the hold began, in the tile's own frame at that moment.
    const engine::Vector3& TouchLocalPos() const { return _touchLocalPos; }

    void OnAttach(Rhythm::TileContext& tile) override;
    void RefreshTileStatus() override;
    void OnInputBegin(const Rhythm::InputData& data) override;
    void OnInputUpdate(const Rhythm::InputData& data) override;
    void OnInputEnd(const Rhythm::InputData& data) override;
    void RefreshTileProgress() override;

    void CalculateTouchProgress();
    // The fraction of the slide below a local y, in [0, 1]; 0 for a tile without a slide.
    float CalculateDataProgressFromY(float y) const;
    // The fill is shown by the scrolling itself; nothing to redraw.
    void Refresh() {}

private:
    engine::Vector3 _cachedTouchWorldPos{0, 0, 0};
    engine::Vector3 _touchLocalPos{0, 0, 0};
    bool _isCompleted = false;
};

}  // namespace Match
