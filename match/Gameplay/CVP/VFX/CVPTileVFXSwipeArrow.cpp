/*
 * Drives the arrow of a swipe tile through the tile's states. The default state turns the arrow to
 * the note's direction, hides it and puts it back at its rest position; a successful end then
 * shows it and starts a move, a colour change and a fade that run together. Colour and fade both
 * write the same property in the renderer's block, so each reads the current value back and
 * replaces only its own part: the colour change the rgb, the fade the alpha. The rest position is
 * recorded once at initialization, and both resets and move targets depend on it.
 */
#include "match/Gameplay/CVP/VFX/CVPTileVFXSwipeArrow.h"

#include <cmath>

#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/Tile/TileSwipe.h"
#include "platform/Core/GameObject.h"
#include "platform/Reflection/CachedCast.h"
#include "platform/Tween/Tweens.h"

namespace Match {

namespace {

const engine::Color kWhite{1, 1, 1, 1};
// The colour change waits this share of the move, then takes the rest of it.
constexpr float kColorDelayShare = 0.1f;

}  // namespace

void CVPTileVFXSwipeArrow::OnInitialize() {
    _hasPropertyBlock = true;
    if (!_arrowMeshRenderer && _swipeArrow)
        _arrowMeshRenderer = _swipeArrow->GetComponent<engine::MeshRenderer>();
    // Recorded before any move can run, since a position taken in mid-flight would become the new
    // rest position.
    StoreOriginalPosition();
    SetArrowActive(false);
}

// Both tweens hold callbacks that capture this object, so they are stopped here.
void CVPTileVFXSwipeArrow::OnCleanup() {
    KillMoveSequence();
    KillFadeoutSequence();
}

bool CVPTileVFXSwipeArrow::IsValid() const {
    return _arrowMeshRenderer && _hasPropertyBlock;
}

engine::Color CVPTileVFXSwipeArrow::color() const {
    return IsValid() ? _arrowMeshRenderer->propertyBlock().GetColor(ColorPropertyID) : engine::Color(0);
}

void CVPTileVFXSwipeArrow::SetColor(const engine::Color& color) {
    if (!IsValid()) return;
    _arrowMeshRenderer->propertyBlock().SetColor(ColorPropertyID, color);
}

void CVPTileVFXSwipeArrow::SetArrowActive(bool active) const {
    if (_swipeArrow) _swipeArrow->gameObject()->SetActive(active);
}

void CVPTileVFXSwipeArrow::StoreOriginalPosition() {
    if (_swipeArrow) _originalPosition = _swipeArrow->localPosition();
}

void CVPTileVFXSwipeArrow::ResetPosition() {
    if (_swipeArrow) _swipeArrow->setLocalPosition(_originalPosition);
}

// The arrow keeps its previous rotation when the tile is no swipe tile or its context or note is
// missing.
void CVPTileVFXSwipeArrow::SetArrowDirection(CV3Tile2* tile) {
    const auto* swipe = engine::CachedCast<const TileSwipe>(tile);
    if (!swipe || !_swipeArrow) return;
    const auto& context = swipe->tileContext();
    if (!context || !context->note) return;
    _swipeArrow->setLocalRotation(CVPExtensions::GetSwipeArrowRotation(context->note->variant));
}

// Rotating the down vector (0, -1) by theta gives (sin, -cos). The angle is first brought into 0
// to 360: a z of -90 becomes 270 and yields (-1, 0, 0), left; 90 yields right and 180 yields up.
engine::Vector3 CVPTileVFXSwipeArrow::GetArrowForwardDirection() const {
    if (!_swipeArrow) return {0, -1, 0};
    float degrees = std::fmod(_swipeArrow->localEulerAngles().z, 360.0f);
    if (degrees < 0) degrees += 360;
    const float theta = glm::radians(degrees);
    return {std::sin(theta), -std::cos(theta), 0};
}

void CVPTileVFXSwipeArrow::OnDefaultState(CV3Tile2* tile) {
    if (!IsValid()) return;
    SetArrowDirection(tile);
    SetArrowActive(false);
    _swipeArrow->setLocalScale(engine::Vector3(1));
    ResetPosition();
    KillMoveSequence();
    KillFadeoutSequence();
}

void CVPTileVFXSwipeArrow::OnTouchState(CV3Tile2* /*tile*/) {
    if (!IsValid()) return;
    SetColor(_config ? _config->swipeArrowStartColor : kWhite);
}

void CVPTileVFXSwipeArrow::OnMissState(CV3Tile2* tile) {
    if (!IsValid()) return;
    SetArrowDirection(tile);
    StartFadeoutSequence();
}

void CVPTileVFXSwipeArrow::OnEndState(CV3Tile2* /*tile*/) {
    if (!IsValid()) return;
    // The move tween starts from wherever the arrow stands, so the arrow goes back to rest first.
    ResetPosition();
    SetArrowActive(true);
    SetColor(_config ? _config->swipeArrowStartColor : kWhite);
    StartMoveSequence();
}

void CVPTileVFXSwipeArrow::StartMoveSequence() {
    KillMoveSequence();
    if (!_config || !_swipeArrow) return;
    const float duration = _config->swipeArrowMoveDuration;
    const engine::Ease ease = _config->swipeArrowMoveEase;
    // Measured from the rest position, not the current one, so repeated swipes do not drift. The
    // direction comes from the rotation set earlier by SetArrowDirection.
    const engine::Vector3 to =
        _originalPosition + GetArrowForwardDirection() * _config->swipeArrowMoveDistance;
    const std::shared_ptr<engine::Tween> move = engine::Tweens::LocalMove(_swipeArrow.get(), to, duration);
    move->SetEase(ease);
    // The fade-out beside it owns the alpha; the colour change keeps whatever alpha it has reached.
    const std::shared_ptr<engine::Tween> tint =
        engine::Tweens::ToColor(_config->swipeArrowStartColor, _config->swipeArrowEndColor,
                                (1 - kColorDelayShare) * duration, [this](engine::Color rgb) {
                                    rgb.a = color().a;
                                    SetColor(rgb);
                                });
    tint->SetEase(ease);
    // All three tracks end together: with a move of 0.5 seconds, move and fade run from 0 to 0.5,
    // while the colour waits 0.05 and then takes 0.45.
    _moveSequence = engine::Tweens::Sequence();
    _moveSequence->Insert(0, move)
        .Insert(kColorDelayShare * duration, tint)
        .Insert(0, StartFadeoutSequence())
        .SetLink(this)
        .OnComplete([this] { SetArrowActive(false); });
}

// Used alone for a miss and as one track of the move sequence at an end. Any earlier fade is
// killed first, so two fades never write the alpha at once.
std::shared_ptr<engine::Tween> CVPTileVFXSwipeArrow::StartFadeoutSequence() {
    KillFadeoutSequence();
    if (!_config) return nullptr;
    _fadeoutSequence = engine::Tweens::To(1, 0, _config->swipeArrowMoveDuration, [this](float alpha) {
        engine::Color tint = color();
        tint.a = alpha;
        SetColor(tint);
    });
    _fadeoutSequence->SetEase(_config->swipeArrowMoveEase).SetLink(this).OnComplete([this] {
        SetArrowActive(false);
    });
    return _fadeoutSequence;
}

void CVPTileVFXSwipeArrow::KillMoveSequence() {
    if (_moveSequence) _moveSequence->Kill();
    _moveSequence.reset();
}

void CVPTileVFXSwipeArrow::KillFadeoutSequence() {
    if (_fadeoutSequence) _fadeoutSequence->Kill();
    _fadeoutSequence.reset();
}

}  // namespace Match
