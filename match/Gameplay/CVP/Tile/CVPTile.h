#pragma once

#include <string_view>

#include "match/Gameplay/CVP/Tile/CV3Tile2.h"
#include "match/Gameplay/CVP/VFX/ICVPTileVFX.h"
#include "platform/Core/Ref.h"
#include "platform/UI/VisualState.h"
#include "rhythm_engine/Rhythm/Extensions/InterfaceRef.h"

namespace engine {
class BoxCollider;
}

namespace Match {

// The match tile view: the base view plus a pooled tile effect and a named visual state, both following
// the tile's status. The tile's box collider follows its geometry while attached and is off in the pool,
// so that idle views never catch a pointer.
class CVPTile : public CV3Tile2 {
public:
    engine::ui::VisualState* visualState() const { return _visualState.get(); }
    void setVisualState(engine::ui::VisualState* state) { _visualState = state; }
    ICVPTileVFX* tileVFX() const { return _tileVFX.get(); }

    void OnAttach(Rhythm::TileContext& tile) override;
    void OnDetach() override;
    void RefreshTileStatus() override;
    // Drops the effect once the tile has left its spawn point with a status other than None.
    void CheckRemoveTileVFX();

    // Sizes the box collider to the tile and turns it on.
    void RefreshTileSize() override;

protected:
    // The collider's width across the lanes; one lane unless a kind spans more.
    virtual float ColliderWidth() const;
    // Sets the named state when the view has a visual state.
    void ShowState(std::string_view name) const;
    // "Locked" when the remote gameplay switch hides missed tiles, else "Missed".
    static std::string_view MissedStateName();

private:
    void ReleaseTileVFX(bool reset);
    // The box collider, looked up again only once the one found is gone: each attach and detach asks.
    engine::BoxCollider* Collider();

    Rhythm::InterfaceRef<ICVPTileVFX> _tileVFX;
    engine::Ref<engine::ui::VisualState> _visualState;
    engine::Ref<engine::BoxCollider> _collider;
};

}  // namespace Match
