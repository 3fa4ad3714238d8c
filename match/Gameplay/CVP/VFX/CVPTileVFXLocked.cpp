/*
 * Fades a renderer's colour through its property block, starting afresh on each enable and
 * stopping on disable. At most one tween is held at a time.
 */
#include "match/Gameplay/CVP/VFX/CVPTileVFXLocked.h"

#include "platform/Core/GameObject.h"
#include "platform/Tween/Tweens.h"

namespace Match {

namespace {

const engine::Color kFrom{1, 0, 0, 1};
const engine::Color kTo{0.5f, 0.5f, 0.5f, 0.5f};

}  // namespace

void CVPTileVFXLocked::OnEnable() {
    if (!_meshRenderer) return;
    _hasPropertyBlock = true;
    KillColorTweener();
    SetColor(kFrom);
    // At t = 0.5 the colour is (0.75, 0.25, 0.25, 0.75); the ease reaches that point before half
    // the duration has passed.
    _colorTweener = engine::Tweens::To(0, 1, _transitionDuration,
                                       [this](float t) { SetColor(kFrom + (kTo - kFrom) * t); });
    _colorTweener->SetEase(engine::Ease::OutQuad).SetLink(gameObject()).OnComplete([this] {
        _colorTweener.reset();
    });
}

void CVPTileVFXLocked::OnDisable() {
    KillColorTweener();
}

void CVPTileVFXLocked::KillColorTweener() {
    if (!_colorTweener) return;
    // Moved out first, so the member is already empty while Kill runs.
    const auto running = std::move(_colorTweener);
    running->Kill(false);
}

void CVPTileVFXLocked::SetColor(const engine::Color& color) {
    if (!_meshRenderer || !_hasPropertyBlock) return;
    _meshRenderer->propertyBlock().SetColor(ColorPropertyID, color);
}

}  // namespace Match
