#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"

namespace Match {

class CV3Tile2;
class CVPTileVFX;

// The base of every tile effect behaviour. It listens to the CVPTileVFX on its own object from creation to
// destruction; the state hooks do nothing here, and a reset shows the default state without a tile.
class CVPTileVFXBase : public engine::Behaviour {
public:
    virtual void OnInitialize() {}
    virtual void OnCleanup() {}
    virtual void OnDefaultState(CV3Tile2* /*tile*/) {}
    virtual void OnTouchState(CV3Tile2* /*tile*/) {}
    virtual void OnMissState(CV3Tile2* /*tile*/) {}
    virtual void OnEndState(CV3Tile2* /*tile*/) {}
    virtual void ResetVFX() { OnDefaultState(nullptr); }

    CVPTileVFX* tileVFX() const { return _tileVFX.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<CVPTileVFX> _tileVFX;
};

}  // namespace Match
