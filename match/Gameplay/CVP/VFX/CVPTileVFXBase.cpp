/*
 * Ties the state hooks of an effect behaviour to the events of the CVPTileVFX beside it.
 * OnInitialize runs after subscribing and OnCleanup after unsubscribing, so a subclass does its
 * own set-up and teardown there.
 */
#include "match/Gameplay/CVP/VFX/CVPTileVFXBase.h"

#include "match/Gameplay/CVP/VFX/CVPTileVFX.h"
#include "platform/Core/GameObject.h"

namespace Match {

void CVPTileVFXBase::Awake() {
    _tileVFX = GetComponent<CVPTileVFX>();
    // Without a CVPTileVFX no state arrives through events, yet OnInitialize still runs.
    if (CVPTileVFX* fanOut = _tileVFX.get()) {
        fanOut->onEndState += engine::Delegate<CV3Tile2*>(this, &CVPTileVFXBase::OnEndState);
        fanOut->onTouchState += engine::Delegate<CV3Tile2*>(this, &CVPTileVFXBase::OnTouchState);
        fanOut->onMissState += engine::Delegate<CV3Tile2*>(this, &CVPTileVFXBase::OnMissState);
        fanOut->onDefaultState += engine::Delegate<CV3Tile2*>(this, &CVPTileVFXBase::OnDefaultState);
    }
    OnInitialize();
}

void CVPTileVFXBase::OnDestroy() {
    if (CVPTileVFX* fanOut = _tileVFX.get()) {
        fanOut->onEndState.RemoveAll(this);
        fanOut->onTouchState.RemoveAll(this);
        fanOut->onMissState.RemoveAll(this);
        fanOut->onDefaultState.RemoveAll(this);
    }
    OnCleanup();
}

}  // namespace Match
