/*
 * Goes through the whole list on every call, so Play leaves no earlier effect running beside the
 * named one. Empty references are skipped.
 */
#include "rhythm_engine/Rhythm/Components/ParticleSystemPlayer.h"

#include "platform/Core/GameObject.h"
#include "rhythm_engine/Rhythm/Components/ParticleSystemExtensions.h"

namespace Rhythm {

void ParticleSystemPlayer::Play(const std::string& particleName) {
    for (const auto& system : _particleSystems) {
        engine::ParticleSystem* ps = system.get();
        if (!ps) continue;
        // Systems that share the name all play, and one that is already playing starts over.
        if (ps->gameObject()->name() == particleName) {
            ParticleSystemExtensions::ResetAndPlay(*ps);
        } else {
            ParticleSystemExtensions::ResetAndStop(*ps);
        }
    }
}

void ParticleSystemPlayer::Stop() {
    for (const auto& system : _particleSystems) {
        if (engine::ParticleSystem* ps = system.get()) ParticleSystemExtensions::ResetAndStop(*ps);
    }
}

}  // namespace Rhythm
