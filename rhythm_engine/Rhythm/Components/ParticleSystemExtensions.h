#pragma once

namespace engine {
class ParticleSystem;
}

namespace Rhythm {

struct ParticleSystemExtensions {
    // Stops and clears the system and its children, rewinds them to time 0 and plays them.
    static void ResetAndPlay(engine::ParticleSystem& ps);
    // Stops and clears the system and its children.
    static void ResetAndStop(engine::ParticleSystem& ps);
};

}  // namespace Rhythm
