#pragma once

#include <vector>

#include "match/Gameplay/CVP/VFX/CVPTileVFXBase.h"
#include "platform/Core/Ref.h"
#include "platform/Effects/ParticleSystem.h"

namespace Match {

// Particle bursts per status: touch, miss and end play their system; the default state stops (and clears)
// them all. The default system is only ever stopped and cleared.
class CVPTileVFXParticles : public CVPTileVFXBase {
public:
    engine::Ref<engine::ParticleSystem> _defaultParticles;
    engine::Ref<engine::ParticleSystem> _touchParticles;
    engine::Ref<engine::ParticleSystem> _missParticles;
    engine::Ref<engine::ParticleSystem> _endParticles;
    bool _stopAllOnDefault = true;
    bool _clearParticlesOnDefault = true;

    void OnInitialize() override;
    void OnDefaultState(CV3Tile2* tile) override;
    void OnTouchState(CV3Tile2* tile) override;
    void OnMissState(CV3Tile2* tile) override;
    void OnEndState(CV3Tile2* tile) override;

    // The systems that are set, in the order default, touch, miss, end.
    void InitializeParticleSystems();
    void StopAllParticles();
    void ClearAllParticles();
    void PlayParticles(engine::ParticleSystem* system);

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _allParticleSystems;
};

}  // namespace Match
