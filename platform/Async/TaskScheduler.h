#pragma once

#include <coroutine>
#include <memory>
#include <string_view>

#include "platform/Async/WaitNode.h"

namespace engine {

// Owns every pending wait of the tasks and resumes them inside two steps of the frame loop, on the main
// thread: "engine.TaskUpdate" (Update phase: frame waits, delays, polled conditions, completions) and
// "engine.TaskEndOfFrame" (EndOfFrame phase: end-of-frame waits). Waits resume in the order they started.
// Frame waits and game or unscaled time delays sit in queues by due frame or clock reading and hear of
// their cancellation through their tokens, so a tick looks only at the waits that can end in it.
class TaskScheduler {
public:
    static constexpr std::string_view kUpdateMarker = "engine.TaskUpdate";
    static constexpr std::string_view kEndOfFrameMarker = "engine.TaskEndOfFrame";

    // Appends the two steps (again after a PlayerLoop::Reset); the calling thread becomes the main thread.
    static void Install();
    // Ends every pending wait as cancelled, again until none is left, so every chain of tasks unwinds
    // and every frame is freed; then removes the steps. Waits started while or after it runs end at once
    // as cancelled.
    static void Shutdown();
    static bool isInstalled();
    static bool isMainThread();
    static int pendingWaitCount();

    // Resumes now, as cancelled, every wait whose token or ambient token is cancelled, instead of at its
    // next tick. For engine steps that must see routines unwind before they free what the routines use.
    static void ResumeCanceled();

    // For the awaitables: queues a suspended coroutine's wait. False when the wait cannot be queued (no
    // scheduler, shutting down, not the main thread): the wait is then cancelled and the caller resumes.
    static bool Suspend(std::shared_ptr<detail::WaitNode> node, std::coroutine_handle<> handle);
    // Resumes a queued wait now, as finished, from the main thread.
    static void ResumeNow(detail::WaitNode& node);

private:
    static void Tick(LoopPhase phase);
    static void Resume(detail::WaitNode& node);
    // Update tick: advances the clocks and queues the delays that started before it.
    static void AdvanceClocks();
    static void Schedule(detail::WaitNode& node, double startClock);
    static void Watch(detail::WaitNode& node);
    // Update tick: the queued waits due now, in start order.
    static void CollectDue();
};

}  // namespace engine
