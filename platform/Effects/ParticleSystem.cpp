#include "platform/Effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"
#include "platform/Reflection/CachedCast.h"
#include "platform/Runtime/Runtime.h"

namespace engine {
namespace {

constexpr double kMinimumDuration = 0.05;
constexpr double kMinimumRepeatInterval = 0.0001;

// Every system alive, in creation order.
std::vector<ParticleSystem*>& systems() {
    static std::vector<ParticleSystem*> list;
    return list;
}

// The systems playing now, in no order: the frame step advances only these, not every pooled system.
std::vector<ParticleSystem*>& playingSystems() {
    static std::vector<ParticleSystem*> list;
    return list;
}

double RepeatInterval(const ParticleSystem::Burst& burst) {
    return std::max(static_cast<double>(burst.repeatInterval), kMinimumRepeatInterval);
}

// A burst's moments only grow with its cycle, so one that begins after [start, end), or whose last cycle
// came before it, has none in it; a NaN time or interval passes both tests, to the walk that handles it.
bool MissesSegment(const ParticleSystem::Burst& burst, double start, double end) {
    if (burst.time >= end) return true;
    return burst.cycleCount > 0 &&
           burst.time + static_cast<double>(burst.cycleCount - 1) * RepeatInterval(burst) < start;
}

const bool kInstalled = [] {
    Runtime::AddSystem(
        [] {
            PlayerLoop::AppendStep(LoopPhase::EarlyUpdate, ParticleSystem::StepMarker,
                                   [] { ParticleSystem::AdvanceAll(Time::deltaTime()); });
        },
        [] { PlayerLoop::RemoveStep(LoopPhase::EarlyUpdate, ParticleSystem::StepMarker); });
    return true;
}();

}  // namespace

float ParticleSystem::SizeOverLifetimeModule::sizeMultiplier() const {
    return size.mode == ParticleSystemCurveMode::Constant ? size.constant : size.curveMultiplier;
}

void ParticleSystem::SizeOverLifetimeModule::setSizeMultiplier(float multiplier) {
    if (size.mode == ParticleSystemCurveMode::Constant) {
        size.constant = multiplier;
    } else {
        size.curveMultiplier = multiplier;
    }
}

ParticleSystem::ParticleSystem() {
    (void)kInstalled;
    systems().push_back(this);
}

ParticleSystem::~ParticleSystem() {
    SetState(State::Stopped);
    std::erase(systems(), this);
}

namespace {

// The systems on the object and its descendants (inactive ones included), in place: effects play and stop
// their systems on every hit, so the walk must not allocate.
template <typename Operation>
void ForEachSystemIn(const GameObject& object, const ParticleSystem* skip, Operation& operation) {
    const Transform* transform = object.transform();
    // The object's transform and the system the walk starts from are most of what it meets, and need no
    // cast to pass over.
    const Component* const skipped[] = {transform, skip};
    for (const auto& component : object.components()) {
        if (component.get() == skipped[0] || component.get() == skipped[1]) continue;
        if (auto* system = CachedCast<ParticleSystem>(component.get())) operation(*system);
    }
    for (int i = 0; i < transform->childCount(); ++i)
        ForEachSystemIn(*transform->GetChild(i)->gameObject(), skip, operation);
}

}  // namespace

template <typename Operation>
void ParticleSystem::ForEachSystem(bool withChildren, Operation&& operation) {
    operation(*this);
    if (!withChildren || !gameObject()) return;
    ForEachSystemIn(*gameObject(), this, operation);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForEachSystem(withChildren, [stopBehavior](ParticleSystem& system) { system.StopOne(stopBehavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system._state != State::Playing) return;
        system.SetState(State::Paused);
        system._heldByPause = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.ClearOne(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [t, restart](ParticleSystem& system) {
        if (restart || system._state == State::Stopped) system.Restart();
        if (t > 0) system.Advance(t);
        system.SetState(State::Paused);
        system._heldByPause = false;
    });
}

int32_t ParticleSystem::GetParticles(std::span<Particle> particles) const {
    const std::size_t count = std::min(particles.size(), _lifetimes.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Origin& origin = _origins[i];
        particles[i] = {origin.position, origin.startLifetime, _lifetimes[i], origin.startSize,
                        origin.startColor};
    }
    return static_cast<int32_t>(count);
}

void ParticleSystem::AdvanceAll(float deltaTime) {
    // Each system advances on its own, so the order of the walk does not matter; one that stops leaves the
    // list, and the one moved into its place is advanced next.
    auto& playing = playingSystems();
    for (std::size_t at = 0; at < playing.size();) {
        ParticleSystem* system = playing[at];
        if (system->isActiveAndEnabled()) {
            system->Advance(static_cast<double>(deltaTime) * system->main.simulationSpeed);
            if (!system->_emitting && system->_lifetimes.empty()) {
                system->SetState(State::Stopped);
                continue;
            }
        }
        ++at;
    }
}

void ParticleSystem::SetState(State state) {
    _state = state;
    auto& playing = playingSystems();
    if (state == State::Playing && _playingSlot < 0) {
        _playingSlot = static_cast<int32_t>(playing.size());
        playing.push_back(this);
    } else if (state != State::Playing && _playingSlot >= 0) {
        ParticleSystem* moved = playing.back();
        playing[static_cast<std::size_t>(_playingSlot)] = moved;
        moved->_playingSlot = _playingSlot;
        playing.pop_back();
        _playingSlot = -1;
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::PlayOne() {
    if (!isActiveAndEnabled()) return;
    if (_state == State::Paused) {
        // Playing a simulated system starts it; playing a paused one only resumes it.
        if (!_heldByPause) ++_playCount;
        _heldByPause = false;
        SetState(State::Playing);
        return;
    }
    if (_state == State::Playing && _emitting) return;
    if (_state == State::Stopped) Restart();
    _time = 0;
    _rateCarry = 0;
    _emitting = true;
    SetState(State::Playing);
    ++_playCount;
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior stopBehavior) {
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) ClearParticles();
    _emitting = false;
    _time = 0;
    _rateCarry = 0;
    if (_state != State::Stopped) SetState(_lifetimes.empty() ? State::Stopped : State::Playing);
}

void ParticleSystem::ClearOne() {
    ClearParticles();
    if (_state == State::Playing && !_emitting) SetState(State::Stopped);
}

void ParticleSystem::ClearParticles() {
    _lifetimes.clear();
    _origins.clear();
}

void ParticleSystem::Restart() {
    ClearParticles();
    _random.InitState(randomSeed);
    _time = 0;
    _rateCarry = 0;
    _emitting = true;
}

double ParticleSystem::cycleDuration() const {
    return std::max(static_cast<double>(main.duration), kMinimumDuration);
}

void ParticleSystem::Advance(double seconds) {
    if (seconds <= 0) return;
    Age(static_cast<float>(seconds));
    if (!_emitting) return;

    // Walk the step cycle by cycle, so a looping system repeats its bursts and a finite one ends on time.
    const double duration = cycleDuration();
    std::optional<Vector3> origin;
    double left = seconds;
    while (_emitting && left > 0) {
        // The duration may have been shortened below the current time.
        const double toEnd = std::max(duration - _time, 0.0);
        const bool reachesEnd = left >= toEnd;
        const double segment = reachesEnd ? toEnd : left;
        left -= segment;
        if (emission.enabled) {
            const double rate = RateAt(_time, duration);
            if (rate > 0 || AnyBurstIn(_time, _time + segment)) {
                if (!origin) origin = worldPosition();
                EmitSegment(segment, left, rate, *origin);
            }
        }
        if (!reachesEnd) {
            _time += segment;
        } else if (main.loop) {
            _time = 0;
        } else {
            _time = duration;
            _emitting = false;
        }
    }
}

void ParticleSystem::Age(float seconds) {
    // One pass ages the particles and closes the gaps of those that die, keeping the oldest first; until
    // the first death it touches the lives only.
    float* const lives = _lifetimes.data();
    const std::size_t count = _lifetimes.size();
    std::size_t at = 0;
    while (at < count) {
        lives[at] -= seconds;
        if (lives[at] <= 0) break;
        ++at;
    }
    if (at == count) return;
    std::size_t kept = at;
    for (++at; at < count; ++at) {
        lives[at] -= seconds;
        if (lives[at] <= 0) continue;
        lives[kept] = lives[at];
        _origins[kept] = _origins[at];
        ++kept;
    }
    _lifetimes.resize(kept);
    _origins.resize(kept);
}

double ParticleSystem::RateAt(double start, double duration) const {
    // Capped so an infinite rate still owes a finite count.
    return std::min(static_cast<double>(emission.rateOverTime.Evaluate(static_cast<float>(start / duration))),
                    static_cast<double>(std::numeric_limits<float>::max()));
}

bool ParticleSystem::AnyBurstIn(double start, double end) const {
    // A plain walk: the few bursts a system has are fewer than an unrolled search's set-up.
    for (const Burst& burst : emission.bursts) {
        if (!MissesSegment(burst, start, end)) return true;
    }
    return false;
}

void ParticleSystem::EmitSegment(double seconds, double after, double rate, const Vector3& origin) {
    const double start = _time;
    const double end = _time + seconds;
    if (rate > 0) EmitByRate(rate, seconds, after, origin);
    for (const Burst& burst : emission.bursts) {
        if (!MissesSegment(burst, start, end))
            EmitBurst(burst, RepeatInterval(burst), seconds, after, origin);
    }
}

void ParticleSystem::EmitByRate(double rate, double seconds, double after, const Vector3& origin) {
    const double start = _time;
    const double end = _time + seconds;
    const double owed = _rateCarry + rate * seconds;
    const double whole = std::floor(owed);
    // When more are owed than fit, only the newest are emitted: walking every owed particle of a huge rate
    // would not end, and the newest are the ones still alive longest.
    const double room = std::max(0, main.maxParticles - particleCount());
    const auto count = static_cast<int64_t>(std::min(whole, room));
    for (int64_t k = 0; k < count; ++k) {
        const double i = whole - static_cast<double>(count - 1 - k);
        const double emittedAt = start + (i - _rateCarry) / rate;
        Emit(1, end - emittedAt + after, origin);
    }
    _rateCarry = owed - whole;
}

void ParticleSystem::EmitBurst(const Burst& burst, double interval, double seconds, double after,
                               const Vector3& origin) {
    const double start = _time;
    const double end = _time + seconds;
    const auto first = static_cast<int64_t>(std::max(0.0, std::ceil((start - burst.time) / interval)));
    for (int64_t cycle = first; burst.cycleCount <= 0 || cycle < burst.cycleCount; ++cycle) {
        const double at = burst.time + static_cast<double>(cycle) * interval;
        // Written so a NaN time or interval ends the walk instead of never reaching the end.
        if (!(at < end)) break;
        if (at >= start) Emit(burst.count, end - at + after, origin);
    }
}

Vector3 ParticleSystem::worldPosition() const {
    const Transform* const at = transform();
    return at ? at->position() : Vector3{0, 0, 0};
}

void ParticleSystem::Emit(int32_t count, double age, const Vector3& origin) {
    if (count <= 0 || particleCount() >= main.maxParticles) return;
    const float cycleTime = static_cast<float>(_time / cycleDuration());
    for (int32_t i = 0; i < count; ++i) {
        if (particleCount() >= main.maxParticles) return;
        const float lifetime = main.startLifetime.Evaluate(cycleTime, _random.value());
        const float size = main.startSize.Evaluate(cycleTime, _random.value());
        const auto remaining = static_cast<float>(lifetime - age);
        if (remaining <= 0) continue;
        _lifetimes.push_back(remaining);
        _origins.push_back({origin, lifetime, size, main.startColor});
    }
}

}  // namespace engine
