/*
 * Flashes a lane when one of its tiles is hit or missed, in a colour chosen by the grade. Status
 * changes pass through filters for lane, game state and timing before PlayTapLaneVFX shows the
 * lane's mesh, hides the objects that give way to it and starts the flash. The flash is one tween
 * sequence of delay, fade-in, hold and fade-out, kept and restarted while its timing stays the
 * same. When it completes, SetDefaultState swaps the objects back.
 */
#include "match/Gameplay/CVP/VFX/CVPVFXTapLane.h"

#include <algorithm>

#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "match/Gameplay/CVP/Tile/TileLong.h"
#include "match/Gameplay/CVP/Tile/TilePerfect.h"
#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"
#include "platform/Core/GameObject.h"
#include "platform/Tween/Tweens.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace Match {

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kRed{1, 0, 0, 1};

}  // namespace

void CVPVFXTapLane::Init() {
    Rhythm::RhythmBehaviour::Init();
    if (Rhythm::RhythmContext* rhythm = context())
        rhythm->OnTileStatusChange +=
            engine::Delegate<Rhythm::TileContext&>(this, &CVPVFXTapLane::OnTileStatusChange);
    // The renderer is looked up before the default state is applied, because hiding the lane needs
    // it.
    InitializeMaterialPropertyBlock();
    SetDefaultState();
}

void CVPVFXTapLane::OnDestroy() {
    Rhythm::RhythmBehaviour::OnDestroy();
    if (Rhythm::RhythmContext* rhythm = context())
        rhythm->OnTileStatusChange -=
            engine::Delegate<Rhythm::TileContext&>(this, &CVPVFXTapLane::OnTileStatusChange);
    KillTapLaneSequence();
}

void CVPVFXTapLane::InitializeMaterialPropertyBlock() {
    _hasPropertyBlock = true;
    if (!_meshRenderer) _meshRenderer = GetComponent<engine::Renderer>();
}

void CVPVFXTapLane::OnTileStatusChange(Rhythm::TileContext& tile) {
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !tile.note) return;
    // Every lane hears every tile: its own lane is the cheapest test, a spacebar tile flashes them all.
    if (tile.note->lane != _laneIndex && !tile.GetView<TilePerfect>()) return;
    // Status changes during a rewind are not the result of play, so they neither flash nor reset
    // the lane.
    if (rhythm->GameState() == "GAME_REWIND") return;

    switch (tile.Status()) {
        case Rhythm::TileStatus::None:
            SetDefaultState();
            return;
        case Rhythm::TileStatus::Touching:
            // A long tile can flash when its hold begins and again at its end; other tiles wait
            // for End.
            if (!tile.GetView<TileLong>()) return;
            [[fallthrough]];
        case Rhythm::TileStatus::End: {
            // Graded only where a flash may follow: the other changes show no grade.
            const auto settings = rhythm->GetGameConfig<CV3GameConfig>();
            const int32_t grade = settings ? settings->GetPerfectTolerance(tile.stTouchDiff, &tile) : -1;
            // The grade indexes the colour array below, where 0 is perfect, 1 great and 2 cool.
            // This test keeps the index in range and also covers the -1 used when there are no
            // settings.
            if (grade < 0 || grade > 2) return;
            if (!_config) {
                PlayTapLaneVFX(kWhite);
                return;
            }
            const engine::Color colors[] = {_config->tapLaneVFXPerfectColor, _config->tapLaneVFXGreatColor,
                                            _config->tapLaneVFXCoolColor};
            PlayTapLaneVFX(colors[grade]);
            return;
        }
        case Rhythm::TileStatus::Missed:
            // A tile hidden before its time (the rest of a stage after a miss) is no miss of the player's.
            if (rhythm->GetTimeDistanceToNote(*tile.note) >= 0) return;
            PlayTapLaneVFX(_config ? _config->tapLaneVFXMissColor : kRed);
            return;
        case Rhythm::TileStatus::Swipe:
            return;
    }
}

