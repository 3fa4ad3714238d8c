/*
 * Listens to the rhythm context and starts stage-wide particle systems in response. A change of
 * the "stage" meta value switches the fireworks on or off. A tile reaching End plays an effect for
 * its kind, swipe or spacebar, and then rolls for a random extra whatever its kind was.
 */
#include "match/Gameplay/CVP/VFX/CVPVFXController.h"

#include "match/Gameplay/CVP/Tile/TilePerfect.h"
#include "match/Gameplay/CVP/Tile/TileSwipe.h"
#include "platform/Text/AsciiCase.h"
#include "platform/Util/Random.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace Match {

namespace {

// An unset system is skipped, so a scene may leave out any of the effects.
void Play(const engine::Ref<engine::ParticleSystem>& system) {
    if (engine::ParticleSystem* ps = system.get()) ps->Play();
}

void Stop(const engine::Ref<engine::ParticleSystem>& system) {
    if (engine::ParticleSystem* ps = system.get()) ps->Stop();
}

}  // namespace

void CVPVFXController::Init() {
    Rhythm::RhythmBehaviour::Init();
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    rhythm->OnTileStatusChange +=
        engine::Delegate<Rhythm::TileContext&>(this, &CVPVFXController::OnTileStatusChange);
    rhythm->OnMetaChanged +=
        engine::Delegate<const std::string&, const std::string&>(this, &CVPVFXController::OnMetaChanged);
}

// Mirrors Init: each delegate is built from the same object and method as the one added there, so
// that the removal finds it.
void CVPVFXController::OnDestroy() {
    Rhythm::RhythmBehaviour::OnDestroy();
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    rhythm->OnTileStatusChange -=
        engine::Delegate<Rhythm::TileContext&>(this, &CVPVFXController::OnTileStatusChange);
    rhythm->OnMetaChanged -=
        engine::Delegate<const std::string&, const std::string&>(this, &CVPVFXController::OnMetaChanged);
}

// The comparison is exact and case-sensitive. Any stage value outside the three, including an
// empty one, stops the fireworks; other keys leave them as they are.
void CVPVFXController::OnMetaChanged(const std::string& key, const std::string& value) {
    if (key != "stage") return;
    if (value == "performance" || value == "showTime" || value == "outro") {
        PlayFireworkVFX();
        return;
    }
    StopFireworkVFX();
}

void CVPVFXController::PlayFireworkVFX() {
    Play(_fireworkLeft1VFX);
    Play(_fireworkRight1VFX);
    Play(_fireworkLeft2VFX);
    Play(_fireworkRight2VFX);
}

void CVPVFXController::StopFireworkVFX() {
    Stop(_fireworkLeft1VFX);
    Stop(_fireworkRight1VFX);
    Stop(_fireworkLeft2VFX);
    Stop(_fireworkRight2VFX);
}

void CVPVFXController::OnTileStatusChange(Rhythm::TileContext& tile) {
    if (tile.Status() != Rhythm::TileStatus::End) return;
    // A tile with neither view gets no effect of its own but still takes part in the random roll.
    if (tile.GetView<TileSwipe>()) {
        HandleTileSwipe(tile);
    } else if (tile.GetView<TilePerfect>()) {
        HandleTilePerfect(tile);
    }
    PlayRandomVFX();
}

void CVPVFXController::HandleTileSwipe(Rhythm::TileContext& tile) {
    if (!tile.note) return;
    // Lowercased so that "Up" and "up" play the same burst; an unknown variant plays none.
    const std::string variant = engine::AsciiCase::Lower(tile.note->variant);
    if (variant == "up") {
        Play(_swipeUpVFX);
    } else if (variant == "down") {
        Play(_swipeDownVFX);
    } else if (variant == "left") {
        Play(_swipeLeftVFX);
    } else if (variant == "right") {
        Play(_swipeRightVFX);
    }
}

void CVPVFXController::HandleTilePerfect(Rhythm::TileContext& /*tile*/) {
    Play(_vfxFlash);
    Play(_palmVFX);
}

// One roll starts at most one effect. The tests run from the top down, so each needs only its
// lower bound: 93 fails the first, passes the second and plays the upward light. The bands are 91
// to 95, 86 to 90 and 81 to 85 below the top one, and a roll of 80 or less plays nothing.
void CVPVFXController::PlayRandomVFX() {
    const int32_t roll = engine::Random::Range(0, 100);
    if (roll >= 96) {
        Play(_lightDownVFX);
    } else if (roll >= 91) {
        Play(_lightUpVFX);
    } else if (roll >= 86) {
        Play(_lightLeftToRightVFX);
    } else if (roll >= 81) {
        Play(_vfxFlash);
    }
}

}  // namespace Match
