/*
 * Drives particle systems through frames or through Simulate and compares their particles, clock
 * and playback state with values worked out by hand. Most tests build quiet systems with
 * MakeSystem, which emit a single burst per cycle, so particle counts are predictable. Step
 * advances the engine by whole frames, whereas Simulate moves one system by a given time and
 * leaves it paused. Play, Stop, Clear and Simulate reach child systems unless told otherwise, and
 * several tests check that boundary. The final test covers the curve type behind values such as
 * lifetime and size.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Core/World.h"
#include "platform/Effects/ParticleSystem.h"
#include "platform/Loop/Time.h"
#include "platform/tests/support/EngineTest.h"

using engine::AnimationCurve;
using engine::GameObject;
using engine::MinMaxCurve;
using engine::ParticleSystem;
using engine::ParticleSystemCurveMode;
using engine::ParticleSystemStopBehavior;

namespace {

// Seconds that one Step frame adds at a time scale of 1; the expected ages and times are multiples
// of it.
constexpr float kParticleFrame = 1.0f / 60;

class ParticleSystemTest : public engine::testing::EngineTest {
protected:
    // A quiet system that emits `burst` particles at the start of each cycle once played.
    static ParticleSystem* MakeSystem(int32_t burst, float lifetime, engine::Transform* parent = nullptr) {
        // Awakening waits until the batch ends, so playOnAwake is already false by then. Without
        // the batch the system could start before it is set up.
        engine::CreationBatch batch;
        auto* system = GameObject::Create("Sparks", parent)->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.startLifetime = lifetime;
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = {{0, burst}};
        return system;
    }

    static std::vector<ParticleSystem::Particle> Particles(const ParticleSystem& system) {
        // GetParticles fills a buffer sized by the caller and returns how many it wrote, so the
        // vector is then trimmed to that number.
        std::vector<ParticleSystem::Particle> out(static_cast<std::size_t>(system.particleCount()));
        out.resize(static_cast<std::size_t>(system.GetParticles(out)));
        return out;
    }
};

TEST_F(ParticleSystemTest, AgesOnScaledFrameTime) {
    const struct {
        float timeScale;
        float simulationSpeed;
    } cases[] = {{1, 1}, {0.5f, 1}, {1, 2}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.timeScale << " speed " << c.simulationSpeed);
        engine::Time::setTimeScale(c.timeScale);
        auto* system = MakeSystem(3, 2);
        system->main.simulationSpeed = c.simulationSpeed;
        system->main.startSize = 0.5f;
        system->main.startColor = {1, 0, 0, 1};
        system->transform()->setPosition({1, 2, 3});
        system->Play();
        Step(6);
        // Both factors multiply the frame time: with a speed of 2, six frames give 6/60 * 2 = 0.2
        // s, leaving 1.8 s of the 2 s lifetime.
        const float elapsed = 6 * kParticleFrame * c.timeScale * c.simulationSpeed;
        const auto particles = Particles(*system);
        // Frozen time does not even reach the burst at 0.
        ASSERT_EQ(particles.size(), elapsed > 0 ? 3u : 0u);
        EXPECT_NEAR(system->time(), elapsed, 1e-5f);
        for (const auto& p : particles) {
            EXPECT_FLOAT_EQ(p.startLifetime, 2);
            EXPECT_NEAR(p.remainingLifetime, 2 - elapsed, 1e-5f);
            EXPECT_FLOAT_EQ(p.startSize, 0.5f);
            EXPECT_EQ(p.startColor, (engine::Color{1, 0, 0, 1}));
            EXPECT_EQ(p.position, (engine::Vector3{1, 2, 3}));
        }
        engine::Object::Destroy(system->gameObject());
    }
}

TEST_F(ParticleSystemTest, EmitsByRateAndRepeatsBurstsEachCycle) {
    // The lifetime of 10 s outlasts the run, so no particle dies and the live count equals the
    // number emitted.
    auto* rate = MakeSystem(0, 10);
    rate->emission.bursts.clear();
    rate->emission.rateOverTime = 30.0f;
    auto* cycles = MakeSystem(1, 10);
    cycles->main.duration = 0.5f;
    cycles->Play();
    rate->Play();
    // 61 frames reach about 1.017 s, just past the burst at 1.0. At 30 per second that also gives
    // about 30.5 particles, hence the tolerance of 1.
    Step(61);
    EXPECT_NEAR(rate->particleCount(), 30, 1);
    EXPECT_EQ(cycles->particleCount(), 3);  // at 0, 0.5 and 1.0 s
    const auto particles = Particles(*cycles);
    EXPECT_GT(particles[0].startLifetime - particles[0].remainingLifetime,
              particles[2].startLifetime - particles[2].remainingLifetime);  // oldest first
}

TEST_F(ParticleSystemTest, AHugeRateFillsUpToTheCapWithTheNewest) {
    // One second at 1e12 asks for more particles than an int32_t can count, and infinity has no
    // count at all, so emission cannot work through them one by one.
    for (const float rate : {1e12f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(rate);
        auto* system = MakeSystem(0, 10);
        system->emission.bursts.clear();
        system->emission.rateOverTime = rate;
        system->main.maxParticles = 100;
        system->Simulate(1);
        const auto particles = Particles(*system);
        ASSERT_EQ(particles.size(), 100u);
        // A nearly full lifetime shows that the newest were kept. The first hundred emitted would
        // be about a second old, with some 9 s left.
        for (const auto& p : particles)
            EXPECT_NEAR(p.remainingLifetime, 10, 1e-3f);
        engine::Object::Destroy(system->gameObject());
    }
}

TEST_F(ParticleSystemTest, AnEndlessBurstAtNaNEmitsNothing) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    auto* system = MakeSystem(0, 10);
    // The values are time, count, cycles and interval, where 0 cycles repeats without end. The
    // first burst has no valid time and the second no valid interval; the expected total of 2 is
    // what the third gives alone.
    system->emission.bursts = {{kNaN, 1, 0, 0.01f}, {0, 1, 0, kNaN}, {0, 2, 1, 0.01f}};
    system->Simulate(1);
    EXPECT_EQ(system->particleCount(), 2);
}

TEST_F(ParticleSystemTest, RepeatedBurstsEmitOnceEachAcrossSteps) {
    // Moments at 0.1, 0.15 and 0.2 s; a step covers [from, to), so a moment on a step's edge falls in
    // the later step.
    const struct {
        std::vector<float> steps;
        // Live count after each step. In the first row, [0, 0.2) holds the moments 0.1 and 0.15,
        // the next step picks up 0.2, and the last finds nothing more.
        std::vector<int32_t> counts;
    } cases[] = {
        {{0.2f, 0.05f, 0.5f}, {2, 3, 3}},
        {{0.1f, 0.1f, 0.1f}, {0, 2, 3}},
        {{0.12f, 0.01f, 0.01f, 0.5f}, {1, 1, 1, 3}},
        {{1.0f}, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.steps));
        auto* system = MakeSystem(0, 10);
        // One particle, three times, 0.05 s apart.
        system->emission.bursts = {{0.1f, 1, 3, 0.05f}};
        system->Simulate(0);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // The final false continues from the current time; restarting would replay the earlier
            // moments and spoil the running count.
            system->Simulate(c.steps[i], true, false);
            EXPECT_EQ(system->particleCount(), c.counts[i]) << "after step " << i;
        }
        engine::Object::Destroy(system->gameObject());
    }
}

TEST_F(ParticleSystemTest, AgingRetiresSpentParticlesAndKeepsTheOrder) {
    // One particle a step, each with its own lifetime; the last step outlives the second and the fourth.
    auto* system = MakeSystem(0, 1);
    // Each burst falls in the middle of a 0.1 s step, away from its edges, so each step emits one
    // particle with the lifetime set just before it.
    system->emission.bursts = {{0.05f, 1}, {0.15f, 1}, {0.25f, 1}, {0.35f, 1}};
    system->Simulate(0);
    for (const float lifetime : {1.0f, 0.3f, 0.9f, 0.31f}) {
        system->main.startLifetime = lifetime;
        system->Simulate(0.1f, true, false);
    }
    ASSERT_EQ(system->particleCount(), 4);
    // The ages become 0.65, 0.55, 0.45 and 0.35 s. The second has passed its 0.3 and the fourth
    // its 0.31, while the third keeps 0.9 - 0.45 = 0.45 s. Removing from the middle must not
    // reorder the survivors.
    system->Simulate(0.3f, true, false);
    const auto particles = Particles(*system);
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_EQ(particles[0].startLifetime, 1.0f);
    EXPECT_EQ(particles[1].startLifetime, 0.9f);
    EXPECT_NEAR(particles[1].remainingLifetime, 0.45f, 1e-5f);
}

TEST_F(ParticleSystemTest, FiniteSystemEndsAfterItsDurationAndLastParticle) {
    auto* system = MakeSystem(2, 0.5f);
    system->main.loop = false;
    system->main.duration = 1;
    system->Play();
    Step(1);
    EXPECT_TRUE(system->isEmitting());
    // 32 frames make 0.53 s, so the particles with their 0.5 s lifetime are gone, but the 1 s
    // duration is not over and the system still counts as playing. The next 30 frames pass that
    // mark and end it.
    Step(31);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying());
    Step(30);
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, StopClearPauseAndSimulate) {
    auto* system = MakeSystem(4, 1);
    system->Play();
    Step(3);

    system->Pause();
    EXPECT_TRUE(system->isPaused());
    Step(3);
    // Just the three frames before the pause count, so 0.95 s are left.
    EXPECT_NEAR(Particles(*system)[0].remainingLifetime, 1 - 3 * kParticleFrame, 1e-5f);
    system->Play();

    system->Stop();  // the live particles finish their lives
    // Emitting and playing part ways here: a stopped system goes on playing until its last
    // particle has died.
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 4);
    Step(60);
    EXPECT_TRUE(system->isStopped());

    system->Play();
    Step(1);
    EXPECT_EQ(system->particleCount(), 4);
    // Removes particles without touching playback. The burst at 0 has already fired in this cycle,
    // so the count stays at 0 during the simulation below.
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isEmitting());

    system->Simulate(0.5f, true, false);  // goes on from where it was, then holds
    EXPECT_TRUE(system->isPaused());
    EXPECT_NEAR(system->time(), 0.5f + kParticleFrame, 1e-5f);
    EXPECT_EQ(system->particleCount(), 0);

    system->Simulate(0);  // restart: back to the start, nothing alive, paused
    EXPECT_EQ(system->time(), 0);
    EXPECT_TRUE(system->isPaused());
    system->Play();
    Step(1);
    EXPECT_EQ(system->particleCount(), 4);  // the first burst fires again

    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayCountCountsStartsOnly) {
    auto* system = MakeSystem(4, 1);
    // Parented to the first system, so calls on that one reach it unless they pass false.
    auto* child = MakeSystem(1, 1, system->transform());
    const struct {
        const char* action;
        std::function<void()> run;
        // Running totals, not increments: the rows build on the state left by those before them
        // and must stay in order.
        int32_t expected;
        int32_t expectedChild;
    } steps[] = {
        {"made", [] {}, 0, 0},
        {"play", [&] { system->Play(); }, 1, 1},
        {"play while emitting", [&] { system->Play(); }, 1, 1},
        {"resume after pause",
         [&] {
             // Resuming a paused system is not a new start, so neither count moves.
             system->Pause();
             system->Play();
         },
         1, 1},
        {"play after stop, particles alive",
         [&] {
             system->Stop();
             system->Play();
         },
         2, 2},
        {"play after a clearing stop",
         [&] {
             system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
             // Starts the parent alone, which is why the two counts differ from here on.
             system->Play(false);
         },
         3, 2},
        {"reset and play",
         [&] {
             system->Stop();
             system->Clear();
             // The restart leaves both systems paused at time 0, and the Play that follows counts
             // as one start, not as a resume.
             system->Simulate(0);
             system->Play();
         },
         4, 3},
        {"simulate, pause, play",
         [&] {
             // Simulate restarts by default, so the later Play is counted, unlike the plain pause
             // and resume above.
             system->Simulate(0.5f);
             system->Pause();
             system->Play();
         },
         5, 4},
        {"inactive",
         [&] {
             system->Stop();
             child->gameObject()->SetActive(false);
             // Play on an inactive object has no effect and is not counted.
             child->Play();
         },
         5, 4},
        {"enabled again with play on awake",
         [&] {
             child->main.playOnAwake = true;
             // Activation alone starts the child through playOnAwake; the parent remains stopped
             // at 5.
             child->gameObject()->SetActive(true);
         },
         5, 5},
    };
    for (const auto& step : steps) {
        step.run();
        Step(1);
        EXPECT_EQ(system->playCount(), step.expected) << step.action;
        EXPECT_EQ(child->playCount(), step.expectedChild) << step.action;
    }
}

TEST_F(ParticleSystemTest, ChildrenFollowWithChildren) {
    auto* root = MakeSystem(1, 5);
    auto* child = MakeSystem(2, 5, root->transform());
    auto* grandchild = MakeSystem(3, 5, child->transform());
    const std::array<ParticleSystem*, 3> all{root, child, grandchild};

    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(child->isStopped());
    // The root is already playing, yet the call must still pass down and start its descendants.
    root->Play();
    Step(1);
    for (auto* system : all)
        EXPECT_TRUE(system->isEmitting());
    EXPECT_EQ(grandchild->particleCount(), 3);

    // Limited to this one system, so the grandchild keeps its 3 particles.
    child->Clear(false);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_EQ(grandchild->particleCount(), 3);

    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    for (auto* system : all)
        EXPECT_TRUE(system->isStopped());

    root->Play();
    Step(1);
    root->Stop(false);
    // With a 5 s lifetime the root's particle would keep it playing after Stop; clearing it lets
    // the root count as stopped at once, while its descendants carry on.
    root->Clear(false);
    EXPECT_TRUE(root->isStopped());
    EXPECT_TRUE(grandchild->isEmitting());
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndDeactivation) {
    ParticleSystem* system = nullptr;
    {
        engine::CreationBatch batch;
        system = GameObject::Create("Glow")->AddComponent<ParticleSystem>();
        system->emission.bursts = {{0, 2}};
    }
    // Playback begins as the batch ends, before a frame has run, but the burst needs the first
    // frame to appear.
    EXPECT_TRUE(system->isEmitting());
    Step(1);
    EXPECT_EQ(system->particleCount(), 2);
    // Deactivation stops and clears at once, without waiting for a frame or for the particles to
    // die.
    system->gameObject()->SetActive(false);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->particleCount(), 0);
    system->Play();  // an inactive system does not play
    EXPECT_TRUE(system->isStopped());
}

TEST(MinMaxCurveTest, ModesEvaluateAsDocumented) {
    const AnimationCurve rising = AnimationCurve::Linear(0, 0, 1, 1);
    const AnimationCurve high = AnimationCurve::Constant(0, 1, 1);
    MinMaxCurve constant(2.0f);
    MinMaxCurve range(1.0f, 3.0f);
    MinMaxCurve curve(2.0f, rising);
    // The scale comes first, then the lower and the upper curve.
    MinMaxCurve band(2.0f, rising, high);
    const struct {
        const MinMaxCurve* curve;
        ParticleSystemCurveMode mode;
        float time;
        float lerp;
        // A range blends its ends by lerp: 1 + (3 - 1) * 0.5 = 2. A curve is scaled, so 0.25 * 2 =
        // 0.5, and a time of 2 is held at the last key, giving 2. The band at 0.5 lies between 0.5
        // and 1, so a lerp of 0.5 gives 0.75 * 2 = 1.5.
        float expected;
    } cases[] = {
        {&constant, ParticleSystemCurveMode::Constant, 0.3f, 0.5f, 2},
        {&range, ParticleSystemCurveMode::TwoConstants, 0.3f, 0.5f, 2},
        {&range, ParticleSystemCurveMode::TwoConstants, 0.3f, 1, 3},
        {&curve, ParticleSystemCurveMode::Curve, 0.25f, 0.5f, 0.5f},
        {&curve, ParticleSystemCurveMode::Curve, 2, 0.5f, 2},
        {&band, ParticleSystemCurveMode::TwoCurves, 0.5f, 0.5f, 1.5f},
        {&band, ParticleSystemCurveMode::TwoCurves, 0.5f, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.curve->mode, c.mode);
        EXPECT_FLOAT_EQ(c.curve->Evaluate(c.time, c.lerp), c.expected);
    }

    ParticleSystem::SizeOverLifetimeModule module;
    // The multiplier acts on whatever the current mode uses: the constant here, and the curve's
    // scale after the assignment below. With a scale of 4, the curve's 0.5 at time 0.5 evaluates
    // to 2.
    module.setSizeMultiplier(3);
    EXPECT_FLOAT_EQ(module.size.constant, 3);
    module.size = curve;
    EXPECT_FLOAT_EQ(module.sizeMultiplier(), 2);
    module.setSizeMultiplier(4);
    EXPECT_FLOAT_EQ(module.size.Evaluate(0.5f), 2);
}

}  // namespace
