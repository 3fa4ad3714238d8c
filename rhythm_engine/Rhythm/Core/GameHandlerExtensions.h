#pragma once

namespace engine {
class Component;
}

namespace Rhythm {

class RhythmContext;

// Hooks a component's handler interfaces (progress, state, score, mode) into the context's events.
struct GameHandlerExtensions {
    // A handler already hooked is not hooked twice.
    static void Register(RhythmContext& context, engine::Component* component);
    static void Unregister(RhythmContext& context, engine::Component* component);
};

}  // namespace Rhythm
