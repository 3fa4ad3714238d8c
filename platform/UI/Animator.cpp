/*
 * Runs a state machine of named, timed states joined by conditional transitions. Update drives it:
 * it enters the first added state if none is current, tries the transitions, then moves the
 * state's clock, and Advance reports ends through EndState before trying the transitions again.
 * Setters only store parameters, which the transitions read at those two points, while Play
 * switches state at once. Enter is the one way into a state, and the entry count it raises lets
 * Advance notice that a callback has switched state.
 */
#include "platform/UI/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"

namespace engine {

void Animator::AddState(std::string name, float length, bool loop) {
    const auto found =
        std::find_if(_states.begin(), _states.end(), [&](const State& s) { return s.name == name; });
    // A known name is updated in place, so state names stay unique and the positions of the others
    // don't shift. The clock is left alone even if that state is playing.
    if (found != _states.end()) {
        found->length = length;
        found->loop = loop;
        return;
    }
    _states.push_back({std::move(name), length, loop});
}

void Animator::AddTransition(Transition transition) {
    _transitions.push_back(std::move(transition));
}

void Animator::AddTriggerTransition(std::string from, std::string to, std::string trigger) {
    Transition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions.push_back({Condition::Mode::If, std::move(trigger), 0.0f});
    AddTransition(std::move(transition));
}

// The pointer goes into the state list, so it must not be kept across an AddState, which may move
// the list's storage.
const Animator::State* Animator::FindState(std::string_view name) const {
    const auto found =
        std::find_if(_states.begin(), _states.end(), [&](const State& s) { return s.name == name; });
    return found == _states.end() ? nullptr : &*found;
}

bool Animator::HasState(std::string_view name) const {
    return FindState(name) != nullptr;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const State* found = FindState(state);
    if (!found) {
        Debug::LogWarningFormat("Animator '{}': no state '{}'", gameObject() ? gameObject()->name() : "",
                                state);
        return;
    }
    // The start is a fraction of the length: 0.5 of a state of length 2 starts at time 1. Playing
    // the current state enters it afresh.
    Enter(*found, static_cast<double>(normalizedTime) * found->length);
}

void Animator::Enter(const State& entered, double time) {
    const std::string& state = entered.name;
    // The index comes from the address, so `entered` must be an element of _states, never a copy.
    _currentIndex = static_cast<std::size_t>(&entered - _states.data());
    _current = state;
    _stateTime = time;
    _ended = false;
    ++_entries;
    _stateLog.Add(state);
}

float Animator::normalizedTime() const {
    const State* state = CurrentStateRecord();
    // A state without length has no fraction to report and reads as 1; before any state is entered
    // the result is 0.
    if (!state || state->length <= 0.0f) return _current.empty() ? 0.0f : 1.0f;
    // Not wrapped or capped: time 5 in a looping state of length 2 gives 2.5.
    return static_cast<float>(_stateTime / state->length);
}

Animator::Parameter& Animator::ParameterNamed(std::string_view name) {
    auto found = _parameters.find(name);
    if (found != _parameters.end()) return found->second;
    return _parameters.emplace(std::string(name), Parameter{}).first->second;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? nullptr : &found->second;
}

// The trigger stays set until a transition that names it is taken or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    ParameterNamed(name).trigger = true;
    _triggerLog.Add(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto found = _parameters.find(name); found != _parameters.end()) found->second.trigger = false;
}

bool Animator::GetTrigger(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    return parameter && parameter->trigger;
}

void Animator::SetBool(std::string_view name, bool value) {
    ParameterNamed(name).flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    return parameter && parameter->flag;
}

void Animator::SetFloat(std::string_view name, float value) {
    ParameterNamed(name).number = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    return parameter ? static_cast<float>(parameter->number) : 0.0f;
}

// Writes the same number as SetFloat, so a name has one numeric value, whichever setter came last.
void Animator::SetInteger(std::string_view name, int32_t value) {
    ParameterNamed(name).number = value;
}

int32_t Animator::GetInteger(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    return parameter ? static_cast<int32_t>(parameter->number) : 0;
}

