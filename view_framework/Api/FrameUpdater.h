#pragma once

#include <atomic>

#include "platform/Events/Delegate.h"

namespace Keltonar::Vantrel {

// The framework's per-frame step, the last of the engine's update phase: it raises FrameUpdateEvent on
// the global bus while somebody listens, then runs the actions queued for this frame. The step comes up
// and goes down with the engine runtime (Initialize / Shutdown run by themselves there).
//
// The queue takes actions from any thread and runs them on the main thread; an action is held at most once
// (same member function on the same object, or same owner key). Actions queued while the queue runs go to
// the next frame.
class FrameUpdater {
public:
    using Action = engine::Delegate<>;

    static constexpr const char* StepMarker = "FrameUpdater";

    static void Initialize();
    static void DoOnNextFrame(Action action);
    static void CancelOnNextFrame(const Action& action);
    static void VantrelUpdate();
    static void Shutdown();

    static bool isInitialized() { return _isInitialized.load(std::memory_order_acquire); }
    // Actions waiting for the next frame.
    static int queuedCount();

private:
    // Read from every thread that queues, so atomic.
    static inline std::atomic<bool> _isInitialized{false};
};

}  // namespace Keltonar::Vantrel
