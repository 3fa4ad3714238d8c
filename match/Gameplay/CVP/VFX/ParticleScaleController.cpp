/*
 * Each frame the age of the system's first particle is turned into a size, and that size times a
 * per-axis multiplier becomes the target's local scale. Update reads the particle and writes the
 * scale, while GetParticleSize holds the arithmetic. A flag remembers that a particle was shown,
 * so the scale is zeroed once and not again in every empty frame.
 */
#include "match/Gameplay/CVP/VFX/ParticleScaleController.h"

#include <algorithm>

#include "platform/Core/GameObject.h"

namespace Match {

void ParticleScaleController::OnEnable() {
    if (!_particleSystem) _particleSystem = GetComponent<engine::ParticleSystem>();
}

void ParticleScaleController::Update() {
    const engine::ParticleSystem* system = _particleSystem.get();
    engine::Transform* target = _targetObject.get();
    if (!system || !target) return;

    if (system->particleCount() > 0 && system->GetParticles(_particles) > 0) {
        const engine::ParticleSystem::Particle& first = _particles[0];
        // A zero lifetime can't be divided by, so such a particle counts as fully aged. With a
        // lifetime of 2 and 0.5 remaining, lived is 0.75.
        const float lived = first.startLifetime > 0
                                ? (first.startLifetime - first.remainingLifetime) / first.startLifetime
                                : 1.0f;
        const float size = GetParticleSize(std::clamp(lived, 0.0f, 1.0f), first.startSize);
        target->setLocalScale(size * _scaleMultiplier);
        _hasParticle = true;
        return;
    }
    // Until a first particle has been seen, the target keeps whatever scale it had.
    if (!_hasParticle) return;
    _hasParticle = false;
    target->setLocalScale({0, 0, 0});
}

float ParticleScaleController::GetParticleSize(float normalizedTime, float startSize) const {
    const engine::ParticleSystem* system = _particleSystem.get();
    if (!system || !system->sizeOverLifetime.enabled) return startSize;
    const engine::ParticleSystem::SizeOverLifetimeModule& module = system->sizeOverLifetime;
    const engine::MinMaxCurve& curve = module.size;
    float factor = 1;
    switch (curve.mode) {
        case engine::ParticleSystemCurveMode::Curve:
            factor = curve.curve.Evaluate(normalizedTime);
            break;
        case engine::ParticleSystemCurveMode::TwoCurves:
            // Takes the midpoint of both curves: 0.4 and 0.8 give 0.6.
            factor = (curve.curveMin.Evaluate(normalizedTime) + curve.curveMax.Evaluate(normalizedTime)) / 2;
            break;
        case engine::ParticleSystemCurveMode::TwoConstants:
            factor = (curve.constantMin + curve.constantMax) / 2;
            break;
        case engine::ParticleSystemCurveMode::Constant:
            factor = 1;
            break;
    }
    return factor * module.sizeMultiplier() * startSize;
}

}  // namespace Match