void Animator::AddEndCallback(std::string state, std::function<void()> callback) {
    if (callback) _endCallbacks.emplace_back(std::move(state), std::move(callback));
}

void Animator::ClearLogs() {
    _triggerLog.Clear();
    _stateLog.Clear();
}

bool Animator::Holds(const Condition& condition) const {
    const Parameter* parameter = FindParameter(condition.parameter);
    // A parameter never set is judged by the defaults of Parameter, and testing it adds no entry.
    const Parameter value = parameter ? *parameter : Parameter{};
    switch (condition.mode) {
        case Condition::Mode::If:
            return value.flag || value.trigger;
        case Condition::Mode::IfNot:
            return !value.flag && !value.trigger;
        case Condition::Mode::Greater:
            return value.number > condition.threshold;
        case Condition::Mode::Less:
            return value.number < condition.threshold;
        case Condition::Mode::Equals:
            return value.number == condition.threshold;
        case Condition::Mode::NotEqual:
            return value.number != condition.threshold;
    }
    return false;
}

// Takes at most one transition, the first in the order added that passes. One with an exit time
// passes only when the caller reports the state as ended.
bool Animator::TryTransition(bool stateEnded) {
    for (const Transition& transition : _transitions) {
        const bool fromAny = transition.from.empty();
        if (!fromAny && transition.from != _current) continue;
        // A transition from any state does not restart the state it leads to.
        if (fromAny && transition.to == _current) continue;
        if (transition.hasExitTime && !stateEnded) continue;
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                         [&](const Condition& c) { return Holds(c); })) {
            continue;
        }
        const State* target = FindState(transition.to);
        if (!target) {
            Debug::LogWarningFormat("Animator '{}': transition to missing state '{}'",
                                    gameObject() ? gameObject()->name() : "", transition.to);
            continue;
        }
        // Triggers are used up only here, once the transition is certain; one that fails its
        // conditions or has no target leaves them set. Flags and numbers are kept.
        for (const Condition& condition : transition.conditions) {
            if (auto found = _parameters.find(condition.parameter); found != _parameters.end()) {
                found->second.trigger = false;
            }
        }
        Enter(*target, 0.0);
        return true;
    }
    return false;
}

void Animator::EndState(const std::string& state) {
    onStateEnd.Invoke(state);
    // Callbacks added meanwhile wait for the next end; the deque keeps the running one in place.
    const std::size_t count = _endCallbacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& [name, callback] = _endCallbacks[i];
        if (name == state) callback();
    }
}

void Animator::Advance(double delta) {
    // Absorbs the rounding of frame steps that add up to a length.
    constexpr double tolerance = 1e-6;
    const State* state = CurrentStateRecord();
    if (!state) return;
    const double before = _stateTime;
    _stateTime += delta;
    int completed = 0;
    if (state->loop && state->length > 0.0f) {
        // Counts the loop ends crossed in this step: with length 1, going from 0.9 to 2.1 gives 2
        // - 0 = 2. The tolerance is in both terms, so an end counted slightly early isn't counted
        // again.
        const auto cycles = [&](double t) { return std::floor((t + tolerance) / state->length); };
        completed = static_cast<int>(cycles(_stateTime) - cycles(before));
    } else if (!_ended && _stateTime + tolerance >= state->length) {
        _ended = true;
        completed = 1;
    }
    if (completed <= 0) return;
    // Copied, as a callback may add states and move the storage `state` points into.
    const std::string name = state->name;
    const uint64_t entries = _entries;
    // Compares entries, not names, so a callback that replays the same state also stops the
    // remaining ends.
    for (int i = 0; i < completed && _entries == entries; ++i)
        EndState(name);
    // A callback that switched state has decided where the machine goes.
    if (_entries == entries) TryTransition(true);
}

void Animator::Update() {
    if (_current.empty()) {
        if (_states.empty()) return;
        Enter(_states.front(), 0.0);
    }
    const float frame =
        _updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Runs before the clock moves, so a state entered here gets this whole frame's time. A state
    // that doesn't loop stays ended, so its exit-time transitions can still be taken frames later,
    // once their conditions hold.
    TryTransition(_ended);
    Advance(static_cast<double>(frame) * _speed);
}

}  // namespace engine
