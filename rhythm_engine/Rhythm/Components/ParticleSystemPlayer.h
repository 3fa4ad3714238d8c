#pragma once

#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Effects/ParticleSystem.h"

namespace Rhythm {

// Switches between effects: plays the one named, stops and clears the others.
class ParticleSystemPlayer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;

    // By the systems' object names, exact; a name that none has stops them all.
    void Play(const std::string& particleName);
    void Stop();
};

}  // namespace Rhythm
