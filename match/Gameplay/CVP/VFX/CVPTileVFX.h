#pragma once

#include "match/Gameplay/CVP/VFX/ICVPTileVFX.h"
#include "platform/Core/Behaviour.h"
#include "platform/Events/Event.h"

namespace Match {

// The pooled tile effect's entry point: it hands every status change of its tile view on to the effect
// behaviours on the same object, which subscribe to these callbacks.
class CVPTileVFX : public engine::Behaviour, public ICVPTileVFX {
public:
    engine::Event<CV3Tile2*> onEndState;
    engine::Event<CV3Tile2*> onTouchState;
    engine::Event<CV3Tile2*> onMissState;
    engine::Event<CV3Tile2*> onDefaultState;

    // With a tile, the effect first moves to the view's world position.
    void OnSetDefaultState(CV3Tile2* tile) override;
    void OnSetTouchState(CV3Tile2* tile) override;
    void OnSetMissState(CV3Tile2* tile) override;
    void OnSetEndState(CV3Tile2* tile) override;
    void ResetVFX() override;
    engine::GameObject* sceneObject() const override { return gameObject(); }
    engine::Transform* transform() const override { return Component::transform(); }
};

}  // namespace Match
