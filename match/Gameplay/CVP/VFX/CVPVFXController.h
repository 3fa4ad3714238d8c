/*
 * Connects rhythm events to the particle systems of the stage. Init hooks the two On handlers to
 * the context and OnDestroy unhooks them; in between, they pass each event on to the play and
 * handle methods, which can also be called directly. The particle references are independent of
 * one another, and an unset one is skipped.
 */
#pragma once

#include <string>

#include "platform/Core/Ref.h"
#include "platform/Effects/ParticleSystem.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace Rhythm {
class TileContext;
}  // namespace Rhythm

namespace Match {

// Stage-wide particles: fireworks through the lively stages, a burst per swipe direction, a flash for
// spacebar tiles and the occasional light sweep after any finished tile.
class CVPVFXController : public Rhythm::RhythmBehaviour {
public:
    // If there is still no context when Init runs, nothing is subscribed and only direct calls
    // play effects.
    explicit CVPVFXController(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    engine::Ref<engine::ParticleSystem> _swipeUpVFX;
    engine::Ref<engine::ParticleSystem> _swipeDownVFX;
    engine::Ref<engine::ParticleSystem> _swipeLeftVFX;
    engine::Ref<engine::ParticleSystem> _swipeRightVFX;
    // Shared by spacebar tiles and the random roll, so one finished tile can start it twice.
    engine::Ref<engine::ParticleSystem> _vfxFlash;
    engine::Ref<engine::ParticleSystem> _lightDownVFX;
    engine::Ref<engine::ParticleSystem> _lightUpVFX;
    engine::Ref<engine::ParticleSystem> _lightLeftToRightVFX;
    engine::Ref<engine::ParticleSystem> _palmVFX;
    engine::Ref<engine::ParticleSystem> _fireworkLeft1VFX;
    engine::Ref<engine::ParticleSystem> _fireworkRight1VFX;
    engine::Ref<engine::ParticleSystem> _fireworkLeft2VFX;
    engine::Ref<engine::ParticleSystem> _fireworkRight2VFX;

    void Init() override;

    void PlayFireworkVFX();
    void StopFireworkVFX();
    void HandleTileSwipe(Rhythm::TileContext& tile);
    void HandleTilePerfect(Rhythm::TileContext& tile);
    void PlayRandomVFX();

    void OnTileStatusChange(Rhythm::TileContext& tile);
    void OnMetaChanged(const std::string& key, const std::string& value);

protected:
    void OnDestroy() override;
};

}  // namespace Match
