/*
 * Restarts effects from a blank state: ResetAndPlay goes through ResetAndStop first, so nothing of
 * an earlier run carries over.
 */
#include "rhythm_engine/Rhythm/Components/ParticleSystemExtensions.h"

#include "platform/Effects/ParticleSystem.h"

namespace Rhythm {

void ParticleSystemExtensions::ResetAndPlay(engine::ParticleSystem& ps) {
    ResetAndStop(ps);
    ps.Simulate(0, true, true);
    ps.Play(true);
}

void ParticleSystemExtensions::ResetAndStop(engine::ParticleSystem& ps) {
    ps.Stop(true);
    ps.Clear(true);
}

}  // namespace Rhythm
