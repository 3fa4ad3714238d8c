#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Events/Event.h"
#include "platform/Text/StringHash.h"
#include "platform/Util/RecentLog.h"

namespace engine {

// A state machine of named animation states, kept as state: nothing is animated, but states have lengths,
// parameters drive the transitions declared in code, and a state that has run its length raises its end
// callbacks (where an animation would fire its end event). Time advances in Update by the frame's game
// time, or its real time in the unscaled update mode, times speed.
class Animator final : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    struct State {
        std::string name;
        float length = 0.0f;
        bool loop = false;
    };

    struct Condition {
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
        Mode mode = Mode::If;
        std::string parameter;
        float threshold = 0.0f;
    };

    // From a state (any state when from is empty) to another, when every condition holds; with exit time,
    // only once the source state has run its length. Triggers named by conditions are used up.
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
    };

    Animator() = default;

    // The first state added is the default state, entered when the animator first updates.
    void AddState(std::string name, float length, bool loop = false);
    void AddTransition(Transition transition);
    // Shorthand: from (empty for any state) to `to` when the trigger is set.
    void AddTriggerTransition(std::string from, std::string to, std::string trigger);
    const std::vector<State>& states() const { return _states; }
    bool HasState(std::string_view name) const;

    // Switches to the state at once, at normalizedTime of its length. An unknown state is logged.
    void Play(std::string_view state, float normalizedTime = 0.0f);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int32_t value);
    int32_t GetInteger(std::string_view name) const;

    // The current state's name; empty before any state is entered.
    const std::string& currentState() const { return _current; }
    bool IsInState(std::string_view name) const { return _current == name; }
    // Seconds into the current state, and that as a fraction of its length (loops count on past 1).
    float stateTime() const { return static_cast<float>(_stateTime); }
    float normalizedTime() const;

    UpdateMode updateMode() const { return _updateMode; }
    void setUpdateMode(UpdateMode mode) { _updateMode = mode; }
    float speed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }

    // Raised with a state's name each time it completes its length.
    Event<const std::string&> onStateEnd;
    // Calls callback whenever the named state completes its length.
    void AddEndCallback(std::string state, std::function<void()> callback);

    // What happened lately, in order: the triggers set and the states entered, the last kLogCapacity of
    // each (an animator lives as long as its object, so its logs must not grow with it).
    static constexpr std::size_t kLogCapacity = 64;
    using Log = RecentLog<std::string, kLogCapacity>;
    const Log& triggers() const { return _triggerLog; }
    const Log& enteredStates() const { return _stateLog; }
    std::vector<std::string> triggerLog() const { return _triggerLog.held(); }
    std::vector<std::string> stateLog() const { return _stateLog.held(); }
    void ClearLogs();

protected:
    void Update() override;

private:
    struct Parameter {
        double number = 0.0;
        bool flag = false;
        bool trigger = false;
    };

    const State* FindState(std::string_view name) const;
    void Enter(const State& state, double time);
    // The current state, found by its place: states are only ever added, so the place holds.
    const State* CurrentStateRecord() const { return _current.empty() ? nullptr : &_states[_currentIndex]; }
    bool Holds(const Condition& condition) const;
    // Takes the first transition whose conditions hold; true when it did.
    bool TryTransition(bool stateEnded);
    void Advance(double delta);
    void EndState(const std::string& state);
    Parameter& ParameterNamed(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<State> _states;
    std::vector<Transition> _transitions;
    // Found by a view of the name, so that setting a parameter builds no string.
    StringMap<Parameter> _parameters;
    // A deque, so that a callback may add others while it runs.
    std::deque<std::pair<std::string, std::function<void()>>> _endCallbacks;
    std::string _current;
    std::size_t _currentIndex = 0;
    // Summed in double, so that a length is reached after exactly length / step fixed frames.
    double _stateTime = 0.0;
    bool _ended = false;
    // Grows with every state entered, so a callback that switches state is noticed.
    uint64_t _entries = 0;
    UpdateMode _updateMode = UpdateMode::Normal;
    float _speed = 1.0f;
    Log _triggerLog;
    Log _stateLog;
};

}  // namespace engine
