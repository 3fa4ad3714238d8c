#pragma once

#include <memory>
#include <vector>

#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "match/Gameplay/CVP/Tile/CV3TileData.h"
#include "match/Gameplay/CVP/Tile/ICVPTileView.h"
#include "match/Gameplay/CVP/Tile/TileCapMode.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "platform/UI/Text.h"
#include "rhythm_engine/Input/IInputHandler.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"
#include "rhythm_engine/Rhythm/Core/IRhythmTile.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"
#include "rhythm_engine/Rhythm/Extensions/KeptComponents.h"

namespace Rhythm {
class BaseTileInput;
}

namespace Match {

class TileAnchor;

// The base of every match tile view: a pooled scene object that shows one live note. On attach it lays out
// the tile's geometry and anchors and resets the input components on its object; as their input handler it
// validates touches and turns them into the configuration's touch records.
class CV3Tile2 : public Rhythm::RhythmBehaviour,
                 public Rhythm::IRhythmTile,
                 public Rhythm::IInputHandler,
                 public ICVPTileView {
public:
    // World position of the latest accepted touch.
    engine::Vector3 touchingWPos{0, 0, 0};
    // Shows the note index when set.
    engine::Ref<engine::ui::Text> debugText;

    Rhythm::RhythmContext* context() const override { return Rhythm::RhythmBehaviour::context(); }
    void setContext(Rhythm::RhythmContext* context) override { Rhythm::RhythmBehaviour::setContext(context); }
    const std::shared_ptr<Rhythm::TileContext>& tileContext() const override { return _tileContext; }
    void setTileContext(std::shared_ptr<Rhythm::TileContext> tile) override {
        _tileContext = std::move(tile);
    }

    void OnAttach(Rhythm::TileContext& tile) override;
    void OnDetach() override {}
    void RefreshTileStatus() override {}
    void OnInputBegin(const Rhythm::InputData& data) override;
    void OnInputUpdate(const Rhythm::InputData& data) override;
    void OnInputEnd(const Rhythm::InputData& data) override;
    virtual void RefreshTileSize() {}
    // The point's local y over the slide length; not clamped.
    virtual float CalculateProgress(const engine::Vector3& worldPosition) const;
    // In edit mode, or while the tile is untouched.
    virtual bool IsInteractive() const;

    CVPTileKind TileKind() const override { return CVPTileKind::Regular; }

    std::shared_ptr<CV3GameConfig> config() const;
    // None without an attached tile.
    std::shared_ptr<CV3TileData> tileData() const;

    // Whether a touch may begin now; every refusal is logged as a warning.
    bool ValidateTouch();
    void AttachTileData();
    void RefreshAnchors();
    // Auto takes the configuration's default for that end (None without a configuration).
    TileCapMode GetResolvedCapMode(TileCapMode capMode, bool isStartCap) const;

    void RegisterAnchor(TileAnchor* anchor);
    bool HasAnchor(const TileAnchor* anchor) const;

private:
    std::vector<engine::Ref<TileAnchor>> _anchors;
    std::shared_ptr<Rhythm::TileContext> _tileContext;
    // Found at the first attach and kept while the object's components stay the same.
    Rhythm::KeptComponents<Rhythm::BaseTileInput> _inputs;
};

}  // namespace Match
