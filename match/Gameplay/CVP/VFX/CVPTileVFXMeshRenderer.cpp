/*
 * Colours a tile's mesh by state through its property block and fades it out when the tile ends.
 * Colours come from the config, or from fixed fallbacks without one, and the state hooks do
 * nothing until a renderer is found. The fade tween is kept after it finishes so that a later end
 * can replay it; the default state rewinds it and shows the children again.
 */
#include "match/Gameplay/CVP/VFX/CVPTileVFXMeshRenderer.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Tween/Tweens.h"

namespace Match {

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};

}  // namespace

void CVPTileVFXMeshRenderer::OnInitialize() {
    InitializeMaterialPropertyBlock();
}

void CVPTileVFXMeshRenderer::OnCleanup() {
    KillFadeOutSequence();
}

void CVPTileVFXMeshRenderer::InitializeMaterialPropertyBlock() {
    _hasPropertyBlock = true;
    if (!_meshRenderer) _meshRenderer = GetComponent<engine::MeshRenderer>();
}

bool CVPTileVFXMeshRenderer::IsValid() const {
    return _meshRenderer && _hasPropertyBlock;
}

// Returns the colour last set, not one read back from the block, and all zeros before
// initialisation.
engine::Color CVPTileVFXMeshRenderer::color() const {
    return _hasPropertyBlock ? _color : engine::Color(0);
}

void CVPTileVFXMeshRenderer::SetColor(const engine::Color& color) {
    if (!IsValid()) return;
    _color = color;
    engine::MaterialPropertyBlock& block = _meshRenderer->propertyBlock();
    block.SetColor(ColorPropertyID, color);
    block.SetColor(SpecularColorPropertyID, color);
}

void CVPTileVFXMeshRenderer::OnDefaultState(CV3Tile2* /*tile*/) {
    if (!IsValid()) return;
    _meshRenderer->transform()->setLocalScale(engine::Vector3(1));
    SetColor(_config ? _config->tileVFXDefaultColor : kWhite);
    StopFadeOut();
    // A completed fade has switched the children off, so a reused effect must switch them back on.
    SetChildrenActive(true);
}

void CVPTileVFXMeshRenderer::OnTouchState(CV3Tile2* /*tile*/) {
    if (!IsValid()) return;
    SetColor(_config ? _config->tileVFXTouchColor : kYellow);
}

void CVPTileVFXMeshRenderer::OnMissState(CV3Tile2* /*tile*/) {
    if (!IsValid()) return;
    SetColor(_config ? _config->tileVFXMissColor : kRed);
}

void CVPTileVFXMeshRenderer::OnEndState(CV3Tile2* /*tile*/) {
    if (!IsValid()) return;
    SetColor(_config ? _config->tileVFXTouchColor : kGreen);
    // Started after the colour is set, because the fade keeps the current red, green and blue and
    // drives only alpha.
    StartFadeOutSequence();
}

void CVPTileVFXMeshRenderer::StartFadeOutSequence() {
    StopFadeOut();
    // Without a config or a positive duration there is no fade: the end colour stays and the
    // children remain active.
    if (!_config || _config->tileVFXFadeOutDuration <= 0) return;
    const float duration = _config->tileVFXFadeOutDuration;
    // The kept tween is replayed only while its duration still matches the config; otherwise it is
    // killed and built anew.
    if (_fadeOutSequence && !_fadeOutSequence->IsKilled() && _fadeOutSequence->duration() == duration) {
        _fadeOutSequence->Restart();
        return;
    }
    KillFadeOutSequence();
    _fadeOutSequence = engine::Tweens::To(1, 0, duration, [this](float alpha) {
        engine::Color tint = color();
        tint.a = alpha;
        SetColor(tint);
    });
    // Auto-kill is off so that the finished tween survives for Restart and Rewind, which makes
    // KillFadeOutSequence responsible for ending it on cleanup.
    _fadeOutSequence->SetLink(this).SetAutoKill(false).OnComplete([this] { SetChildrenActive(false); });
}

void CVPTileVFXMeshRenderer::StopFadeOut() {
    if (_fadeOutSequence) _fadeOutSequence->Rewind();
}

void CVPTileVFXMeshRenderer::KillFadeOutSequence() {
    if (_fadeOutSequence) _fadeOutSequence->Kill();
    _fadeOutSequence.reset();
}

// Switches direct children only; this object stays active and can still receive states.
void CVPTileVFXMeshRenderer::SetChildrenActive(bool active) const {
    const engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i)
        root->GetChild(i)->gameObject()->SetActive(active);
}

}  // namespace Match