CVPVFXTapLane::Timeline CVPVFXTapLane::FlashTimeline() const {
    if (!_config) return {0, 0.1f, 0, 0.1f, engine::Ease::OutQuad};
    const float fadeIn = std::max(0.0f, _config->tapLaneVFXFadeInDuration);
    const float fadeOut = std::max(0.0f, _config->tapLaneVFXFadeOutDuration);
    // A duration shorter than both fades leaves no hold rather than running time backwards.
    const float hold = std::max(0.0f, _config->tapLaneVFXDuration - fadeIn - fadeOut);
    return {std::max(0.0f, _config->tapLaneVFXDelay), fadeIn, hold, fadeOut, _config->tapLaneVFXEaseType};
}

void CVPVFXTapLane::PlayTapLaneVFX(const engine::Color& targetColor) {
    if (!IsValid()) return;
    // The running flash stops here, as the callbacks below may look at the lane.
    if (_tapLaneSequence) _tapLaneSequence->Rewind();

    _meshRenderer->gameObject()->SetActive(true);
    for (const auto& entry : _disableOnPlayVFX) {
        if (entry) entry->gameObject()->SetActive(false);
    }
    onTapLaneVFXStart(_laneIndex);

    // Starts at zero alpha because the sequence writes no colour during its delay; otherwise the
    // previous colour could show until the fade-in begins.
    SetColor({targetColor.r, targetColor.g, targetColor.b, 0});
    // The fades read the colour from here, so one flash serves every grade.
    _flashColor = targetColor;
    StartFlash(FlashTimeline());
}

// Only the timing decides whether the kept sequence can be reused. A new grade colour just
// restarts it, while a changed fade, hold, delay or ease in the configuration builds a new one.
void CVPVFXTapLane::StartFlash(const Timeline& timeline) {
    if (_tapLaneSequence && !_tapLaneSequence->IsKilled() && timeline == _tapLaneTimeline) {
        _tapLaneSequence->Restart();
        return;
    }
    KillTapLaneSequence();
    const auto setAlpha = [this](float alpha) {
        SetColor({_flashColor.r, _flashColor.g, _flashColor.b, alpha});
    };
    _tapLaneTimeline = timeline;
    _tapLaneSequence = engine::Tweens::Sequence();
    _tapLaneSequence->AppendInterval(timeline.delay)
        .Append(engine::Tweens::To(0, 1, timeline.fadeIn, setAlpha)->SetEase(timeline.ease))
        .AppendInterval(timeline.hold)
        .Append(engine::Tweens::To(1, 0, timeline.fadeOut, setAlpha)->SetEase(timeline.ease))
        .SetLink(gameObject())
        .SetAutoKill(false)
        .OnComplete([this] {
            SetDefaultState();
            onTapLaneVFXEnd(_laneIndex);
        });
}

void CVPVFXTapLane::KillTapLaneSequence() {
    if (!_tapLaneSequence) return;
    // Moved into a local first: the member is already empty while Kill runs, and the local keeps
    // the sequence alive until Kill returns.
    const auto kept = std::move(_tapLaneSequence);
    kept->Kill(false);
}

// The reverse of the swap in PlayTapLaneVFX: the mesh goes dark and the objects it displaced
// return. Null entries in the list are skipped.
void CVPVFXTapLane::SetDefaultState() {
    if (!IsValid()) return;
    _meshRenderer->gameObject()->SetActive(false);
    for (const auto& entry : _disableOnPlayVFX) {
        if (entry) entry->gameObject()->SetActive(true);
    }
}

void CVPVFXTapLane::SetColor(const engine::Color& color) {
    if (!IsValid()) return;
    // Taken by reference, so both writes go into the renderer's own block. Emission gets the same
    // colour as the base so that the glow fades along with it.
    engine::MaterialPropertyBlock& block = _meshRenderer->propertyBlock();
    block.SetColor(ColorPropertyID, color);
    block.SetColor(EmissionColorPropertyID, color);
}

}  // namespace Match
