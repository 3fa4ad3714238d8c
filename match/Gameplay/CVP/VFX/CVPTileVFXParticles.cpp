/*
 * Maps tile status changes to particle systems: touch, miss and end each start their own system,
 * and the default state quiets the whole set. Playing goes straight to the fields, while stopping
 * and clearing go through a list that OnInitialize gathers from them.
 */
#include "match/Gameplay/CVP/VFX/CVPTileVFXParticles.h"

namespace Match {

void CVPTileVFXParticles::OnInitialize() {
    InitializeParticleSystems();
}

// The list is a snapshot: a system assigned later can still play, but the default state does not
// stop it until this runs again. Emptying it first keeps a repeated call from adding duplicates.
void CVPTileVFXParticles::InitializeParticleSystems() {
    _allParticleSystems.clear();
    for (const auto* system : {&_defaultParticles, &_touchParticles, &_missParticles, &_endParticles}) {
        if (*system) _allParticleSystems.push_back(*system);
    }
}

void CVPTileVFXParticles::StopAllParticles() {
    for (const auto& system : _allParticleSystems) {
        if (system) system->Stop();
    }
}

void CVPTileVFXParticles::ClearAllParticles() {
    for (const auto& system : _allParticleSystems) {
        if (system) system->Clear();
    }
}

void CVPTileVFXParticles::PlayParticles(engine::ParticleSystem* system) {
    if (system) system->Play();
}

void CVPTileVFXParticles::OnDefaultState(CV3Tile2* /*tile*/) {
    if (_stopAllOnDefault && _clearParticlesOnDefault) {
        // Stopping and then clearing leaves each system as one stop that clears: one walk of each, not two.
        for (const auto& system : _allParticleSystems) {
            if (system) system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        }
        return;
    }
    // At most one flag is set here; with neither, running bursts simply play out.
    if (_stopAllOnDefault) StopAllParticles();
    if (_clearParticlesOnDefault) ClearAllParticles();
}

void CVPTileVFXParticles::OnTouchState(CV3Tile2* /*tile*/) {
    PlayParticles(_touchParticles.get());
}

void CVPTileVFXParticles::OnMissState(CV3Tile2* /*tile*/) {
    PlayParticles(_missParticles.get());
}

void CVPTileVFXParticles::OnEndState(CV3Tile2* /*tile*/) {
    PlayParticles(_endParticles.get());
}

}  // namespace Match
