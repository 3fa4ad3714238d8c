#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Effects/MinMaxCurve.h"
#include "platform/Math/Vector.h"
#include "platform/Memory/PoolAllocator.h"
#include "platform/Util/RandomGenerator.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle emitter kept as state: it emits, ages and retires particles as the engine would, so game code
// can read them, but draws nothing and moves no particle.
//
// Playing systems advance in one engine step in the frame's EarlyUpdate phase (before any behaviour's
// Update), by the frame's scaled delta time × main.simulationSpeed. A system started during a frame first
// advances in the next one. The operations that take withChildren apply to this system, then to the
// particle systems on every descendant object (inactive ones included).
class ParticleSystem : public Behaviour {
public:
    static constexpr const char* StepMarker = "engine.ParticleUpdate";

    struct Particle {
        // Where the system's object was when the particle was emitted.
        Vector3 position{0, 0, 0};
        float startLifetime = 0;
        float remainingLifetime = 0;
        float startSize = 0;
        Color startColor{1, 1, 1, 1};
    };

    // `count` particles at `time` into each cycle, repeated cycleCount times (0: for the whole cycle)
    // every repeatInterval seconds.
    struct Burst {
        float time = 0;
        int32_t count = 1;
        int32_t cycleCount = 1;
        float repeatInterval = 0.01f;
    };

    // The fields every frame's step reads sit at the main module's end and the emission module's start,
    // next to each other, and the system's own running state follows: a playing system costs few cache
    // lines a frame.
    struct MainModule {
        // Read over the normalised cycle time, at a random point of a range.
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSize{1.0f};
        Color startColor{1, 1, 1, 1};
        // Seconds of one emission cycle; at least 0.05.
        float duration = 5;
        bool loop = true;
        // Plays when enabled (on creation, and each time it is enabled again).
        bool playOnAwake = true;
        float simulationSpeed = 1;
        int32_t maxParticles = 1000;
    };

    struct EmissionModule {
        bool enabled = true;
        std::vector<Burst> bursts;
        // Particles per second, read over the normalised cycle time.
        MinMaxCurve rateOverTime{10.0f};
    };

    // How a particle's size changes over its normalised life (size read at that time × its start size).
    struct SizeOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve size{1.0f};
        // The scale of the size: its value in Constant mode, the curve multiplier in the other modes.
        float sizeMultiplier() const;
        void setSizeMultiplier(float multiplier);
    };

    ParticleSystem();
    ~ParticleSystem() override;

    SizeOverLifetimeModule sizeOverLifetime;
    // Seeds the random points of ranges; the stream restarts with every restart of the system.
    int32_t randomSeed = 0;
    MainModule main;
    EmissionModule emission;

    // Resumes a paused system; starts a stopped one (or one that no longer emits) from time 0. Systems
    // that are not active and enabled do nothing.
    void Play(bool withChildren = true);
    // StopEmitting lets the live particles finish their lives; StopEmittingAndClear removes them at once.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes a playing system where it is.
    void Pause(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Fast-forwards by t seconds (from time 0 with no particles when restart is set, or when stopped) and
    // leaves the system paused there.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    // Emitting, or letting its last particles live out.
    bool isPlaying() const { return _state == State::Playing; }
    bool isEmitting() const { return _state == State::Playing && _emitting; }
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const { return _state == State::Stopped; }
    // Seconds into the current emission cycle.
    float time() const { return static_cast<float>(_time); }

    int32_t particleCount() const { return static_cast<int32_t>(_lifetimes.size()); }
    // Starts since creation: each Play (or play on enable) that sets going a stopped system, one that no
    // longer emits, or one held by Simulate. Resuming after Pause, or Play on one still emitting, is none.
    int32_t playCount() const { return _playCount; }
    // Copies the live particles, oldest first, as many as fit; returns how many were copied.
    int32_t GetParticles(std::span<Particle> particles) const;

    // Advances every playing system by one frame; the engine step calls it.
    static void AdvanceAll(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <typename Operation>
    void ForEachSystem(bool withChildren, Operation&& operation);

    // Every change of state goes through here, which keeps the list of playing systems.
    void SetState(State state);
    void PlayOne();
    void StopOne(ParticleSystemStopBehavior stopBehavior);
    void ClearOne();
    void ClearParticles();
    void Restart();
    void Advance(double seconds);
    // Takes seconds off every particle's life and retires the spent ones, keeping the order.
    void Age(float seconds);
    // The rate at `start` into the cycle, and whether a burst falls in [start, end): most segments of a
    // playing system emit nothing, and are told so without a call.
    double RateAt(double start, double duration) const;
    bool AnyBurstIn(double start, double end) const;
    // Emits over [_time, _time + seconds) of the current cycle at `rate`, read at its start; `after` is the
    // rest of the step behind it.
    // `origin` is where the system's object is: nothing can move it between the emissions of one step.
    void EmitSegment(double seconds, double after, double rate, const Vector3& origin);
    // The segment's share of the rate, and the cycles of one burst that fall in it.
    void EmitByRate(double rate, double seconds, double after, const Vector3& origin);
    void EmitBurst(const Burst& burst, double interval, double seconds, double after, const Vector3& origin);
    void Emit(int32_t count, double age, const Vector3& origin);
    double cycleDuration() const;
    Vector3 worldPosition() const;

    // What a particle was emitted with: all of it but its remaining life.
    struct Origin {
        Vector3 position;
        float startLifetime;
        float startSize;
        Color startColor;
    };
    template <typename T>
    using Pooled = std::vector<T, PoolAllocator<T>>;

    State _state = State::Stopped;
    // Where the system sits in the list of playing systems, -1 when it is not playing.
    int32_t _playingSlot = -1;
    bool _emitting = false;
    double _time = 0;
    // Fraction of a particle owed by the rate since the last emitted one.
    double _rateCarry = 0;
    // The live particles, oldest first, in two parallel lists: ageing every frame reads and writes the
    // remaining lives alone, packed together, and leaves the rest of each particle untouched. From the
    // small-object pool while they are small: pooled effects grow theirs a few plays at a time.
    Pooled<float> _lifetimes;
    Pooled<Origin> _origins;
    RandomGenerator _random;
    int32_t _playCount = 0;
    // Paused by Pause rather than held by Simulate.
    bool _heldByPause = false;
};

}  // namespace engine
