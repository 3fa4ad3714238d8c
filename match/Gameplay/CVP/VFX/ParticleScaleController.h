#pragma once

#include <array>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Effects/ParticleSystem.h"
#include "platform/Math/Vector.h"

namespace Match {

// Scales an object with the size of a particle system's first live particle, and to zero once none is
// left.
class ParticleScaleController : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::Transform> _targetObject;
    engine::Vector3 _scaleMultiplier{1, 1, 1};

    // The size-over-lifetime factor at normalizedTime × the module's multiplier × startSize; startSize when
    // the module is off.
    float GetParticleSize(float normalizedTime, float startSize) const;

    bool hasParticle() const { return _hasParticle; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::array<engine::ParticleSystem::Particle, 1> _particles{};
    bool _hasParticle = false;
};

}  // namespace Match
