#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "services_sdk/Core/KelQTX.h"

namespace QTX {

// The start-up hooks: run one after another on the main thread, each handing on through its continuation,
// before the SDK starts its adapters. Every continuation works once; a second call does nothing.
class KelQTX::Hook {
public:
    using Continuation = std::function<void()>;
    using HookFunction = std::function<void(Continuation next)>;

    // Queues a hook; refused (with a warning) once the chain has completed, or when it is missing.
    static void Register(HookFunction hook);
    // Starts the chain once; onComplete runs when the queue has run empty.
    static void TriggerHooks(std::function<void()> onComplete);
    // Runs the next hook, or completes the chain when none is left.
    static void Next();

    static int32_t Count() { return static_cast<int32_t>(hooks.size()); }
    static bool isStarted() { return started; }
    static bool isCompleted() { return completed; }

    // Back to not started, with no hooks (a fresh SDK).
    static void Reset();

private:
    static inline std::deque<HookFunction> hooks;
    static inline bool started = false;
    static inline bool completed = false;
    static inline std::function<void()> onHookComplete;
};

}  // namespace QTX
