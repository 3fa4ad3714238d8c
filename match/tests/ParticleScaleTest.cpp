/*
 * Checks a controller that copies the size of a system's first particle, times a multiplier for
 * each axis, onto the scale of another object. The fixture builds a system that emits a single
 * particle of size 2 living one second, and the tests step frames to watch it live and die. The
 * size calculation is also called directly for each curve mode.
 */
#include <gtest/gtest.h>

#include "match/Gameplay/CVP/VFX/ParticleScaleController.h"
#include "platform/Core/GameObject.h"
#include "platform/Math/AnimationCurve.h"
#include "platform/tests/support/EngineTest.h"

using namespace Match;

namespace {

class ParticleScaleTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Sparkle");
        // Kept inactive while the components are added and filled in, so that they wake with their
        // target and multiplier already set.
        object->SetActive(false);
        system = object->AddComponent<engine::ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.loop = false;
        system->main.duration = 2;
        system->main.startLifetime = 1.0f;
        system->main.startSize = 2.0f;
        // With no steady rate, the one default burst is the sole source of particles, which keeps
        // the first particle unambiguous.
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = {engine::ParticleSystem::Burst{}};
        target = engine::GameObject::Create("Target")->transform();
        controller = object->AddComponent<ParticleScaleController>();
        controller->_targetObject = target;
        controller->_scaleMultiplier = {1, 2, 3};
        object->SetActive(true);
    }

    engine::ParticleSystem* system = nullptr;
    engine::Transform* target = nullptr;
    ParticleScaleController* controller = nullptr;
};

TEST_F(ParticleScaleTest, TakesTheSystemOfItsOwnObject) {
    // The fixture does not assign this field, so the controller has to find the system itself.
    EXPECT_EQ(controller->_particleSystem.get(), system);
}

TEST_F(ParticleScaleTest, FollowsTheFirstParticleAndShrinksToZeroOnceItDies) {
    system->Play();
    // A step is a sixtieth of a second, so 31 steps end near the middle of the particle's life.
    // Size 2 times the multiplier (1, 2, 3) gives (2, 4, 6).
    Step(31);
    ASSERT_EQ(system->particleCount(), 1);
    EXPECT_TRUE(controller->hasParticle());
    const engine::Vector3 scale = target->localScale();
    EXPECT_FLOAT_EQ(scale.x, 2);
    EXPECT_FLOAT_EQ(scale.y, 4);
    EXPECT_FLOAT_EQ(scale.z, 6);

    // 71 steps in total are about 1.18 s, past the lifetime of one second.
    Step(40);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(controller->hasParticle());
    EXPECT_EQ(target->localScale(), engine::Vector3(0, 0, 0));
    // Shrunk once: a scale set afterwards stays.
    target->setLocalScale({5, 5, 5});
    Step(3);
    EXPECT_EQ(target->localScale(), engine::Vector3(5, 5, 5));
}

TEST_F(ParticleScaleTest, ParticleSizeFollowsTheSizeOverLifetimeMode) {
    engine::AnimationCurve rising = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve flat = engine::AnimationCurve::Linear(0, 1, 1, 1);
    struct Case {
        const char* name;
        bool enabled;
        engine::MinMaxCurve size;
        float expected;  // at half life with start size 2
    };
    // Size over lifetime multiplies the start size of 2. The two-value modes take the mean of both
    // ends: at half life the curves give (0.5 + 1) / 2 = 0.75, times 2 and 2 is 3, and the
    // constants 1 and 3 give 2, so 4.
    const Case cases[] = {
        {"off", false, engine::MinMaxCurve(3, rising), 2},
        {"curve", true, engine::MinMaxCurve(3, rising), 0.5f * 3 * 2},
        {"two curves", true, engine::MinMaxCurve(2, rising, flat), 0.75f * 2 * 2},
        {"two constants", true, engine::MinMaxCurve(1, 3), 2 * 1 * 2},
        {"constant", true, engine::MinMaxCurve(4), 1 * 4 * 2},
    };
    for (const Case& c : cases) {
        system->sizeOverLifetime.enabled = c.enabled;
        system->sizeOverLifetime.size = c.size;
        EXPECT_FLOAT_EQ(controller->GetParticleSize(0.5f, 2), c.expected) << c.name;
    }
}

TEST_F(ParticleScaleTest, WithoutATargetNothingIsScaled) {
    controller->_targetObject = nullptr;
    target->setLocalScale({7, 7, 7});
    system->Play();
    Step(10);
    // The system does play, but without a target the controller does not take up its particle.
    EXPECT_FALSE(controller->hasParticle());
    EXPECT_EQ(target->localScale(), engine::Vector3(7, 7, 7));
}

}  // namespace
