#pragma once

#include <type_traits>

namespace engine {

class Behaviour;

// The per-frame calls a behaviour type overrides. The frame loop walks only the behaviours that have
// them: a scene holds thousands of pooled objects whose empty Update would cost more than the real ones.
struct BehaviourCalls {
    bool update = false;
    bool lateUpdate = false;

    // A call counts as overridden unless it resolves to Behaviour's own. An override the probe cannot
    // name (it is not public in T) is an override too; Behaviour befriends this probe for its own.
    template <typename T>
    static constexpr BehaviourCalls Of() {
        BehaviourCalls calls;
        if constexpr (requires { &T::Update; })
            calls.update = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        else
            calls.update = true;
        if constexpr (requires { &T::LateUpdate; })
            calls.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
        else
            calls.lateUpdate = true;
        return calls;
    }
};

}  // namespace engine
